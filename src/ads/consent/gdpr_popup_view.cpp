/*
 * Builds the pop-up's template: the component sits on the root, and each of the three buttons
 * calls one of its methods.
 */
#include "ads/consent/gdpr_popup.h"
#include "shell/kit/popup.h"

namespace ads {
namespace {

using kit::Tone;

void Build(engine::Object& root) {
  // Has to exist before the buttons, which bind to this instance.
  GDPRPopup& popup = root.Add<GDPRPopup>();
  engine::Object& body = kit::MakePopup(root, {.titleKey = "txt_gdpr_title", .size = {800, 800}}).body;
  kit::Picture(body, kit::Glyph("🔒"), {170, 170}).At(0, -290);
  kit::Text(body, "txt_gdpr_body", kit::kBody, {720, 240}).At(0, -70);
  // Its handler does not dismiss the pop-up, so the player can still answer afterwards.
  kit::Button(body, "OnclickPrivacy", {popup, &GDPRPopup::OnclickPrivacy}, Tone::kCream, "txt_gdpr_policy", {560, 100})
      .At(0, 135);
  kit::Button(body, "OnClickDeny", {popup, &GDPRPopup::OnClickDeny}, Tone::kOrange, "txt_gdpr_deny").At(-190, 300);
  kit::Button(body, "OnClickAgree", {popup, &GDPRPopup::OnClickAgree}, Tone::kGreen, "txt_gdpr_agree").At(190, 300);
}

}  // namespace

engine::Template GDPRPopupTemplate() { return {"GDPRPopup", Build}; }

}  // namespace ads
