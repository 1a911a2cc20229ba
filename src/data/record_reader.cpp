#include "data/record_reader.h"

#include <cmath>
#include <set>

#include "data/game_tables.h"
#include "engine/random.h"

namespace data {

GameData ReadRecord(std::string_view json) {
  GameData record = FromJson<GameData>(json);
  for (const KeyValues* counts :
       {&record.CurrentUnlockItemLevel, &record.ListDailyMission, &record.ListIAP, &record.ListIAPDaily}) {
    RequireAmounts(*counts);
  }
  for (const KeyValue& stamp : record.ListTimeStamp) Require(std::isfinite(stamp.GetValueToDouble()), "a bad stamp");
  for (const ItemList* items :
       {&record.IIDOnBoard, &record.IIDOnBoard1, &record.IIDInInventory, &record.ListItemInQueue}) {
    for (const ItemPtr& item : *items) RequireAmounts(item->DropItemPoint);
  }
  KeepInstanceIdsApart(record);
  return record;
}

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
