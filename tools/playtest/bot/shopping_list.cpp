/*
 * Works out what the open orders need from the board. Finished dishes are reserved first, then the
 * rest is broken down into merges of lower items, and families with nothing to merge are noted as
 * lacking. Cookers come last, because they are loaded only for families found lacking.
 */
#include "playtest/bot/shopping_list.h"

#include <fmt/core.h>

#include "core/lists.h"
#include "data/data_controller.h"
#include "playtest/driver.h"

namespace playtest::bot {
namespace {

using data::Hub;
using data::ITEM_STATUS;
using data::ItemDataBase;
using data::ItemPtr;

// Null at the foot of a chain. Dishes keep their type all the way up.
const ItemDataBase* RowBelow(const ItemDataBase& row) {
  // An id is family, type and level, so below "7_1_3" comes "7_1_2". The type is carried over
  // unchanged.
  return Hub().GetItemDataBase(fmt::format("{}_{}_{}", row.ItemTypeID, row.ItemType, row.ItemLevel - 1));
}

}  // namespace

const ItemDataBase& RowOf(std::string_view id) {
  const ItemDataBase* row = Hub().GetItemDataBase(id);
  if (!row) throw Failure(fmt::format("the item {} is not in the table", id));
  return *row;
}

std::vector<const data::GameTask*> OrdersOn(int layout) {
  std::vector<const data::GameTask*> orders = Hub().ListGameCurrentTasks;
  std::erase_if(orders, [layout](const data::GameTask* order) {
    return order->BoardConfig != layout && order->BoardConfig != data::kBothBoards;
  });
  return orders;
}

// Counts in items of level 1, as two of a level merge into one of the next. Three of level 1 and
// one of level 3 make 3 + 4 = 7. Levels must start at 1 for the shift.
int YieldOf(const ItemDataBase& source, int family) {
  int yield = 0;
  for (const data::KeyValue& drop : source.DropItem) {
    const ItemDataBase& row = RowOf(drop.Key);
    if (row.ItemTypeID == family) yield += drop.GetValueToInt() << (row.ItemLevel - 1);
  }
  return yield;
}

ShoppingList::ShoppingList(const data::ItemList& board, const std::vector<const data::GameTask*>& orders)
    : board_(board) {
  for (const ItemPtr& item : board) {
    if (item->CanMerge()) spare_.push_back({item, &RowOf(item)});
  }
  // Finished dishes are set aside first, or a larger order would swallow them.
  std::vector<const ItemDataBase*> unmade;
  for (const data::GameTask* order : orders) {
    for (const data::KeyValue& wanted : order->CompleteCondition) {
      for (int left = wanted.GetValueToInt(); left > 0; --left) {
        if (!Reserve(wanted.Key, ITEM_STATUS::NONE)) unmade.push_back(&RowOf(wanted.Key));
      }
    }
  }
  for (const ItemDataBase* row : unmade) Procure(*row);
  LoadCookers();
}

// Items that cannot merge never enter `spare_`, yet they count as spare here, as nothing reserved
// them.
bool ShoppingList::IsSpare(const ItemPtr& item) const { return !core::Contains(reserved_, item); }

ItemPtr ShoppingList::Reserve(std::string_view id, ITEM_STATUS status) {
  const auto found = std::ranges::find_if(
      spare_, [=](const Spare& spare) { return spare.item->ITEM_STATUS == status && spare.item->ID == id; });
  if (found == spare_.end()) return nullptr;
  reserved_.push_back(found->item);
  spare_.erase(found);
  return reserved_.back();
}

// Looks at all lower levels, cobwebbed items included, so Procure stops descending once there is
// nothing to build on.
bool ShoppingList::HasSpareBelow(const ItemDataBase& row) const {
  return std::ranges::any_of(spare_, [&row](const Spare& spare) {
    return spare.row->ItemTypeID == row.ItemTypeID && spare.row->ItemLevel < row.ItemLevel;
  });
}

ItemPtr ShoppingList::Procure(const ItemDataBase& row) {
  if (ItemPtr ready = Reserve(row.ID, ITEM_STATUS::NONE)) return ready;
  const ItemDataBase* below = HasSpareBelow(row) ? RowBelow(row) : nullptr;
  if (!below) {
    if (!core::Contains(lacking_, row.ItemTypeID)) lacking_.push_back(row.ItemTypeID);
    return nullptr;
  }
  // A cobwebbed item is taken only as the target; the other half has to be free to be dragged.
  ItemPtr onto = Reserve(below->ID, ITEM_STATUS::COBWEBBED);
  if (!onto) onto = Procure(*below);
  // For a level 3 with one level 2 and two of level 1, only the level 1 pair is listed now. Its
  // product does not exist yet, so null comes back and the upper merge waits for a later plan.
  if (const ItemPtr from = Procure(*below); from && onto) drags_.push_back({from, onto});
  return nullptr;
}

void ShoppingList::LoadCookers() {
  for (const ItemPtr& cooker : board_) {
    const data::ItemType8Config* recipes = cooker->IsFree() ? Hub().GetType8Config(cooker->ID) : nullptr;
    if (!recipes) continue;
    // Only the first recipe and its first ingredient are considered.
    const data::ItemType8Receipt& recipe = recipes->Receipts.front();
    const auto isCooked = [&oven = RowOf(recipe.Target)](int family) { return YieldOf(oven, family) > 0; };
    if (std::ranges::none_of(lacking_, isCooked)) continue;
    if (const ItemPtr ingredient = Procure(RowOf(recipe.Source.front()))) drags_.push_back({ingredient, cooker});
  }
}

}  // namespace playtest::bot
