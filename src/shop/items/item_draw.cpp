/*
 * Chooses the items on offer, one for each slot, and keeps the choice between sessions.
 * SetUpItemFreebies loads the table, then restores the stored draw if it is neither due for
 * renewal nor broken, and otherwise makes and stores a new one. A new draw takes a random row per
 * slot from those that the player's level and the slot's currency allow. The preferences hold ids
 * and stock, while the rows themselves come from the table each time.
 */
#include "shop/items/item_draw.h"

#include "core/lists.h"
#include "data/data_controller.h"
#include "engine/random.h"
#include "engine/services.h"
#include "online/firebase_service_controller.h"
#include "restaurant/daily/daily_tasks_manager.h"
#include "shop/items/item_slot.h"
#include "shop/shop_tables.h"

namespace shop {
namespace {

using core::DateTime;
using core::ToolHelper::ConvertToUnixTimeNow;
using data::Hub;
using data::ShopItemConfig;
using engine::Prefs;
using Rows = std::vector<ShopItemConfig>;

constexpr std::string_view kDrawnAtKey = "freebies_timestamp", kEditionKey = "reset_freebies";
// A stored draw of any other edition is discarded.
constexpr int kEdition = 11;
constexpr int kNoon = 12;
// From this coin draw on, a kind may repeat.
constexpr int kMostCoinDraws = 99;

// A row whose item is unknown to the database sells for nothing. HelpsAnOrder relies on this when
// it dereferences the item.
bool SellsFor(const ShopItemConfig& row, Currency currency) {
  return Hub().GetItemDataBase(row.ID) &&
         (currency == Currency::kVideo ? row.Ads == 1 : CostOf(row, currency).has_value());
}

bool IsDrawDue() {
  const DateTime last = core::ToolHelper::ConvertFromUnixTime(Prefs().GetFloat(kDrawnAtKey)), now = DateTime::Now();
  // A draw made at 9:00 lasts until 12:00, and one made at 12:30 lasts for the rest of the day. A
  // changed edition makes it due at any hour.
  return Prefs().GetInt(kEditionKey) != kEdition || last.DayOfYear() != now.DayOfYear() ||
         (last.hour < kNoon && now.hour >= kNoon);
}

// Nothing when it is incomplete, or names a row that the table no longer sells.
std::optional<Rows> StoredDraw(const Rows& table) {
  Rows draw;
  for (const ItemSlot slot : kItemSlots) {
    if (!Prefs().HasKey(slot.IdKey())) return std::nullopt;
    const std::string id = Prefs().GetString(slot.IdKey());
    const auto row =
        std::ranges::find_if(table, [&](const ShopItemConfig& r) { return r.ID == id && SellsFor(r, slot.currency); });
    // An empty id is a valid entry, left by a slot that nothing could fill, unlike a missing key.
    // An id that is no longer found for the slot's currency spoils the whole draw.
    if (row == table.end() && !id.empty()) return std::nullopt;
    // The row is copied from the current table, so a changed price also applies to an item drawn
    // earlier.
    draw.push_back(id.empty() ? ShopItemConfig() : *row);
  }
  return draw;
}

bool HelpsAnOrder(const ShopItemConfig& row) {
  const restaurant::DailyTasksManager& orders = restaurant::DailyOrders();
  const data::ItemDataBase& item = *Hub().GetItemDataBase(row.ID);
  // An item counts if an order wants it, or wants the item named by its MergeID.
  return orders.IsMainTaskRequiredItemID(item.ID) || (item.Merges() && orders.IsMainTaskRequiredItemID(item.MergeID));
}

// Gems buy what the open orders need, whenever the table has any of it.
Rows Candidates(const Rows& table, Currency currency) {
  Rows rows;
  std::ranges::copy_if(table, std::back_inserter(rows), [=](const ShopItemConfig& row) {
    return Hub().Level() >= row.LevelThreshold && SellsFor(row, currency);
  });
  // The filter applies only if some row passes it. Otherwise the gem slots would be left empty
  // whenever no order can be helped.
  if (currency == Currency::kGems && std::ranges::any_of(rows, HelpsAnOrder))
    std::erase_if(rows, std::not_fn(HelpsAnOrder));
  return rows;
}

ShopItemConfig AnyOf(const Rows& rows) {
  // No candidates gives a default row, which is how an unfilled slot is marked.
  return rows.empty() ? ShopItemConfig()
                      : rows[static_cast<size_t>(engine::Random().Range(0, static_cast<int>(rows.size())))];
}

Rows NewDraw(const Rows& table) {
  Rows draw;
  std::vector<int> taken;
  int coinDraws = 0;
  for (const ItemSlot slot : kItemSlots) {
    const Rows rows = Candidates(table, slot.currency);
    ShopItemConfig row = AnyOf(rows);
    // Coin slots draw again while their kind is already taken by an earlier slot of any currency.
    // The counter is shared by the coin slots and not reset between them, so the loop ends even
    // when there are fewer kinds than slots: at most 98 repeats in the whole draw.
    while (slot.currency == Currency::kCoins && ++coinDraws < kMostCoinDraws &&
           IsActiveTypeItemsContainsType_ID(taken, row.Type_ID)) {
      row = AnyOf(rows);
    }
    taken.push_back(row.Type_ID);
    draw.push_back(std::move(row));
  }
  return draw;
}

void StoreDraw(const Rows& draw) {
  Prefs().SetInt(kEditionKey, kEdition);
  Prefs().SetFloat(kDrawnAtKey, static_cast<float>(ConvertToUnixTimeNow()));
  for (const ItemSlot slot : kItemSlots) {
    // Reads the draw by slot.index although NewDraw appends in the order of kItemSlots, so the two
    // orders must agree.
    Prefs().SetString(slot.IdKey(), draw[slot.index].ID);
    // Stock goes back to the row's limit here. Restoring a stored draw leaves the stock as it is.
    Prefs().SetInt(slot.StockKey(), draw[slot.index].Limit);
  }
}

}  // namespace

void SetUpItemFreebies() {
  const Rows& table = Tables().itemsConfig.Load(online::CloudService().GetShopItemConfig());
  std::optional<Rows> draw = IsDrawDue() ? std::nullopt : StoredDraw(table);
  // Stored before the move below empties the draw.
  if (!draw) StoreDraw(draw.emplace(NewDraw(table)));
  Hub().activeFreebiesItems = std::move(*draw);
  Prefs().Save();
}

void DiscardItemFreebies() {
  // A day back falls on another day of the year, so IsDrawDue answers yes on the next set-up.
  Prefs().SetFloat(kDrawnAtKey, static_cast<float>(ConvertToUnixTimeNow() - core::kSecondsPerDay));
  for (const ItemSlot slot : kItemSlots) {
    Prefs().DeleteKey(slot.IdKey());
    Prefs().DeleteKey(slot.StockKey());
  }
  Prefs().Save();
}

bool IsActiveTypeItemsContainsType_ID(const std::vector<int>& list, int type) { return core::Contains(list, type); }

}  // namespace shop
