/*
 * Builds the two full-screen ads and the menu icon, and hands their parts to the components that
 * run them. BuildScreen lays the backdrop, the tappable picture and the layer of controls that
 * both full-screen ads share. Buttons that must wait start hidden, and the components reveal them
 * when their time is up.
 */
#include "ads/promotion/zorb_ads.h"
#include "shell/kit/motion.h"
#include "shell/kit/widgets.h"
#include "shell/screen/screen_fit.h"

namespace ads {
namespace {

using namespace engine;

constexpr Colour kTheatre = Colour::Hex(0x1c120c);
// Shared by the close button and the countdown, so the button appears just where the ring was.
constexpr Vec2 kCorner{-90, 100};

// Answers the object for the controls.
Object& BuildScreen(Object& root, ZorbAd& ad, bool landscape) {
  root.Stretched().Touchable().Add<Image>(kTheatre);
  root.Add<Canvas>(kit::kPromotionOrder).layer = SortingLayer::kOverlay;
  const auto picture = kit::Picture(root, "").Named("OnClickAds");
  // A landscape creative gets a height of nine sixteenths of the layout width: 1600 would give
  // 900. A portrait one fills the screen.
  landscape ? picture.Spanning(kCentre, kLayoutWidth * 9 / 16) : picture.Stretched();
  // The interstitial has no install button, so this is its one way to the campaign's link.
  picture.Owner().Add<Button>().onClick.Connect(ad, &ZorbAd::OnClickAds);
  ad.adsImage = picture;

  Object& controls = root.Child("Controls").Stretched();
  controls.Add<shell::SafeArea>();
  kit::LabelOf(kit::Pill(controls, {150, 60}).Anchored(kTopLeft).At(115, kCorner.y))->SetKey("txt_ad");
  return controls;
}

Object& CloseButton(Object& controls, kit::Action close) {
  return kit::PictureButton(controls, "OnClickClose", std::move(close), "ui_close")
      .Anchored(kTopRight)
      .At(kCorner)
      .Hidden();
}

}  // namespace

Template InterstitialView(bool landscape) {
  // The flag is captured by value, since the builder can run after this function has returned.
  return {"PromotionImage", [=](Object& root) {
            auto& ad = root.Add<ZorbInterstitialAds>();
            ad.closeBtn = CloseButton(BuildScreen(root, ad, landscape), {ad, &ZorbInterstitialAds::OnClickClose});
          }};
}

Template VideoView(bool landscape) {
  return {"PromotionVideo", [=](Object& root) {
            auto& ad = root.Add<ZorbVideoAds>();
            Object& controls = BuildScreen(root, ad, landscape);
            ad.closeBtn = CloseButton(controls, {ad, &ZorbVideoAds::OnClickClose});
            ad.installBtn = kit::Button(controls, "Install", {ad, &ZorbAd::OnClickAds}, kit::Tone::kGreen,
                                        "txt_install", {480, 140})
                                .Anchored(kBottom)
                                .At(0, -220)
                                .Hidden();
            const auto circle =
                kit::Picture(controls, "ui_level_ring", {112, 112}).Named("Countdown").Anchored(kTopRight).At(kCorner);
            // CountDown drains the ring through fillAmount, which needs a fill that can be
            // partial.
            circle->fill = Image::Fill::kRadial;
            ad.countDownCircle = circle;
            // The disc and the text are children of the ring, so hiding the ring's object hides
            // all three.
            kit::Picture(circle, "ui_level_disc", {112, 112});
            ad.countDownText = kit::Text(circle, "", kit::TextOn(kit::Tone::kBlue), {70, 60});
          }};
}

void AddPromotionIcon(Object& column) {
  // The component sits on the outer object and the button is its child, so the button can be
  // hidden while the component waits.
  auto& icon = column.Child("PromotionIcon").Sized(124, 130).Add<ZorbAdsIcon>();
  Object& button = kit::IconButton(icon.Owner(), "OnClickAds", {icon, &ZorbAd::OnClickAds}, kit::Tone::kCream, "");
  icon.adsImage = kit::IconOf(button);
  icon.adsImage->Owner().Sized(96, 96);
  kit::LabelOf(kit::Pill(button, {96, 38}).Anchored(kBottom))->SetKey("txt_ad");
}

}  // namespace ads
