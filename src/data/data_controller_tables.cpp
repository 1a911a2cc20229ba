// When each configuration table is read.
#include "data/data_controller.h"
#include "engine/services.h"

namespace data {

using engine::LogInfo;

// Each name is logged after its step has returned, so when a load stops halfway, the last name in
// the log is the step before the one that failed. Items, levels, recipes and max levels are not
// read here but at the first call of their accessors below.
void DataController::PrepareGameData() {
  const TableSource& source = *hooks.tables;
  LogInfo("PrepareGameData");
  tables_.tasks.Load(source.GetTaskData());
  LogInfo("ListGameTasks");
  tables_.bubbles.Load(source.GetDoubleBubbleConfig());
  LogInfo("DoubleBubbleConfig");
  tables_.milestones.Load(source.GetMilestonesData());
  LogInfo("MilestonesDatas");
  tables_.discoveries.Load(source.GetDiscoveryList());
  LogInfo("DiscoveryList");
  tables_.discoveryRewards.Load(source.GetDiscoveryRewards());
  LogInfo("DiscoveryRewards");
  // The daily hooks run last, when the five tables above are already filled.
  hooks.prepareDailyTasks();
  LogInfo("DailyTasksManager.Instance.PrepareGameData");
  hooks.prepareDailyMissions();
  LogInfo("DailyMissionsController.Instance.PrepareGameData");
}

const IndexedTable<ItemDataBase, std::string_view>& DataController::Items() {
  if (!tables_.items.Loaded()) tables_.items.Load(hooks.tables->GetItemData());
  return tables_.items;
}

const IndexedTable<PlayerLevelData, int>& DataController::Levels() {
  if (!tables_.levels.Loaded()) tables_.levels.Load(hooks.tables->GetLevelData());
  return tables_.levels;
}

const IndexedTable<ItemType8Config, std::string_view>& DataController::Recipes() {
  // This asks for rows, not for Loaded(), so a recipe table that came out empty is read again at
  // each call.
  if (tables_.recipes.All().empty()) tables_.recipes.Load(hooks.tables->GetItemType8Config());
  return tables_.recipes;
}

const IndexedTable<KeyValueMaxLevel, int>& DataController::MaxLevels() {
  if (!tables_.maxLevels.Loaded()) tables_.maxLevels.Load(hooks.tables->GetInfoMaxLevel());
  return tables_.maxLevels;
}

// Looks links up backwards, from value to key: an entry with key 7 and value 3 adds 7 when asked
// for 3, and nothing when asked for 7. No match gives an empty list.
std::vector<int> DataController::GetListLinkedItemTypeID(int ItemTypeID) const {
  std::vector<int> linked;
  for (const KeyValue& link : DoubleBubbleConfig().LinkedItemTypeID) {
    if (link.GetValueToInt() == ItemTypeID) linked.push_back(link.GetKeyToInt());
  }
  return linked;
}

}  // namespace data
