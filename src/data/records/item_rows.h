// The configuration rows that describe items: what they merge into, drop, hold and cost.
#pragma once

#include <optional>

#include "data/records/key_value.h"

namespace data {

// How an item behaves: the middle number of its id.
namespace item_type {
inline constexpr int kPlain = 1;
inline constexpr int kGenerator = 2;
inline constexpr int kOneShot = 3;
inline constexpr int kConsumable = 4;
inline constexpr int kCobwebOneShot = 5;
inline constexpr int kChest = 6;
inline constexpr int kFreeOneShot = 7;
inline constexpr int kContainer = 8;
inline constexpr int kOven = 9;
inline constexpr int kPortal = 10;
}  // namespace item_type

// The families with a meaning of their own: the first number of an id.
namespace family {
inline constexpr int kEnergy = 202;
inline constexpr int kCoins = 204;
inline constexpr int kGems = 206;
inline constexpr int kTimeSkip = 209;
inline constexpr int kUnlimitedEnergy = 210;
inline constexpr int kInventorySlot = 211;
}  // namespace family

// As a DropItemLastID: the spent item vanishes.
inline constexpr std::string_view kRemoveItemId = "999_999_999";
// What the weights of a drop list add up to.
inline constexpr int kTotalDropWeight = 100;
// As a BoardConfig.
inline constexpr int kBothBoards = -1;

// The three numbers of an item id such as "209_4_1".
struct ItemIdParts {
  int family = 0, type = 0, level = 0;

  // Throws std::invalid_argument for a text of another shape.
  static ItemIdParts Of(std::string_view id);
};

struct DoubleBubbleConfig {
  int UnlockLevelID = 0;
  std::vector<std::string> NoneDropBubble;
  // These three are indexed by item type less one.
  std::vector<int> BasePercent, PerLevel, Max;
  int Change209_4_1_Percent = 0;
  int LuckyGiftPercent = 0;
  int MainTaskRequiredPercent = 0;
  int MainTaskRequiredItemTypeIDPercent = 0;
  int AdjustStepConfig = 0;
  std::vector<int> GemBonus, GemBonusMax;
  int MaxDoubleBubble = 0;
  KeyValues LinkedItemTypeID;  // a family, to the family it is linked to
  std::vector<int> ItemPackMilestone;
  JSON_FIELDS(UnlockLevelID, NoneDropBubble, BasePercent, PerLevel, Max, Change209_4_1_Percent, LuckyGiftPercent,
              MainTaskRequiredPercent, MainTaskRequiredItemTypeIDPercent, AdjustStepConfig, GemBonus, GemBonusMax,
              MaxDoubleBubble, LinkedItemTypeID, ItemPackMilestone)
};

struct ItemDataBase {
  std::string ID;
  int ItemType = 0;
  int ItemLevel = 0;
  int ItemTypeID = 0;  // the family
  int Rarity = 0;
  int Cost = 0;
  std::string MergeID;
  std::string IconID;
  int SellPrice = 0;

  // The automatic drop, which an item has when SubType is 1.
  int SubType = 0;
  KeyValues SubTypeDrop, SubTypeDropPoint;
  int MaxStackSubType = 0;
  int DropPerStackSubType = 0;
  int SubTypeRecharge = 0;

  // The drop on a tap: ids to weights in percent, and the same ids to guarantee counters.
  KeyValues DropItem, DropItemPoint;
  int NumberDropPerStack = 0;
  int MaxStack = 0;
  int StackRecharge = 0;  // seconds
  int SpeedUpCost = 0;
  std::string DropItemLastID;  // what a spent item turns into; "" leaves it as it is
  int BoardConfig = 0;
  JSON_FIELDS(ID, ItemType, ItemLevel, ItemTypeID, Rarity, Cost, MergeID, IconID, SellPrice, SubType, SubTypeDrop,
              SubTypeDropPoint, MaxStackSubType, DropPerStackSubType, SubTypeRecharge, DropItem, DropItemPoint,
              NumberDropPerStack, MaxStack, StackRecharge, SpeedUpCost, DropItemLastID, BoardConfig)

  bool Merges() const { return !MergeID.empty() && MergeID != "0"; }
  int MaxItemCanDrop() const;
  int MaxSubTypeCanDrop() const;
  bool CanDropItem() const;
  int GetDropDoubleBubblePercent(bool isTaskConditionContainItem) const;
};

// What the chain panel says about a family, whose id is the Key.
struct KeyValueMaxLevel : KeyValue {
  std::string Source;
  int LevelThreshold = 0;
  JSON_FIELDS(Key, Value, Source, LevelThreshold)
};

// The scripted first drops of a generator family.
struct InitItemIDs {
  std::string ItemIDRoots;  // family and type, such as "1_2"
  std::vector<std::string> DropIDs;
  JSON_FIELDS(ItemIDRoots, DropIDs)
};

struct ItemType8Receipt {
  std::string Target;
  std::vector<std::string> Source;
  std::string Final;
  JSON_FIELDS(Target, Source, Final)
};

// The recipes of a container.
struct ItemType8Config {
  std::string ItemID;
  std::vector<std::string> Slot1;
  std::string Slot1Icon;
  std::vector<ItemType8Receipt> Receipts;
  JSON_FIELDS(ItemID, Slot1, Slot1Icon, Receipts)

  int GetSlotCount() const { return static_cast<int>(Slot1.size()); }
};

struct ShopItemConfig {
  std::string ID;
  KeyValues Cost;  // currency to amount
  int Ads = 0;
  int Type_ID = 0;
  int LevelThreshold = 0;
  int Limit = 0;
  JSON_FIELDS(ID, Cost, Ads, Type_ID, LevelThreshold, Limit)

  std::optional<KeyValue> GetCost(std::string_view costType) const;
};

}  // namespace data
