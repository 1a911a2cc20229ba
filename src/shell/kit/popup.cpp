/*
 * Assembles a pop-up in layers: a shaded, touchable root on the pop-up canvas, a frame that
 * springs open, and in it the body and ribbon. MakePopup builds on MakeOverlay, which also adds
 * the animator that MakePopup hands back. FitToColumn may follow, to let the content set the
 * height.
 */
#include "shell/kit/popup.h"

#include "core/audio/sound_triggers.h"

namespace kit {
namespace {

// Between the frame's edge and its body.
constexpr float kSideMargin = 56, kTopMargin = 116, kBottomMargin = 72;

// Sits on the frame, whose stretched body then follows. A column 600 tall makes the frame 600 +
// 116 + 72 = 788 tall.
class AsTallAs : public engine::Layout {
 public:
  engine::Ref<Object> content;

  void Arrange() override { Owner().size.y = content->size.y + kTopMargin + kBottomMargin; }
};

}  // namespace

Object& FitToColumn(const Popup& popup, float spacing) {
  const auto column = Column(popup.body, spacing, {popup.body.Size().x, 0});
  column->fitsContent = true;
  popup.frame.Add<AsTallAs>().content = column;
  return column;
}

Object& MakeOverlay(Object& root) {
  root.Stretched().Touchable().Add<engine::Canvas>(kPopupOrder);
  root.Add<engine::Image>(kShade);
  Object& frame = root.Child("Frame").Stretched();
  AddAppearing(root, frame.name);
  return frame;
}

Object& Ribbon(Object& parent, std::string_view key, Tone tone, float width) {
  Object& ribbon = parent.Child("Ribbon").Sized(width, 130);
  Picture(ribbon, tone == Tone::kViolet ? "ui_tails_violet" : "ui_tails_red", {width + 160, 110}).At(0, 28);
  Picture(ribbon, ButtonPicture(tone), ribbon.size);
  Text(ribbon, key, TextOn(tone).Sized(58), {width - 60, 90}).Named("Title").At(0, -6);
  return ribbon;
}

Popup MakePopup(Object& root, PopupStyle style) {
  root.Add<core::AutoPlaySound>("sfx_popup");
  Object& frame = MakeOverlay(root).Pinned(engine::kCentre).At(0, 30);
  // The margins added here are taken off again by the stretched body, so a style of 800 x 800
  // gives a frame of 912 x 988 and a body of 800 x 800.
  frame.Sized(style.size + Vec2{2 * kSideMargin, kTopMargin + kBottomMargin}).Add<engine::Image>("ui_frame");
  Object& body = frame.Child("Body").Stretched(kSideMargin, kTopMargin, kSideMargin, kBottomMargin);
  // A frame 912 wide gets a ribbon of 912 - 310 = 602; 620 is the limit for wider ones.
  Object& ribbon =
      Ribbon(frame, style.titleKey, style.ribbon, std::min(620.f, frame.size.x - 310)).Anchored(engine::kTop).At(0, 4);
  if (style.close.owner) {
    PictureButton(frame, std::move(style.closeName), std::move(style.close), "ui_close")
        .Anchored(engine::kTopRight)
        .At(-26, 26);
  }
  return {frame, body, *LabelOf(ribbon), *root.Get<engine::Animator>()};
}

}  // namespace kit
