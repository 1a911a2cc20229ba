// The energy panel: a little for a video, a refill for gems that costs more each time in a day, and the day's packs.
#pragma once

#include "shell/kit/countdown.h"

namespace shop {

class BuyEnergyController : public engine::Component {
 public:
  static constexpr std::string_view adsName = "Ad_EnergyItem";
  static constexpr int kVideoEnergy = 20, kRefillEnergy = 100;

  int cost = 0;
  engine::Ref<engine::Label> txtGem, freeQuotaLeft;
  engine::Ref<engine::Object> watchAdsBtn, waitBtn;
  engine::Ref<kit::Countdown> countDownText;
  // Each is named by its product id. All but the last are sold once a day.
  std::array<engine::Ref<engine::Object>, 4> energyPacks;
  engine::Ref<engine::Object> miniPack;

  // Closing may lead on to another offer. Any refill or purchase ends that.
  bool actionAfterClose = false;
  bool isClickOpenShop = false;
  bool isTutorial = false;

  // Opens a panel that may lead on when it closes.
  static BuyEnergyController& Spawn();
  static int RefillPrice(int refillsToday);

  void OnBtngemClick();
  void ClickWatchAd();
  void OnHide();
  void SetActionAfterClose(bool bValue) { actionAfterClose = bValue; }

 private:
  void OnStart() override;
  // Answers whether a video is on offer.
  bool SetUpVideo();
  void ShowEnergyPack();
  void CloseSatisfied();
};

extern const engine::Template kBuyEnergyPanel;

}  // namespace shop
