// One slot of the items shop and the rules of buying from it, for the shop and the chain panel alike.
#pragma once

#include <array>

#include "ads/ad_routines.h"
#include "data/records/item_rows.h"
#include "shop/payment.h"

namespace shop {

struct ItemSlot {
  enum class Sale { kSold, kSoldOut, kTooDear };

  size_t index = 0;
  Currency currency = Currency::kCoins;

  // Null when the draw left the slot empty. Good until the next draw.
  const data::ShopItemConfig* Row() const;
  int Stock() const;
  // 0 for the video's slot.
  int Cost() const;

  // For coins or gems. Whatever comes of it, the game is saved and the change announced.
  Sale Buy() const;
  // For a video, counted against `placement`. `onGranted` is skipped once the widget is gone.
  void Watch(engine::Component& widget, std::string placement, ads::Callback onGranted) const;

  // The preferences that hold it.
  std::string IdKey() const { return "active_freebies_" + std::to_string(index); }
  std::string StockKey() const { return "active_freebies_slot_" + std::to_string(index) + "_remain"; }
};

inline constexpr std::array<ItemSlot, 6> kItemSlots{{{0, Currency::kVideo},
                                                     {1, Currency::kGems},
                                                     {2, Currency::kGems},
                                                     {3, Currency::kCoins},
                                                     {4, Currency::kCoins},
                                                     {5, Currency::kCoins}}};

std::optional<int> CostOf(const data::ShopItemConfig& row, Currency currency);
// Tells the order cards, where there are any, that the slots have changed.
void RefreshShopMarks();
// The first slot that has the item in stock.
std::optional<ItemSlot> SlotSelling(std::string_view itemId);

}  // namespace shop
