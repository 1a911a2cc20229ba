// The tables that the data hub keeps, each with the check that an edition must pass before the game relies on it.
#pragma once

#include "data/records/game_data.h"
#include "data/records/progress_rows.h"
#include "data/table.h"

namespace data {

struct GameTables {
  // Throws, naming the file, when a built-in table is broken.
  GameTables();

  IndexedTable<ItemDataBase, std::string_view> items;
  IndexedTable<GameTask, std::string_view> tasks;
  IndexedTable<PlayerLevelData, int> levels;
  IndexedTable<MilestonesData, int> milestones;
  IndexedTable<std::string, std::string_view> discoveries;
  IndexedTable<DiscoveryReward, int> discoveryRewards;
  IndexedTable<KeyValueMaxLevel, int> maxLevels;
  IndexedTable<ItemType8Config, std::string_view> recipes;
  Table<DoubleBubbleConfig> bubbles;

  // What a new game starts with.
  Table<Collectibles> firstBalances;
  Table<std::vector<IngameItemData>> firstBoard, firstBoard1;
  Table<std::vector<InitItemIDs>> firstDrops;
};

// For a table's check: throws unless every value of the list is a whole number.
void RequireAmounts(const KeyValues& list);

}  // namespace data
