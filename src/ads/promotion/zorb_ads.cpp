/*
 * Shows a chosen creative as a still, a film or a menu icon, and sends clicks back to the
 * controller. Spawn builds a view under the persistent scene, then fills in adsData and the
 * callbacks, which OnStart and OnClickClose rely on. The icon has no Spawn: it waits, picks its
 * own creative and reports its own showing, while the controller reports the other two.
 */
#include "ads/promotion/zorb_ads.h"

#include "ads/promotion/zorb_ads_controller.h"
#include "core/tool_helper.h"
#include "data/data_controller.h"
#include "engine/scene/scenes.h"
#include "engine/services.h"
#include "engine/time.h"

namespace ads {
namespace {

// kVideoSeconds is both the length of the countdown and the time from which closing pays.
constexpr int kInterstitialSeconds = 3, kVideoSeconds = 10;
constexpr int kFirstLevelWithIcon = 7;

ZorbAdsController& Provider() { return *ZorbAdsController::Instance(); }

// Outside every scene, so that no scene change can take an ad away with its callback still owed.
template <class Ad>
Ad& Open(const engine::Template& view, AdsElement element) {
  Ad& ad = *engine::Instantiate(view, engine::Scenes().Persistent()).Get<Ad>();
  ad.adsData = std::move(element);
  return ad;
}

}  // namespace

void ZorbAd::OnClickAds() {
  if (!IsSafeTarget(adsData.targetUrl)) return engine::LogError("A campaign may not open \"{}\"", adsData.targetUrl);
  // Set before the link opens, so that the next return of focus finds it.
  shouldUpdateAdsStatus_ = true;
  engine::Platform().links.Open(adsData.targetUrl);
}

// On a desktop the browser takes the focus without pausing the game.
void ZorbAd::OnApplicationFocus(bool focused) {
  // The exchange clears the flag, so one click gives one report even if the pause and the focus
  // both signal the return.
  if (focused && std::exchange(shouldUpdateAdsStatus_, false)) Provider().Report(adsData, AdsCampaignStatus::kClicked);
}

bool ZorbAd::ShowImage() {
  platform::Platform& platform = engine::Platform();
  // A file that cannot be read becomes an empty string and is handled like a damaged picture.
  platform::Bitmap picture = platform.rasteriser.Decode(platform.data.Read(adsData.name).value_or(""));
  const bool decoded = !picture.Empty();
  if (!decoded) engine::LogError("The creative {} is not a picture that can be shown", adsData.name);
  adsImage->SetBitmap(std::move(picture));
  adsImage->Owner().SetActive(decoded);
  return decoded;
}

void ZorbInterstitialAds::Spawn(AdsElement element, Callback onIntersAdsClosed) {
  // The type is read in a statement of its own, because the next one moves the element away.
  const engine::Template view = InterstitialView(element.type == creative::kLandscapeImage);
  Open<ZorbInterstitialAds>(view, std::move(element)).onIntersAdsClosed_ = std::move(onIntersAdsClosed);
}

void ZorbInterstitialAds::OnStart() {
  engine::Time().SetScale(0);
  // The wait is in real seconds, since game time now stands still.
  AfterRealSeconds(kInterstitialSeconds, [this] { closeBtn->SetActive(true); });
  ShowImage();
}

void ZorbInterstitialAds::OnClickClose() {
  Owner().Destroy();
  engine::Time().SetScale(1);
  // Taken out of the member before the call, so a second close finds nothing to call.
  if (const Callback closed = std::exchange(onIntersAdsClosed_, {})) closed();
}

void ZorbVideoAds::Spawn(AdsElement element, Callback onCloseAndReward, Callback onClose) {
  const engine::Template view = VideoView(element.type == creative::kLandscapeVideo);
  ZorbVideoAds& ad = Open<ZorbVideoAds>(view, std::move(element));
  ad.onCloseAndReward_ = std::move(onCloseAndReward);
  ad.onClose_ = std::move(onClose);
}

void ZorbVideoAds::OnStart() {
  Run(CountDown());
  startedAt_ = engine::Time().Real();
  videoPlayer_ = Provider().openVideo(engine::Platform().data.PathOf(adsData.name));
}

void ZorbVideoAds::OnUpdate() {
  // Without a player the frames are skipped, but the countdown still runs.
  if (!videoPlayer_) return;
  if (auto frame = videoPlayer_->FrameAt(engine::Time().Real() - startedAt_)) adsImage->SetBitmap(std::move(*frame));
}

engine::Sequence ZorbVideoAds::CountDown() {
  // The text goes from 10 to 1 and the ring from 1 to 0.1. Only after the tenth wait does
  // eslapseTime_ reach 10, the value OnClickClose needs to choose the reward.
  for (eslapseTime_ = 0; eslapseTime_ < kVideoSeconds; ++eslapseTime_) {
    countDownText->SetText(std::to_string(kVideoSeconds - eslapseTime_));
    countDownCircle->fillAmount = 1 - static_cast<float>(eslapseTime_) / kVideoSeconds;
    co_await engine::RealSeconds(1);
  }
  countDownCircle->Owner().SetActive(false);
  closeBtn->SetActive(true);
  installBtn->SetActive(true);
}

void ZorbVideoAds::OnClickClose() {
  // A second click on a doomed ad must not pay again.
  if (Owner().Doomed()) return;
  Owner().Destroy();
  if (const Callback& closed = eslapseTime_ >= kVideoSeconds ? onCloseAndReward_ : onClose_) closed();
}

void ZorbAdsIcon::OnStart() {
  adsImage->Owner().Parent()->SetActive(false);
  if (engine::Platform().device.NetworkReachable() && data::Hub().Level() >= kFirstLevelWithIcon) {
    AfterGameSeconds(delay, [this] { Show(); });
  } else {
    Owner().SetActive(false);
  }
}

void ZorbAdsIcon::Show() {
  const std::vector<AdsElement> icons = Provider().GetAdsElementWithType(creative::kIcon);
  if (!icons.empty()) adsData = core::ToolHelper::GetRandomInList(icons);
  // With no icon or no readable picture the whole object goes, and no showing is reported.
  if (icons.empty() || !ShowImage()) return Owner().SetActive(false);
  adsImage->Owner().Parent()->SetActive(true);
  Provider().Report(adsData, AdsCampaignStatus::kShown);
}

}  // namespace ads
