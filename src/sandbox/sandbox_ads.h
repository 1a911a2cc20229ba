// Stands in for the ad mediation with a banner, an interstitial and a rewarded video of its own. A full-screen ad runs
// for three seconds and closes by itself; "CloseAd" ends it sooner, and a video then earns nothing.
// The settings "sandbox.ads.rewardedVideo", ".interstitial" and ".banner" are each "succeed", "noFill", "showFails"
// (not the banner) or "stall", which never answers a load.
#pragma once

#include "engine/graphics/image.h"
#include "engine/graphics/label.h"
#include "platform/ad_mediation.h"

namespace sandbox {

class SandboxAds : public engine::Component, public platform::AdMediation {
 public:
  std::string Name() const override { return "sandbox"; }
  void SetConsent(bool consent) override { personalised_ = consent; }
  void Init(std::string_view appKey) override;
  void SetListener(std::function<void(const platform::AdEvent&)> listener) override { listener_ = std::move(listener); }
  void SetPaused(bool paused) override { paused_ = paused; }

  bool IsRewardedVideoAvailable() const override { return videoReady_ && !screen_.object; }
  void ShowRewardedVideo() override { Show(Format::kRewardedVideo, videoReady_); }
  bool IsInterstitialReady() const override { return interstitialReady_ && !screen_.object; }
  void LoadInterstitial() override { Run(Load(Format::kInterstitial)); }
  void ShowInterstitial() override { Show(Format::kInterstitial, std::exchange(interstitialReady_, false)); }
  void LoadBanner() override { Run(Load(Format::kBanner)); }
  void DisplayBanner() override;
  void HideBanner() override;

 private:
  using Format = platform::AdEvent::Format;
  using Kind = platform::AdEvent::Kind;

  struct Screen {
    engine::Ref<engine::Object> object, progress;
    engine::Ref<engine::Label> status;
  };

  void OnAwake() override { Owner().Stretched(); }
  engine::Sequence Load(Format format);
  void Show(Format format, bool loaded);
  engine::Sequence Play(Format format);
  void TellImpression(Format format);
  void Tell(Format format, Kind kind, std::string details = {});
  void TellLater(Format format, Kind kind, std::string details = {});
  void OnBannerTapped();

  // sandbox_ads_view.cpp.
  engine::Object& BuildBanner();
  Screen BuildScreen(Format format);

  std::function<void(const platform::AdEvent&)> listener_;
  engine::Ref<engine::Object> banner_;
  Screen screen_;
  bool initialised_ = false, personalised_ = false, paused_ = false;
  bool videoReady_ = false, interstitialReady_ = false, skipped_ = false;
};

}  // namespace sandbox
