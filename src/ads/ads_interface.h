// A source of ads. AdsController finds one on each of its children and asks them in turn.
#pragma once

#include <functional>

namespace ads {

using Callback = std::function<void()>;

struct IAdsInterface {
  virtual ~IAdsInterface() = default;

  virtual bool IsVideoRewardAdsReady() = 0;
  virtual void LoadRewardedVideo() = 0;
  // Either callback may be empty. A video that fails to show calls neither.
  virtual void ShowVideoAds(Callback onUserEarnedReward, Callback onAdClosed) = 0;

  virtual bool IsInterstitialAdsReady() = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial(Callback onInterstitialClose) = 0;

  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual bool IsBannerShowwed() = 0;
};

}  // namespace ads
