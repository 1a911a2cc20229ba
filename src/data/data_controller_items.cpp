// The item records of the two layouts, the inventory and the queue, and what has been seen of each family.
#include <algorithm>

#include "core/lists.h"
#include "data/data_controller.h"
#include "engine/random.h"

namespace data {
namespace {

// Puts the family ahead of the level when items are compared: family 12 at level 3 is worth 12003.
// This holds while levels stay below 1000.
constexpr int kValuePerFamily = 1000;

// Matches from the first layout come before those from the second. The pointers are shared with
// the record, so a change made to an item found here changes the saved game.
ItemList ItemsOnBoards(const GameData& record, auto wanted) {
  ItemList found;
  std::ranges::copy_if(record.IIDOnBoard, std::back_inserter(found), wanted);
  std::ranges::copy_if(record.IIDOnBoard1, std::back_inserter(found), wanted);
  return found;
}

// The predicate keeps only a view of the id, so the text behind it must outlive the search.
auto FreeWithId(std::string_view id) {
  return [id](const ItemPtr& item) { return item->IsFree() && item->ID == id; };
}

}  // namespace

// Taken by value, because a reference to an element of either list could change while that list
// closes its gap.
void DataController::RemoveIngameItemData(ItemPtr iid) {
  std::erase(gameData.IIDOnBoard, iid);
  std::erase(gameData.IIDOnBoard1, iid);
}

int DataController::CountItem(std::string_view ItemID) const {
  return static_cast<int>(std::ranges::count_if(gameData.IIDOnBoard, FreeWithId(ItemID)) +
                          std::ranges::count_if(gameData.IIDOnBoard1, FreeWithId(ItemID)));
}

ItemPtr DataController::GetRandomIngameItemData(std::string_view ID) const {
  const ItemList free = ItemsOnBoards(gameData, FreeWithId(ID));
  return free.empty() ? nullptr : free[engine::Random().Range(0, static_cast<int>(free.size()))];
}

ItemList DataController::GetAllItemsByItemID(const std::vector<std::string>& ItemIDs) const {
  return ItemsOnBoards(gameData, [&ItemIDs](const ItemPtr& item) { return core::Contains(ItemIDs, item->ID); });
}

// An exchange sort, and no other: it also settles the order of equal items.
void DataController::AddItemInventory(ItemPtr iid) {
  ItemList& stored = gameData.IIDInInventory;
  stored.push_back(std::move(iid));
  for (size_t i = 0; i < stored.size(); ++i) {
    for (size_t j = i + 1; j < stored.size(); ++j) {
      // Equal items are not swapped with each other, yet can still trade places: adding 1 to 2a,
      // 2b swaps it with 2a and gives 1, 2b, 2a.
      if (GetItemValue(*stored[j]) < GetItemValue(*stored[i])) std::swap(stored[i], stored[j]);
    }
  }
}

// An id without a table row counts as 0, which sorts it ahead of items with a positive value.
int DataController::GetItemValue(const IngameItemData& iid) {
  const ItemDataBase* row = GetItemDataBase(iid.ID);
  return row ? row->ItemTypeID * kValuePerFamily + row->ItemLevel : 0;
}

void DataController::AddItemInQueue(ItemPtr iid, bool autoInit) {
  gameData.ListItemInQueue.push_back(std::move(iid));
  if (autoInit) hooks.refreshItemQueue();
}

// Unlike adding, this refreshes the queue whatever the caller wants, and does so after the removal
// so that the refresh finds the item gone.
void DataController::RemoveItemInQueue(ItemPtr iid) {
  std::erase(gameData.ListItemInQueue, iid);
  hooks.refreshItemQueue();
}

// An empty id means that no chest has the turn, and only then is opening enabled.
void DataController::SetCurrentUnlockChest(std::string_view InstanceID) {
  gameData.CurrentUnlockChest = InstanceID;
  hooks.enableChestOpening(InstanceID.empty());
}

void DataController::CheckCurrentUnlockChest(std::string_view InstanceID) {
  if (InstanceID == gameData.CurrentUnlockChest) SetCurrentUnlockChest("");
}

void DataController::RemoveListBubbleID(std::string_view ID) { core::EraseFirst(listBubbleID, ID); }

bool DataController::IsContainInListBubbleID(std::string_view ID) const { return core::Contains(listBubbleID, ID); }

bool DataController::CheckGetReward(std::string_view ItemID, int /*Level*/) {
  // The list of ids already seen is what makes a second call for the same item answer false. The
  // level plays no part.
  if (!tables_.discoveries.Find(ItemID) || core::Contains(gameData.ListDiscoveryID, ItemID)) return false;
  gameData.ListDiscoveryID.emplace_back(ItemID);
  return true;
}

// Families are keyed by their number as text, so 7 is looked up as "7". A family with no entry
// answers 0.
int DataController::GetCurrentUnlockItemLevel(int ID) const {
  const KeyValue* reached = FindKey(gameData.CurrentUnlockItemLevel, std::to_string(ID));
  return reached ? reached->GetValueToInt() : 0;
}

}  // namespace data
