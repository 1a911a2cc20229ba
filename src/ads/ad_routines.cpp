#include "ads/ad_routines.h"

namespace ads {
namespace {

constexpr double kShortDelaySeconds = 0.15;

struct Showing {
  engine::Ref<engine::Component> widget;
  RewardedVideo video;
  bool settled = false;  // earned or skipped; a provider that reports again is ignored

  // A widget's mistake must not cost the player the reward.
  void TellWidget(const Callback& step) const {
    if (widget && step) engine::Guarded(step);
  }
};

engine::Sequence Reward(std::shared_ptr<const Showing> showing) {
  const RewardedVideo& video = showing->video;
  showing->TellWidget(video.onEarned);
  if (video.delay == RewardedVideo::Delay::kShort) co_await engine::GameSeconds(kShortDelaySeconds);
  if (video.delay == RewardedVideo::Delay::kOneFrame) co_await engine::NextFrame();

  if (video.record == RewardedVideo::Record::kBeforeGrant) Ads().OnWatchAdsCompleted(video.placement);
  if (video.grant) video.grant();
  if (video.record == RewardedVideo::Record::kAfterGrant) Ads().OnWatchAdsCompleted(video.placement);
  showing->TellWidget(video.onGranted);
}

}  // namespace

bool CanOfferVideo(std::string_view placement) { return Ads().CanShowAds(placement) && Ads().IsRewardVideoAdsReady(); }

void ShowRewardedVideo(engine::Component& widget, RewardedVideo video) {
  // Until the last view is counted its button may still be up, and a quick tap would get round the quota.
  if (Ads().pendingReward) return;
  const auto showing = std::make_shared<Showing>(Showing{widget, std::move(video)});
  Ads().ShowVideoReward(
      [showing] {
        if (!std::exchange(showing->settled, true)) Ads().pendingReward = Ads().RunAsync(Reward(showing));
      },
      [showing] {
        if (!showing->settled) showing->TellWidget(showing->video.onSkipped);
      });
}

void RewardWithoutVideo(engine::Component& widget, RewardedVideo video) {
  Ads().RunAsync(Reward(std::make_shared<Showing>(Showing{widget, std::move(video)})));
}

void AfterInterstitial(engine::Component& owner, Callback goOn) {
  if (Ads().IsInterstitialReady()) {
    Ads().ShowInterstitial(owner.Bind(std::move(goOn)));
  } else {
    goOn();
  }
}

}  // namespace ads
