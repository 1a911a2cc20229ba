/*
 * Puts two lines of text on a canvas just above the loading order and rewrites the first from a
 * running average of real frame time.
 */
#include "shell/developer/fps_display.h"

#include <fmt/format.h>

#include "engine/time.h"
#include "shell/kit/widgets.h"

namespace shell {
namespace {

constexpr float kSmoothing = 0.1f;

engine::Label& AddLine(engine::Object& parent, std::string name, float top, engine::Colour colour) {
  const float size = std::floor(engine::Root().Size().y * 2 / 100);
  const engine::TextStyle style = kit::kOutlined.Sized(size).Coloured(colour).Aligned(engine::kTopLeft);
  return *kit::Text(parent, "", style, {}).Named(std::move(name)).Pinned(engine::kTopLeft).At(0, top);
}

}  // namespace

void FPSDisplay::OnStart() {
  Owner().Stretched().Add<engine::Canvas>(kit::kLoadingOrder + 1);
  rate_ = AddLine(Owner(), "FrameRate", 0, engine::kWhite);
  AddLine(Owner(), "Version", 50, kit::kRed).SetText("Version: " + Version);
}

void FPSDisplay::OnUpdate() {
  // Moves a tenth of the way to the newest frame: an average of 0.016 s and a frame of 0.116 s
  // give 0.026 s. Starting from zero, it needs some frames to settle.
  deltaTime += (engine::Time().RealDelta() - deltaTime) * kSmoothing;
  if (deltaTime > 0) rate_->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime));
}

}  // namespace shell
