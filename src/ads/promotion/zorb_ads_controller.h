// The provider of ads for our other games. Soon after launch it fetches the campaigns and caches their creatives, one
// at a time; from then on it offers whatever has arrived, offline too. Every showing and click is reported.
#pragma once

#include "ads/ads_interface.h"
#include "ads/promotion/campaigns.h"
#include "engine/scene/singleton.h"
#include "platform/video.h"

namespace ads {

class ZorbAdsController : public engine::Singleton<ZorbAdsController>, public IAdsInterface {
 public:
  static constexpr std::string_view kCampaignsFile = "ads_inhouse_data.dat";

  explicit ZorbAdsController(platform::VideoOpener opener) : openVideo(std::move(opener)) {}

  const platform::VideoOpener openVideo;
  AdsCampaignCollection campaigns;
  // One video a run may be shown without a network.
  bool canShowRewardOffline = true;

  bool IsVideoRewardAdsReady() override;
  void ShowVideoAds(Callback onUserEarnedReward, Callback onAdClosed) override;
  bool IsInterstitialAdsReady() override {
    return !Either(creative::kLandscapeImage, creative::kPortraitImage).empty();
  }
  void ShowInterstitial(Callback onIntersAdsClosed) override;
  // This provider loads by itself, and these two throw.
  void LoadRewardedVideo() override;
  void LoadInterstitial() override;
  // It has no banner.
  void ShowBanner() override {}
  void HideBanner() override {}
  bool IsBannerShowwed() override { return false; }

  // The creatives of a type whose files are there.
  std::vector<AdsElement> GetAdsElementWithType(std::string_view type) const;
  void UpdateAdsCampaign(const std::string& campId, int act, int type);
  void Report(const AdsElement& element, int act);

 private:
  void OnSecondInstance() override { Owner().Destroy(); }
  void OnStart() override { RunAsync(Refresh()); }
  engine::Sequence Refresh();
  void LoadStored();
  bool IsCached(const AdsCampaign& campaign) const;
  engine::Sequence Download(AdsElement element);
  engine::Sequence Send(AdsCampaignStatus status);
  std::vector<AdsElement> Either(std::string_view first, std::string_view second) const;
};

}  // namespace ads
