/*
 * Takes the screen's aspect ratio and multiplies the scale of two lists of objects, looking up a
 * separate table for each list.
 */
#include "shell/screen/auto_size_objects.h"

#include "engine/services.h"

namespace shell {
namespace {

constexpr float kRatioTolerance = 0.1f;

}  // namespace

void AutoSizeObjects::OnStart() {
  const platform::PixelSize pixels = engine::Platform().display.Size();
  const engine::Vec2 screen{pixels.width, pixels.height};
  Raito = ScreenRotation == ScreenRotation::Landscape ? screen.x / screen.y : screen.y / screen.x;
  Scale(ListObjects, SizeAlongRaito);
  Scale(ListOverLayObjects, OverLaySizeAlongRaito);
}

void AutoSizeObjects::Scale(const std::vector<engine::Ref<engine::Object>>& objects,
                            const data::KeyValues& factors) const {
  const auto suited = std::ranges::find_if(factors, [this](const data::KeyValue& entry) {
    // The first match wins, not the nearest: a 1080 by 1920 portrait screen gives 1.78, so a key
    // of 1.7 placed before 1.78 is the one used.
    return std::abs(entry.GetKeyToFloat() - Raito) < kRatioTolerance;
  });
  // With no key near enough the list keeps its size.
  if (suited == factors.end()) return;
  for (const auto& object : objects) {
    if (object) object->scale = object->scale * suited->GetValueToFloat();
  }
}

}  // namespace shell
