// Checks the shipped tables themselves, without the help of the tool that derived them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "board/rules/prices.h"
#include "platform/desktop/desktop.h"

namespace {

using nlohmann::json;
using Rows = std::map<std::string, json>;

// From this level on, orders may belong to a board other than 0, and the items of the second board
// count as given.
constexpr int kPortalLevel = 92;

// A missing file reads as empty input, which the parser rejects by throwing, so a wrong name
// cannot pass as a table without rows.
json Asset(const std::string& name) { return json::parse(std::ifstream(platform::desktop::FindAssetFolder() / name)); }
json Table(const std::string& key) { return Asset("tables/" + key + ".json"); }

// Rows that share a value of the field overwrite one another and the last one stays, so the field
// should be unique where every row matters.
Rows RowsBy(const std::string& field, const std::string& key) {
  Rows rows;
  for (const json& row : Table(key)) rows[row.at(field)] = row;
  return rows;
}

// What a player who loses nothing can make. Appliances are counted one by one; whatever they drop is plentiful.
class Pantry {
 public:
  // Every second copy of an appliance merges into the next level, which is received in turn: four
  // copies make two of the next and one of the level after. The count is of all copies ever
  // received and is not lowered by a merge. An id without a row throws.
  void Receive(const std::string& id) {
    const json& item = items_.at(id);
    if (item["ItemType"] == 2 && ++generators_[id] % 2 == 0 && item["MergeID"] != "0") Receive(item["MergeID"]);
    if (item["ItemType"] == 2) MakeDropsOf(item);
    if (item["ItemType"] != 8) return;
    const json& recipe = recipes_.at(id)["Receipts"][0];
    // The recipe is judged once, on arrival: its source must be makeable by then for the target's
    // drops to count.
    if (CanMake(recipe["Source"][0])) MakeDropsOf(items_.at(recipe["Target"]));
  }

  bool CanMake(const std::string& id) const { return dishes_.contains(id); }
  int BoardOf(const std::string& id) const { return items_.at(id)["BoardConfig"]; }

 private:
  void MakeDropsOf(const json& source) {
    for (const json& drop : source["DropItem"]) {
      // Follows each drop up its merge chain until the id "0", so one drop makes every higher
      // level of its family available too.
      for (std::string id = drop["Key"]; id != "0"; id = items_.at(id)["MergeID"]) dishes_.insert(id);
    }
  }

