/*
 * Builds what the player sees of the test ads and ties the taps back to the ad logic. The banner
 * is kept and switched on and off, while a full-screen ad is built for each showing and handed
 * back as the parts that Play updates and finally destroys.
 */
#include "sandbox/sandbox_ads.h"
#include "sandbox/test_screen.h"

namespace sandbox {

using engine::Image;
using engine::Object;

Object& SandboxAds::BuildBanner() {
  Object& banner = Owner().Child("BannerAd").Spanning(engine::kBottom, kBannerHeight);
  banner.Add<engine::Canvas>(kBannerOrder);
  banner.Add<Image>(kSlate).opaque = true;
  AddTestBadge(banner).Pinned(engine::kLeft).At(32, 0);
  AddText(banner, "sandbox_ad_banner", kBody).Stretched(250, 12, 170, 12);
  banner.Child("Picture").Pinned(engine::kRight).At(-32, 0).Sized(110, 110).Add<Image>("sandbox_ad_picture");
  return OnTap(banner, *this, [this] { OnBannerTapped(); });
}

SandboxAds::Screen SandboxAds::BuildScreen(Format format) {
  const bool video = format == Format::kRewardedVideo;
  Object& screen = AddTestScreen(Owner(), video ? "RewardedVideoAd" : "InterstitialAd");

  Object& close = screen.Child("CloseAd").Pinned(engine::kTopRight).At(-40, 52).Sized(112, 112);
  close.Add<Image>("sandbox_close");
  // Only raises a flag. Play sees it in its loop, so the reward check and the clean-up stay in one
  // place.
  OnTap(close, *this, [this] { skipped_ = true; });

  Object& card = AddPlate(screen, "AdCard", kLightSlate).At(0, -90).Sized(880, 1000);
  OnTap(card, *this, [this, format] { Tell(format, Kind::kClicked); });
  Object& picture = card.Child("Picture").At(0, -170).Sized(460, 460).Rotated(-5);
  picture.Add<Image>(video ? "sandbox_video_picture" : "sandbox_ad_picture");
  // Starts from the -5 degrees set above, so the swing is even to both sides.
  Animate(picture).RotateTo(5, 0.6f).With(engine::Ease::kInOut).InRealTime().PingPong();
  AddText(card, video ? "sandbox_ad_video" : "sandbox_ad_interstitial", kHeading).At(0, 170).Sized(780, 90);
  AddText(card, video ? "sandbox_ad_video_hint" : "sandbox_ad_hint", kBody).At(0, 320).Sized(740, 180);

  Object& status = screen.Child("Status").At(0, 520).Sized(880, 70);
  Object& track = screen.Child("Track").At(0, 600).Sized(880, 20);
  track.Add<Image>(kLightSlate);
  // Fills the track, so that Play can set the right anchor to the fraction played.
  Object& progress = track.Child("Progress").Stretched();
  progress.Add<Image>(kAmber);
  return {screen, progress, status.Add<engine::Label>(kHeading.Sized(48))};
}

}  // namespace sandbox
