// The tutorials of the shop, of buying energy and of the lucky gift.
#include "ads/lucky/lucky_gifts.h"
#include "data/data_controller.h"
#include "shop/energy/buy_energy_controller.h"
#include "shop/panel/daily_offer_element.h"
#include "shop/panel/shop_panel_controller.h"
#include "tutorial/forwarding/board_controls.h"
#include "tutorial/forwarding/shop_controls.h"
#include "tutorial/ids.h"
#include "tutorial/scripts/catalogue.h"
#include "tutorial/scripts/script.h"

namespace tutorial {
namespace {

using engine::Object;
using engine::Ref;

Ref<Object> ShopButton() { return engine::Root().Find("OnClickBtnShop"); }

// Null while the shop is closed, so Tap's wait gives it time to open after the first tap.
Ref<Object> ItemsTab() {
  const auto panel = shop::OpenShop();
  return panel ? panel->tabs->Owner().Children().at(ShopTutorial::kItemsTab).get() : nullptr;
}

Ref<Object> FreeSupplyButton() { return FreeSupply() ? FreeSupply()->claimBtn : nullptr; }

void Shop(Script& script) {
  script.Pause(0.4f);
  script.Tap(kMiddleDialog, "tut_shop_open", ShopButton, &ShopTutorial::OnClickBtnShop);
  script.Pause(0.6f);
  script.Tap(kMiddleDialog, "tut_shop_tab", ItemsTab, &ShopTutorial::OnTabClick);
  script.Pause(0.3f);
  script.Tap(kBottomDialog, "tut_shop_free", FreeSupplyButton, &ShopTutorial::OnClickFreeSupply);
  // Stands before the pause so that the closing words come only after the wait for the rewards.
  script.AwaitRewards();
  script.Pause(1.2f);
  script.Say("tut_shop_done", kBottomDialog);
}

// Whoever cannot pay is not led to the gem shop by the hand.
Ref<Object> AffordableRefill() {
  const auto panel = engine::Find<shop::BuyEnergyController>();
  // A cost equal to the gems still counts: with 10 gems a refill for 10 gives the button, one for
  // 11 gives null.
  return panel && panel->cost <= data::Hub().Gem() ? panel->Owner().Find("OnBtngemClick") : nullptr;
}

void BuyEnergy(Script& script) {
  script.Root().overPopup = true;
  script.Pause(0.5f);
  // Ends the tutorial both when the panel is not there and when the gems fall short, since the
  // lookup answers null for either.
  script.Require(AffordableRefill);
  script.Tap(kBottomDialog, "tut_buy_energy", AffordableRefill, &RechargeTutorial::OnClickBtnRechargeGem);
}

void LuckyGift(Script& script) {
  script.Pause(0.4f);
  // The field is read when the step needs it, not while the script is written, so a gift that
  // comes late can still be found.
  script.Tap(kMiddleDialog, "tut_lucky_gift", FieldOf(&ads::IngameLuckyGift::goGift), &SantaTutorial::OnClick);
}

}  // namespace

std::vector<Entry> ShopScripts() { return {{kShop, Shop}, {kBuyEnergy, BuyEnergy}, {kLuckyGift, LuckyGift}}; }

}  // namespace tutorial
