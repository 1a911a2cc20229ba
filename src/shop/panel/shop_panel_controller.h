// The full-screen shop: its counters, its three sections, and the daily supplies and the bundle of the player's level.
#pragma once

#include "core/global_timer.h"
#include "core/time_base.h"
#include "engine/ui/controls.h"
#include "shell/kit/tabs.h"

namespace shop {

inline constexpr std::string_view kGemsShop = "GemsShop", kCoinShop = "CoinShop", kItemsShop = "ItemsShop";

class ShopPanelController : public engine::Component, public core::IMessageHandle, public core::ITimer {
 public:
  static constexpr int packLifeTime = core::kSecondsPerDay;

  // One group for each band of levels; the higher bands offer their videos one after another.
  engine::Ref<engine::Object> DailySupplies0, DailySupplies1, DailySupplies2;
  engine::Ref<engine::Object> DailySupplies1_21, DailySupplies1_22;
  engine::Ref<engine::Object> DailySupplies2_21, DailySupplies2_22, DailySupplies2_23;
  std::array<engine::Ref<engine::Object>, 3> bundlePacks;
  // Gems, coins, items.
  std::array<engine::Ref<engine::Object>, 3> shopElements;
  engine::Ref<kit::Tabs> tabs;
  engine::Ref<engine::ScrollView> verticalScrollbar;
  std::vector<engine::Ref<engine::Object>> pigNotification;
  engine::Ref<engine::Label> rubyText, coinText, energyText, txtEnergyUnlimited;
  engine::Ref<engine::Object> goEnergyUnlimited;
  engine::Ref<engine::Label> txtDailyCountdown, txtDailyCountdown2;

  std::string focusRegion;
  // Closing may lead on to another offer. Any purchase or claim ends that.
  bool actionAfterClose = true;

  // A shop that is open already only turns to that section.
  static ShopPanelController& Spawn(std::string_view focusRegion);

  void ChooseShopElement(std::string_view shopName);
  void OnTabClick(int ID);
  void SetUpDailySupplies();
  void CheckPigNotification();
  void ClosePanel();
  void OnClickClose() { ClosePanel(); }
  void Handle(const core::Message&) override { ShowBalances(); }
  void OnTick() override;

 private:
  void OnStart() override { Run(Open()); }
  engine::Sequence Open();
  void ShowBalances();

  double timeStampRemain_ = 0;  // the midnight that began the day
};

// Empty when none is open, or it is closing.
engine::Ref<ShopPanelController> OpenShop();
// Clears the open shop's `actionAfterClose`, if one is open.
void CancelOfferAfterShop();

}  // namespace shop