  Rows items_ = RowsBy("ID", "Item_Data");
  Rows recipes_ = RowsBy("ItemID", "Item_Type_8_Data");
  std::map<std::string, int> generators_;
  // Grows and never shrinks, so what can be made at one level can be made at all later ones.
  std::set<std::string> dishes_;
};

void ExpectServable(const json& task, const Pantry& pantry, int level) {
  for (const json& wanted : task["CompleteCondition"]) {
    EXPECT_TRUE(pantry.CanMake(wanted["Key"])) << task["TaskID"] << " wants " << wanted["Key"] << " at " << level;
    // An order may ask only for dishes of its own board.
    EXPECT_EQ(pantry.BoardOf(wanted["Key"]), task["BoardConfig"]) << task["TaskID"];
  }
  EXPECT_TRUE(task["BoardConfig"] == 0 || level >= kPortalLevel) << task["TaskID"];
}

TEST(Campaign, EveryOrderCanBeServedWithWhatWasGivenByThen) {
  const Rows tasks = RowsBy("TaskID", "task_data");
  const json dailyOrders = Table("DailyTask");
  Pantry pantry;
  // Counted as given before the first level, since the orders of level 1 are checked before any
  // reward is received.
  pantry.Receive("1_2_4");
  int number = 0;
  for (const json& level : Table("Level_Data")) {
    // Levels must run from 1 without gaps, as the comparisons with number below rely on it.
    ASSERT_EQ(level["Level"], ++number);
    // The second board is received before the orders of its level are checked. Cells with any
    // status but 0 do not count as given.
    for (const json& cell : number == kPortalLevel ? Table("First_Board_Data1") : json::array()) {
      if (cell["ITEM_STATUS"] == 0) pantry.Receive(cell["ID"]);
    }
    for (const json& id : level["TaskRequire"]) ExpectServable(tasks.at(id), pantry, number);
    // Checking a daily order at the level that unlocks it is enough, because the pantry only
    // grows.
    for (const json& daily : dailyOrders) {
      if (daily["LevelUnlock"] == number) ExpectServable(daily["GameTask"], pantry, number);
    }
    // Rewards come last: they are earned by finishing the level and may not help to serve its own
    // orders.
    for (const json& reward : level["Rewards"]) pantry.Receive(reward["Key"]);
  }
  // Catches a table that was cut short, which the loop alone would accept.
  EXPECT_EQ(number, 168);
}

TEST(Campaign, NoSourceThatIsStillNeededCanBeSoldAndEveryDishCan) {
  namespace item_type = data::item_type;
  const Rows families = RowsBy("Key", "Info_Max_Level");
  const Rows items = RowsBy("ID", "Item_Data");
  // Asks the game's own rule, as if the best item of the family were levelsAhead above this one.
  // With 0 the item is itself the best.
  const auto disposalOf = [&](const std::string& id, int levelsAhead) {
    const auto row = data::FromJson<data::ItemDataBase>(items.at(id).dump());
    const auto family = data::FromJson<data::KeyValueMaxLevel>(families.at(std::to_string(row.ItemTypeID)).dump());
    return board::DisposalOf(row, &family, row.ItemLevel + levelsAhead);
  };
  for (const auto& [id, item] : items) {
    const int type = item["ItemType"];
    if (type == item_type::kGenerator || type >= item_type::kContainer) {
      EXPECT_EQ(disposalOf(id, 0), board::Disposal::kKeep) << id;
    }
    // A container comes back after its oven, which is a level above it.
    if (type == item_type::kContainer) EXPECT_EQ(disposalOf(id, 1), board::Disposal::kKeep) << id;
  }
  for (const json& task : Table("task_data")) {
    // Ordered dishes must stay sellable even as the best of their family, where a threshold might
    // otherwise keep them.
    for (const json& dish : task["CompleteCondition"]) EXPECT_EQ(disposalOf(dish["Key"], 0), board::Disposal::kSell);
  }
}

TEST(Campaign, TheIdsThatTheGameNamesExist) {
  const Rows items = RowsBy("ID", "Item_Data");
  // This list and the one below are kept by hand, so an id newly named in the code has to be added
  // to be checked.
  for (const char* id : {"1_1_2",   "1_2_4",   "4_2_4",   "23_6_1",  "27_4_1",  "107_6_1",  "201_7_1",
                         "202_4_5", "203_7_1", "204_4_1", "204_4_3", "205_7_1", "205_7_2",  "206_4_4",
                         "209_4_1", "209_4_5", "210_4_6", "211_4_1", "300_1_1", "901_10_1", "902_10_1"}) {
    EXPECT_TRUE(items.contains(id)) << id;
  }
  const Rows tasks = RowsBy("TaskID", "task_data");
  for (const char* id : {"0_1_1", "0_1_2", "0_1_3", "0_1_9", "0_1_12", "0_1_13", "0_2_1", "0_2_2", "0_3_1", "0_3_2",
                         "0_3_3", "0_3_4", "1_4_1"}) {
    EXPECT_TRUE(tasks.contains(id)) << id;
  }
}

TEST(Campaign, EveryItemAndMilestoneHasAPicture) {
  std::ostringstream sheets;
  for (const auto& file : std::filesystem::directory_iterator(platform::desktop::FindAssetFolder() / "art" / "items")) {
    sheets << std::ifstream(file.path()).rdbuf();
  }
  const std::string art = sheets.str();
  // The closing quote is part of the search, so that icon_1_1_2 is not satisfied by a longer name
  // that begins with it.
  const auto isDrawn = [&](const std::string& name) { return art.find("<symbol id=\"" + name + '"') != art.npos; };
  for (const auto& [id, item] : RowsBy("ID", "Item_Data")) EXPECT_TRUE(isDrawn("icon_" + id)) << id;
  for (const auto& [picture, milestone] : RowsBy("IconID", "Milestones_Data")) EXPECT_TRUE(isDrawn(picture)) << picture;
}

}  // namespace
