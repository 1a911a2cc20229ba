// One of the shop's daily supplies: an item that can be had once a day, for nothing, for coins or for a video.
#pragma once

#include "ads/ad_routines.h"
#include "engine/graphics/label.h"

namespace shop {

// The names under which the supplies keep the day of their last claim. Those of the videos are also their placements.
inline constexpr std::string_view kFreeSupply = "Get_Free", kCoinSupply = "Get_Coin";
inline constexpr std::string_view kFirstVideoSupply = "Ad_EnergyChest", kSecondVideoSupply = "Ad_EnergyChest_2_22",
                                  kLastVideoSupply = "Ad_EnergyChest_1";
// Claiming this one is a daily mission.
inline constexpr std::string_view kGemPouch = "205_7_1";

class DailyOfferElement : public engine::Component {
 public:
  // Of one more, when the day's video is spent and there is no other to watch.
  static constexpr int kGemPrice = 10;

  std::string adsName, itemId;
  bool isAdsReward = false;
  engine::Ref<engine::Object> claimBtn, disableBtn, gemBtn;
  engine::Ref<engine::Label> countDownText;  // how many are left

  // Not yet claimed today.
  static bool IsOfferActive(std::string_view adsName);

  void OnClickFreeBtn();
  void OnClickCoinBtn(int cost);
  void ClickWatchAd();
  void OnBtnGemClick();
  void OnClickInfoBtn();

 private:
  void OnStart() override { SetUp(); }
  void SetUp();
  void OnClaimed();
  ads::RewardedVideo VideoClaim();
};

}  // namespace shop
