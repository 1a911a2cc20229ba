// The service that finds and shows other people's ads. It tells what happens through one listener, on the main thread
// and never from inside a call. Rewarded videos load by themselves; interstitials and the banner are asked for.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct AdImpression {
  std::string adNetwork, adUnit, instanceName;
  std::optional<double> revenue;  // US dollars
};

struct AdEvent {
  enum class Format { kRewardedVideo, kInterstitial, kBanner };
  enum class Kind {
    kReady,
    kUnavailable,  // a load failed, or the videos ran out
    kOpened,
    kShowSucceeded,
    kShowFailed,
    kImpression,
    kClicked,
    kRewarded,
    kClosed,
    // What follows a click on the banner.
    kScreenPresented,
    kScreenDismissed,
    kLeftApplication,
  };

  Format format;
  Kind kind;
  std::string details = {};
  std::optional<AdImpression> impression = {};
};

class AdMediation {
 public:
  // The banner spans the bottom of the screen and is this many layout units high.
  static constexpr float kBannerHeight = 150;

  virtual ~AdMediation() = default;

  virtual std::string Name() const = 0;
  virtual void SetConsent(bool consent) = 0;
  virtual void Init(std::string_view appKey) = 0;
  virtual void SetListener(std::function<void(const AdEvent&)> listener) = 0;
  virtual void SetPaused(bool paused) = 0;

  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo() = 0;

  virtual bool IsInterstitialReady() const = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial() = 0;

  // The banner appears as soon as it has loaded.
  virtual void LoadBanner() = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;
};

}  // namespace platform
