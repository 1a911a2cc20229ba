/*
 * Holds the rules of selling from a slot. What a slot offers comes from the draw in the data hub,
 * and how many are left comes from a preference that falls back to the row's limit. Buy goes
 * through Sell, which takes the payment before it calls HandOver; Watch reaches the same HandOver
 * as the grant of a rewarded video. ItemSlot itself is a small value that can be copied freely,
 * since it holds just an index and a currency.
 */
#include "shop/items/item_slot.h"

#include "ads/ads_controller.h"
#include "core/message_manager.h"
#include "data/data_controller.h"
#include "data/resource_helper.h"
#include "engine/services.h"
#include "online/firebase_service_controller.h"
#include "restaurant/daily/daily_missions_controller.h"
#include "restaurant/orders/new_task_ui_controller.h"
#include "shell/rewards/reward_panel_controller.h"
#include "shop/notice.h"
#include "shop/panel/shop_panel_controller.h"

namespace shop {
namespace {

using data::Hub;

// The item's id is passed in apart from the slot, because Watch binds a copy of it when the video
// is asked for.
void HandOver(ItemSlot slot, const std::string& itemId) {
  const data::ItemDataBase& item = *Hub().GetItemDataBase(itemId);
  if (item.ItemTypeID == data::family::kEnergy) {
    Hub().AddEnergy(data::ResourceHelper::EnergyItem.ForLevel(item.ItemLevel), false);
  } else {
    Hub().AddItemInQueue(data::NewItem(itemId), true);
  }
  Hub().SaveData(false);
  // With a limit of 3 and nothing stored yet, Stock() answers 3 and the first sale stores 2.
  engine::Prefs().SetInt(slot.StockKey(), slot.Stock() - 1);
  engine::Prefs().Save();
  shell::RewardPanelController::Spawn(itemId, 1);
  RefreshShopMarks();
  CancelOfferAfterShop();
}

// Stock is checked before Spend, so a sold-out slot costs nothing. That check also covers an empty
// slot, whose stock is 0, which is why Row() can be dereferenced further down.
ItemSlot::Sale Sell(ItemSlot slot) {
  if (slot.currency == Currency::kVideo || slot.Stock() <= 0) return ItemSlot::Sale::kSoldOut;
  const bool gems = slot.currency == Currency::kGems;
  if (!Spend(slot.currency, slot.Cost(), gems ? "gem_spend_item_buy" : "coin_spend_item_buy"))
    return ItemSlot::Sale::kTooDear;
  HandOver(slot, slot.Row()->ID);
  online::CloudService().LogEvent(gems ? "buy_item_gem" : "buy_item_coin", {{"source", slot.Row()->ID}});
  restaurant::CountMission(restaurant::mission::kBuyItem);
  return ItemSlot::Sale::kSold;
}

}  // namespace

// Empty for a video, and for a row that has no cost in the given currency; Cost() turns both into
// 0.
std::optional<int> CostOf(const data::ShopItemConfig& row, Currency currency) {
  if (currency == Currency::kVideo) return std::nullopt;
  const auto cost = row.GetCost(currency == Currency::kGems ? data::kGemKey : data::kCoinKey);
  return cost ? std::optional(cost->GetValueToInt()) : std::nullopt;
}

// An index past the end of the draw and a row with an empty ID both count as an empty slot.
const data::ShopItemConfig* ItemSlot::Row() const {
  const std::vector<data::ShopItemConfig>& draw = Hub().activeFreebiesItems;
  return index < draw.size() && !draw[index].ID.empty() ? &draw[index] : nullptr;
}

int ItemSlot::Stock() const { return Row() ? engine::Prefs().GetInt(StockKey(), Row()->Limit) : 0; }

int ItemSlot::Cost() const { return Row() ? CostOf(*Row(), currency).value_or(0) : 0; }

ItemSlot::Sale ItemSlot::Buy() const {
  const data::SaveHold hold;
  const Sale sale = Sell(*this);
  Hub().SaveData(false);
  core::Send(core::KeshMessageType::OnDataChange);
  return sale;
}

void ItemSlot::Watch(engine::Component& widget, std::string placement, ads::Callback onGranted) const {
  if (Stock() <= 0) return;
  if (!ads::Ads().IsRewardVideoAdsReady()) return ShowNotice("txt_no_video_yet");
  ads::ShowRewardedVideo(widget, {.placement = std::move(placement),
                                  .grant = std::bind_front(HandOver, *this, Row()->ID),
                                  .onGranted = std::move(onGranted)});
}

void RefreshShopMarks() {
  if (const auto orders = engine::Find<restaurant::NewTaskUIController>()) orders->CheckShopnotification();
}

// The stock test must come first, as it keeps Row() from being null in the second test. The order
// of kItemSlots decides ties: an item in stock in slots 1 and 3 is sold from slot 1, for gems.
std::optional<ItemSlot> SlotSelling(std::string_view itemId) {
  const auto found =
      std::ranges::find_if(kItemSlots, [=](ItemSlot slot) { return slot.Stock() > 0 && slot.Row()->ID == itemId; });
  return found == kItemSlots.end() ? std::nullopt : std::optional(*found);
}

}  // namespace shop
