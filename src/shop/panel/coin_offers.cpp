/*
 * Sells boxes for coins and coins for gems. Each click method spends first and grants only when
 * Spend succeeds; otherwise it calls ShowSectionSelling for the currency that ran short. A
 * completed trade announces the data change and clears the offer that would follow the shop. The
 * number of boxes bought is kept in Prefs for each box id and drives the price.
 */
#include "shop/panel/coin_offers.h"

#include "core/message_manager.h"
#include "core/saturate.h"
#include "data/data_controller.h"
#include "engine/services.h"
#include "restaurant/decoration/skin_element.h"
#include "shell/rewards/flights.h"
#include "shell/rewards/reward_panel_controller.h"
#include "shell/top_bar/top_bar_controller.h"
#include "shop/panel/shop_panel_controller.h"
#include "shop/payment.h"

namespace shop {
namespace {

using core::KeshMessageType;
using data::Hub;
using engine::Prefs;

constexpr int64_t kRisePerBox = 15;

}  // namespace

void BoxesShopElement::OnStart() {
  const data::ItemDataBase* box = Hub().GetItemDataBase(boxId);
  // A box that the item database lacks takes its card off the shelf.
  if (!box) return Owner().SetActive(false);
  itemCost = box->Cost;
  costText->SetText(std::to_string(Price()));
}

// The sum is made in 64 bits and then saturated, so a large count cannot wrap an int. With a cost
// of 100 and 3 bought, the price is 100 + 15 * 3 = 145.
int BoxesShopElement::Price() const { return core::Saturate(itemCost + kRisePerBox * Prefs().GetInt(CountKey())); }

void BoxesShopElement::OnClickPurchaseBtn() {
  if (!Spend(Currency::kCoins, Price(), "coin_spend_box_buy")) return ShowSectionSelling(Currency::kCoins);
  Hub().AddItemInQueue(data::NewItem(boxId), false);
  Hub().SaveData(false);
  Prefs().SetInt(CountKey(), Prefs().GetInt(CountKey()) + 1);
  Prefs().Save();
  core::Send(KeshMessageType::OnDataChange);
  shell::RewardPanelController::Spawn(boxId, 1);
  costText->SetText(std::to_string(Price()));
  CancelOfferAfterShop();
}

void CashPackController::OnBtnBuyClick() {
  if (!Spend(Currency::kGems, cost, "")) return ShowSectionSelling(Currency::kGems);
  Hub().AddGold(reward);
  core::Send(KeshMessageType::OnDataChange);
  if (const auto bar = engine::Find<shell::TopBarController>()) {
    bar->SpawnEarnGoldEffect(shell::Scattered(icon->ScreenPosition()), reward);
  }
  for (const auto& skin : engine::FindAll<restaurant::SkinElement>()) skin->SetButtonBuy();
  CancelOfferAfterShop();
}

}  // namespace shop
