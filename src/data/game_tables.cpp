/*
 * Binds each configuration table to its name, the field it is looked up by and, for most of them,
 * a check that throws on unusable rows. The checks convert texts to numbers and drop the result,
 * so a bad number shows up with the table and not later in play. The constructor at the end joins
 * these parts, and RequireAmounts is shared with the reader of saved games.
 */
#include "data/game_tables.h"

#include <algorithm>

namespace data {
namespace {

// Called only for the conversion's throw. The parameter is generic because both plain key-value
// lists and the rows of maxLevels pass through it.
void RequireNumberKeys(const auto& list) {
  for (const KeyValue& entry : list) entry.GetKeyToInt();
}

template <class Row>
void CheckRewards(const std::vector<Row>& rows) {
  for (const Row& row : rows) RequireAmounts(row.Rewards);
}

void CheckItems(const std::vector<ItemDataBase>& rows) {
  Require(!rows.empty(), "it has no items");
  for (const ItemDataBase& row : rows) {
    // The parts are not kept; taking the ID apart is the test.
    ItemIdParts::Of(row.ID);
    for (const KeyValues* list : {&row.DropItem, &row.DropItemPoint, &row.SubTypeDrop, &row.SubTypeDropPoint}) {
      RequireAmounts(*list);
    }
  }
}

void CheckTasks(const std::vector<GameTask>& rows) {
  Require(!rows.empty(), "it has no tasks");
  CheckRewards(rows);
  for (const GameTask& row : rows) {
    Require(!row.TaskID.empty(), "a task has no id");
    for (const KeyValue& need : row.UnlockRequirements) {
      // Only a level requirement must hold a number. A task requirement holds a task id, which is
      // compared as text.
      if (need.GetKeyToInt() == GameTask::kNeedsLevel) need.GetValueToInt();
    }
    RequireAmounts(row.CompleteCondition);
  }
}

void CheckLevels(const std::vector<PlayerLevelData>& rows) {
  // A new record starts at level 1, so that row has to exist.
  Require(std::ranges::count(rows, 1, &PlayerLevelData::Level) > 0, "it has no level 1");
  CheckRewards(rows);
}

void CheckMaxLevels(const std::vector<KeyValueMaxLevel>& rows) { RequireNumberKeys(rows); }

void CheckBubbles(const DoubleBubbleConfig& config) {
  // These are minimum lengths: three entries are refused, while five pass.
  Require(config.BasePercent.size() >= 4, "BasePercent needs four entries");
  Require(config.PerLevel.size() >= 2 && config.Max.size() >= 2, "PerLevel and Max need two entries");
  Require(config.ItemPackMilestone.size() >= 5, "ItemPackMilestone needs five entries");
  // GetListLinkedItemTypeID converts both the key and the value of a link, so both are tested.
  RequireNumberKeys(config.LinkedItemTypeID);
  RequireAmounts(config.LinkedItemTypeID);
}

// An empty layout passes here, as it may for firstBoard1; firstBoard goes through
// CheckFirstLayout, which refuses it.
void CheckLayout(const std::vector<IngameItemData>& items) {
  for (const IngameItemData& item : items) {
    ItemIdParts::Of(item.ID);
    Require(item.Point.OnBoard(), "an item lies off the board");
  }
}

// A record with nothing on this layout is not valid.
void CheckFirstLayout(const std::vector<IngameItemData>& items) {
  Require(!items.empty(), "it has no items");
  CheckLayout(items);
}

}  // namespace

// Discoveries are bare texts, so each row is its own key. A table given no check here, such as
// recipes, gets no test of its contents from this file.
GameTables::GameTables()
    : items("Item_Data", &ItemDataBase::ID, CheckItems),
      tasks("task_data", &GameTask::TaskID, CheckTasks),
      levels("Level_Data", &PlayerLevelData::Level, CheckLevels),
      milestones("Milestones_Data", &MilestonesData::ID, CheckRewards),
      discoveries("DiscoveryList", std::identity()),
      discoveryRewards("DiscoveryRewards", &DiscoveryReward::Level, CheckRewards),
      maxLevels("Info_Max_Level", &KeyValueMaxLevel::GetKeyToInt, CheckMaxLevels),
      recipes("Item_Type_8_Data", &ItemType8Config::ItemID),
      bubbles("Double_Bubble_Config", CheckBubbles),
      firstBalances("collectible_data"),
      firstBoard("First_Board_Data", CheckFirstLayout),
      firstBoard1("First_Board_Data1", CheckLayout),
      firstDrops("First_Drops_Data") {}

void RequireAmounts(const KeyValues& list) {
  for (const KeyValue& entry : list) entry.GetValueToInt();
}

}  // namespace data
