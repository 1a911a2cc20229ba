/*
 * Builds the hourglass pop-up: a large picture, a pitch, a row of the levels and a button. The
 * pop-up's own close and the button share one action, HourglassCanvas::OnHide, which dismisses it.
 */
#include <fmt/format.h>

#include "shell/kit/popup.h"
#include "shell/widgets/display_item.h"
#include "shop/panel/hourglass_canvas.h"

namespace shop {
namespace {

using engine::Object;

constexpr int kHourglassLevels = 5;

void Build(Object& root) {
  auto& canvas = root.Add<HourglassCanvas>();
  const kit::Action hide{canvas, &HourglassCanvas::OnHide};
  const kit::Popup popup = kit::MakePopup(root, {.titleKey = "txt_hourglass_title", .size = {800, 0}, .close = hide});
  Object& column = kit::FitToColumn(popup, 26);
  kit::Bob(kit::Picture(kit::Shine(column, 380), shell::IconName("209_4_2"), {260, 260}));
  kit::Text(column, "txt_hourglass_pitch", kit::kBody, {760, 160});
  // Five tiles of 136 with gaps of 14 take 736 of the well's 800; a sixth would need 886.
  Object& chain = kit::Row(kit::Well(column, {800, 180}), 14);
  for (int level = 1; level <= kHourglassLevels; ++level) {
    kit::ItemTile(chain, 136).icon.SetPicture(shell::IconName(fmt::format("209_4_{}", level)));
  }
  kit::Button(column, "OnHide", hide, kit::Tone::kGreen, "txt_ok");
}

}  // namespace

const engine::Template kHourglassCanvas{"HourglassCanvas", Build};

}  // namespace shop
