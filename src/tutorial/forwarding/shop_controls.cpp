/*
 * Passes shop taps to the top bar, the shop panel or the free supply, each looked up at the moment
 * of the tap.
 */
#include "tutorial/forwarding/shop_controls.h"

#include "ads/lucky/lucky_gifts.h"
#include "data/data_controller.h"
#include "shell/top_bar/top_bar_controller.h"
#include "shop/panel/daily_offer_element.h"
#include "shop/panel/shop_panel_controller.h"
#include "tutorial/forwarding/progress_controls.h"
#include "tutorial/ids.h"

namespace tutorial {

engine::Ref<shop::DailyOfferElement> FreeSupply() {
  for (const auto& supply : engine::FindAll<shop::DailyOfferElement>()) {
    // The match is by the scene object's name, so renaming that object would leave the step with
    // no target.
    if (supply->Owner().name == "ShopBox1Tut") return supply;
  }
  return nullptr;
}

void ShopTutorial::OnClickBtnShop() { Forward(&shell::TopBarController::OnClickOpenShop, ""); }

void ShopTutorial::OnClickFreeSupply() {
  if (const auto supply = FreeSupply()) supply->OnClickFreeBtn();
}

void ShopTutorial::OnTabClick() { Forward(&shop::ShopPanelController::OnTabClick, kItemsTab); }

void SantaTutorial::OnClick() {
  Forward(&ads::IngameLuckyGift::OnClickFreeGift);
  // Runs whether or not Forward found a gift.
  data::Hub().AddDoneTutorial(kLuckyGift);
}

}  // namespace tutorial
