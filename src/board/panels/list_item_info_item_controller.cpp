#include "board/panels/list_item_info_item_controller.h"

#include <fmt/core.h>

#include "ads/ad_routines.h"
#include "board/gem_shortage.h"
#include "board/panels/list_item_info_panel_controller.h"
#include "data/data_controller.h"
#include "data/resource_helper.h"
#include "engine/services.h"
#include "online/firebase_service_controller.h"
#include "restaurant/daily/daily_missions_controller.h"
#include "restaurant/orders/new_task_ui_controller.h"
#include "shell/rewards/reward_panel_controller.h"
#include "shell/top_bar/top_bar_controller.h"

namespace board {
namespace {

using data::Hub;
using engine::Prefs;

enum Currency { kCoins, kGems, kVideo };
// By slot of the items shop.
constexpr std::array currencies{kVideo, kGems, kGems, kCoins, kCoins, kCoins};

std::string StockKey(int slot) { return fmt::format("active_freebies_slot_{}_remain", slot); }

void ShowReward(const data::ShopItemConfig& offer, int slot) {
  Prefs().SetInt(StockKey(slot), Prefs().GetInt(StockKey(slot), offer.Limit) - 1);
  if (const auto id = data::ItemIdParts::Of(offer.ID); id.family == data::family::kEnergy) {
    Hub().AddEnergy(data::ResourceHelper::EnergyItem.ForLevel(id.level), false);
  } else {
    Hub().AddItemInQueue(data::NewItem(offer.ID), true);
  }
  Hub().SaveData(false);
  shell::RewardPanelController::Spawn(offer.ID, 1);
  if (const auto bar = engine::Find<restaurant::NewTaskUIController>()) bar->CheckShopnotification();
}

}  // namespace

void ListItemInfoItemController::SetUpData(std::string_view iid, std::string_view index, bool ShowNext,
                                           bool showSubObject) {
  display->SetUpData(shell::IconName(iid), index, false);
  display->SetActiveSub(showSubObject);
  goNext->SetActive(ShowNext);
  SetUpFreebiesShop(iid);
}

void ListItemInfoItemController::SetUpFreebiesShop(std::string_view iid) {
  BtnBuy->SetActive(false);
  if (Hub().Level() < shell::TopBarController::kShopLevel) return;
  const auto& offers = Hub().activeFreebiesItems;
  const auto slots = std::min(std::ssize(offers), std::ssize(currencies));
  slot = 0;
  while (slot < slots && (offers[slot].ID != iid || Prefs().GetInt(StockKey(slot)) <= 0)) ++slot;
  if (slot == slots) return;

  itemData = offers[slot];
  const Currency currency = currencies[slot];
  const auto price = itemData.GetCost(currency == kGems ? data::kGemKey : data::kCoinKey);
  if (!price && currency != kVideo) return;
  Cost = currency == kVideo ? 0 : price->GetValueToInt();
  BtnBuy->SetActive(true);
  txtCost->SetText(currency == kVideo ? "" : price->Value);
  kit::IconOf(*BtnBuy)->SetPicture(std::array{kit::kCoinIcon, kit::kGemIcon, kit::kVideoIcon}[currency]);
}

void ListItemInfoItemController::OnBtnBuyClick() {
  const data::SaveHold hold;
  switch (currencies[slot]) {
    case kGems: BuyWithGems(); break;
    case kCoins: BuyWithCoins(); break;
    case kVideo:
      ads::ShowRewardedVideo(*this, {.grant = [offer = itemData, from = slot] { ShowReward(offer, from); },
                                     .onGranted = [this, id = itemData.ID] { SetUpFreebiesShop(id); }});
  }
  Hub().SaveData(false);
  core::Send(core::KeshMessageType::OnDataChange);
}

void ListItemInfoItemController::BuyWithGems() {
  if (Hub().Gem() < Cost) {
    ClosePanel();
    return NotEnoughGem();
  }
  Hub().AddGem(-Cost);
  CompletePurchase("gem");
}

void ListItemInfoItemController::BuyWithCoins() {
  if (Hub().Gold() < Cost) {
    ClosePanel();
    return engine::Find<shell::TopBarController>()->OnClickOpenShop("CoinShop");
  }
  Hub().AddGold(-Cost);
  CompletePurchase("coin");
}

void ListItemInfoItemController::CompletePurchase(std::string_view currency) {
  const std::string id = itemData.ID;
  online::CloudService().LogSpend(currency, Cost, fmt::format("{}_spend_item_buy", currency));
  ShowReward(itemData, slot);
  online::CloudService().LogEvent(fmt::format("buy_item_{}", currency), {{"source", id}});
  restaurant::CountMission(restaurant::mission::kBuyItem);
  SetUpFreebiesShop(id);
}

void ListItemInfoItemController::ClosePanel() { Owner().GetInParents<ListItemInfoPanelController>()->OnHide(); }

}  // namespace board
