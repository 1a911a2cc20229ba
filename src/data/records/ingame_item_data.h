// One item on a board, in the inventory or in the queue: where it is, what may be done with it, how its charges come
// back and what it drops next. It is saved field by field, so the names and their order are part of the save format.
#pragma once

#include <memory>

#include "data/records/item_rows.h"
#include "data/records/point.h"

namespace data {

enum class ITEM_STATUS { NONE, DOUBLE_BUBBLE, COBWEBBED, SEAL_CARTON, SEAL_TO_NONE };

struct IngameItemData {
  // The values of UnlockStart.
  static constexpr int kClosed = 0;
  static constexpr int kUnlocking = 1;
  static constexpr int kOpen = 2;

  std::string ID;
  data::Point Point;
  std::string InstanceID;
  data::ITEM_STATUS ITEM_STATUS = ITEM_STATUS::NONE;

  KeyValues DropItemPoint;  // for each id it can drop, the drops left until that id is forced
  int Stack = 0;
  int CurrentItemCandrop = 0;    // charges
  double DropItemTimeStamp = 0;  // when the current recharge, or the unlocking, began

  // The same four for the automatic drop.
  KeyValues SubTypeDropPoint;
  int StackSubType = 0;
  double SubTypeDropTimeStamp = 0;
  int CurrentSubTypeItemCandrop = 0;

  double BubbleTimeStamp = 0;
  double InInventoryTimeStamp = 0;
  int UnlockStart = kClosed;              // chests and ovens
  std::vector<std::string> Type8SlotIDs;  // a container's three slots, once it has been used
  JSON_FIELDS(ID, Point, InstanceID, ITEM_STATUS, DropItemPoint, Stack, CurrentItemCandrop, DropItemTimeStamp,
              SubTypeDropPoint, StackSubType, SubTypeDropTimeStamp, CurrentSubTypeItemCandrop, BubbleTimeStamp,
              InInventoryTimeStamp, UnlockStart, Type8SlotIDs)

  // Each gives the record a new InstanceID.
  IngameItemData();
  explicit IngameItemData(std::string id, data::Point point = {});

  bool IsFree() const { return ITEM_STATUS == ITEM_STATUS::NONE; }
  bool CanMove() const { return IsFree() || ITEM_STATUS == ITEM_STATUS::DOUBLE_BUBBLE; }
  // Whether a twin can be dropped on it.
  bool CanMerge() const { return IsFree() || ITEM_STATUS == ITEM_STATUS::COBWEBBED; }
  bool CanTap() const { return ITEM_STATUS != ITEM_STATUS::SEAL_CARTON; }

  // These two credit the charges earned since the stamp, and move it on. Time spent full is not banked.
  void SetCurrentItemCandrop(const ItemDataBase& idb);
  void SetCurrentSubTypeItemCandrop(const ItemDataBase& idb);

  // Rolls the next drop and moves the guarantee counters on.
  std::string GetItemCanDropID(const ItemDataBase& idb);
  // Rolls the next automatic drop, which may be "".
  std::string GetItemSubTypeCanDropID(const ItemDataBase& idb);
};

// Records have identity: the lists and the views share them.
using ItemPtr = std::shared_ptr<IngameItemData>;
using ItemList = std::vector<ItemPtr>;

inline ItemPtr NewItem(std::string id, Point point = {}) {
  return std::make_shared<IngameItemData>(std::move(id), point);
}

}  // namespace data
