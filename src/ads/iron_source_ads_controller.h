// The ad provider that stands on the mediation service. It sets the service up once (after consent, the first scene
// change or three minutes, whichever comes first), keeps an interstitial loaded, and reports what the ads earn.
#pragma once

#include "ads/ads_interface.h"
#include "core/message.h"
#include "engine/scene/object.h"
#include "platform/ad_mediation.h"

namespace ads {

class IronSourceAdsController : public engine::Component, public IAdsInterface, public core::IMessageHandle {
 public:
  explicit IronSourceAdsController(engine::Ref<platform::AdMediation> mediation) : mediation_(std::move(mediation)) {}

  // Harmless to call again.
  void SetAdsTrackingAndInitIronsource();
  // True also on a device that has never been asked.
  static bool IsCMPConsent();

  bool IsVideoRewardAdsReady() override { return mediation_->IsRewardedVideoAvailable(); }
  // The service loads its videos by itself.
  void LoadRewardedVideo() override {}
  void ShowVideoAds(Callback onUserEarnedReward, Callback onAdClosed) override;
  bool IsInterstitialAdsReady() override { return mediation_->IsInterstitialReady(); }
  void LoadInterstitial() override { mediation_->LoadInterstitial(); }
  // The callback also runs when the ad fails to show.
  void ShowInterstitial(Callback onInterstitialClose) override;
  void ShowBanner() override;
  void HideBanner() override;
  bool IsBannerShowwed() override { return isBannerShowed_; }

  void Handle(const core::Message& message) override;

 private:
  void OnStart() override { Run(AwaitFirstScene()); }
  void OnUpdate() override;
  void OnApplicationPause(bool paused) override { mediation_->SetPaused(paused); }

  engine::Sequence AwaitFirstScene();
  void Initialise();
  void OnAdEvent(const platform::AdEvent& event);
  void OnVideoEvent(platform::AdEvent::Kind kind);
  void OnInterstitialEvent(platform::AdEvent::Kind kind);
  void OnBannerEvent(platform::AdEvent::Kind kind);
  void LogImpression(const platform::AdImpression& impression);

  engine::Ref<platform::AdMediation> mediation_;
  Callback onUserEarnedReward_, onAdClosed_, onInterstitialClose_;
  bool isBannerLoaded_ = false, isIronsourceInit_ = false, canReceiveReward_ = false, isBannerShowed_ = false;
  double timeStamp_ = 0;  // game time of the last look at the interstitial
};

}  // namespace ads
