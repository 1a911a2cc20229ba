// The one door through which the game shows ads. It counts each rewarded placement's views against its daily quota
// and cool-down, decides when an interstitial or the banner is due, and asks its children, in order, for the ad itself.
// Features check the rules here and show ads through ads/ad_routines.h.
#pragma once

#include "ads/ads_interface.h"
#include "ads/player_classify_controller.h"

namespace ads {

inline constexpr std::string_view kAdsDataFile = "ads_data.dat";
// The preference, a float, with the time at which the player last earned a spell without ads.
inline constexpr std::string_view REMOVE_ADS_TIMESTAMP = "removeads_timestamp";
inline constexpr int kAdFreeSeconds = 1800;

// The counter of one placement.
struct AdsData {
  std::string adsName = "default";
  int adsCount = 0;         // views today
  double adsTimeStamp = 0;  // of the last view; 0 for never
  JSON_FIELDS(adsName, adsCount, adsTimeStamp)
};

struct AdsDataCollection {
  std::vector<AdsData> adsCollection;
  JSON_FIELDS(adsCollection)
};

class AdsController : public engine::Singleton<AdsController> {
 public:
  std::vector<std::string> packIds;
  bool ShowStarter = false;   // the player has just left the board for the restaurant
  bool activeBanner = false;  // the scene has room for the banner

  // What the player has done since an interstitial last answered for it. None of this is saved.
  int currentToMapCount = 0, currentDoneTaskCount = 0, currentDoneLevelCount = 0, currentDecorCount = 0;
  int interstitialCount = 0;
  float interstitialTimeStamp = 0;
  // Set from the end of a video until its reward has been granted.
  engine::Ref<engine::Task> pendingReward;

  // Counters that are missing or damaged start afresh.
  void LoadAdsData();
  void SaveAdsData() const;
  void ResetData();

  // Of two entries with one name the later holds. An unknown placement gets the default rule, and a counter that is
  // forgotten at the next call, so nothing ever holds it back.
  AdsSetting GetAdsSettingByName(std::string_view adsName) const;
  AdsData& GetAdsDataByName(std::string_view adsName);

  bool CanShowAdsWithQuota(std::string_view adsName);
  // Within the quota and past the cool-down.
  bool CanShowAds(std::string_view adsName);
  bool HasCooldown(std::string_view adsName);
  int GetAdsCooldownSecond(std::string_view adsName);
  int QuotaLeft(std::string_view adsName);
  // Records a view, and saves.
  void OnWatchAdsCompleted(std::string_view adsName);
  void ResetAdsCount(std::string_view adsName) { GetAdsDataByName(adsName).adsCount = 0; }
  void ResetAdsCoolDown(std::string_view adsName);

  bool IsRewardVideoAdsReady() const { return FirstWith(&IAdsInterface::IsVideoRewardAdsReady); }
  // With no video ready, neither callback runs.
  void ShowVideoReward(Callback onUserEarnedReward, Callback onAdClosed);

  // Whether one is due, and there is one to show.
  bool IsInterstitialReady() const;
  // Does not ask whether one is due. With none to show, the callback does not run.
  void ShowInterstitial(Callback onInterstitialClose);

  // Shows the banner if it is due and hides it if not. During an ad-free spell it does neither.
  void ShowBannerAds();
  void HideBannerAds();
  bool IsBannerShowwed() const { return FirstWith(&IAdsInterface::IsBannerShowwed); }

  bool IsAdFree() const;

 private:
  void OnRegistration() override;
  void UpdateAdsCollection();
  double SecondsSinceView(std::string_view adsName);
  // The first provider that says yes, or null.
  IAdsInterface* FirstWith(bool (IAdsInterface::*question)()) const;

  AdsDataCollection adsDataCollection_;
  AdsData throwaway_;
  std::vector<engine::Ref<IAdsInterface>> adsController_;
};

inline AdsController& Ads() { return *AdsController::Instance(); }

}  // namespace ads
