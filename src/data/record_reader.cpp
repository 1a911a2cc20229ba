/*
 * Reads a saved game in three steps: parse the JSON, refuse values that play could not handle,
 * then repair repeated instance ids. The checks throw at the first bad value, so a caller gets
 * either a complete record or none. Only the repeated ids are mended instead of refused.
 */
#include "data/record_reader.h"

#include <cmath>
#include <set>

#include "data/game_tables.h"
#include "engine/random.h"

namespace data {
namespace {

// Both ends belong to the range.
bool IsWithin(int value, int lowest, int highest) { return value >= lowest && value <= highest; }

// A status or a stage that the game never writes, so no view has a picture or a rule for it.
void RequireKnownStates(const IngameItemData& item) {
  // The JSON reader casts any whole number to the enumeration, so the range has to be tested here.
  Require(IsWithin(static_cast<int>(item.ITEM_STATUS), static_cast<int>(ITEM_STATUS::NONE),
                   static_cast<int>(ITEM_STATUS::SEAL_TO_NONE)),
          "an item of no known status");
  Require(IsWithin(item.UnlockStart, IngameItemData::kClosed, IngameItemData::kOpen), "an item of no known stage");
}

}  // namespace

GameData ReadRecord(std::string_view json) {
  GameData record = FromJson<GameData>(json);
  for (const KeyValues* counts :
       {&record.CurrentUnlockItemLevel, &record.ListDailyMission, &record.ListIAP, &record.ListIAPDaily}) {
    RequireAmounts(*counts);
  }
  // A stamp that converts but is not finite is refused too.
  for (const KeyValue& stamp : record.ListTimeStamp) Require(std::isfinite(stamp.GetValueToDouble()), "a bad stamp");
  for (const ItemList* items :
       {&record.IIDOnBoard, &record.IIDOnBoard1, &record.IIDInInventory, &record.ListItemInQueue}) {
    // The pointers are not null: the reader makes an item for each element and throws when the
    // element is not an object.
    for (const ItemPtr& item : *items) {
      RequireAmounts(item->DropItemPoint);
      RequireKnownStates(*item);
    }
  }
  for (const Collectible& balance : record.collectibles) Require(balance.amount >= 0, "a balance below nothing");
  for (const DecorationState& piece : record.decorationStates) {
    for (const int skin : piece.skins) {
      Require(IsWithin(skin, DecorationState::kNotOwned, DecorationState::kApplied), "a skin of no known state");
    }
  }
  // Level 0 is left to the validity check, which reports it.
  Require(IsWithin(record.Level, 0, GameData::kLastLevel), "a level outside the campaign");
  KeepInstanceIdsApart(record);
  return record;
}

// The order of the lists decides who keeps an id: the item met first does, and later ones get a
// fresh Guid. An item on the board therefore wins over one in the inventory or the queue.
void KeepInstanceIdsApart(GameData& record) {
  std::set<std::string> instances;
  for (const ItemList* items :
       {&record.IIDOnBoard, &record.IIDOnBoard1, &record.IIDInInventory, &record.ListItemInQueue}) {
    for (const ItemPtr& item : *items) {
      if (!instances.insert(item->InstanceID).second) item->InstanceID = engine::Random().Guid();
    }
  }
}

}  // namespace data
