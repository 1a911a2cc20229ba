// Free gems or coins for a video. The amount is drawn ahead and kept until it is claimed, or midnight passes while it
// is on show.
#pragma once

#include "shop/shop_widgets.h"

namespace shop {

class GemCoinShopElement : public engine::Component {
 public:
  // The amount is from the least up to, but not including, the most.
  int rewardValueMin = 0, rewardValueMax = 0;
  std::string adsName;
  std::string itemId;  // "Gem", "Coin" or an item
  engine::Ref<OfferButton> watchAdsBtn;
  engine::Ref<engine::Object> waitBtn;
  engine::Ref<kit::Countdown> countDownText;
  engine::Ref<engine::Label> rewardValueText, freeQuotaLeft;

  void ClickWatchAd();

 private:
  void OnStart() override;
  void SetUp();
  engine::Sequence AwaitMidnight();
  std::string RewardKey() const { return adsName + "reward_value"; }

  engine::Ref<engine::Task> awaitingMidnight_;
};

}  // namespace shop
