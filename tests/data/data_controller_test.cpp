/*
 * Checks the hub that owns the player's record and the game's tables: balances, energy, cloud
 * copies, tasks, inventory, discoveries and boards. HubRig starts a hub, in some tests with remote
 * tables that take the place of the built-in ones. The tests change the record through the hub or
 * directly in gameData, let time pass with Wait, and read the record or count raised hooks. Many
 * results depend on order, since tasks open one after another and items are matched by place.
 */
#include <climits>
#include <set>

#include "support/hub_rig.h"

namespace data {
namespace {

using test::HubRig;
using testing::ElementsAre;
using testing::IsEmpty;

// How often a hook has been raised.
struct Count : engine::Tracked {
  explicit Count(DataHooks::Hook& hook) {
    hook.Connect(*this, [this] { ++times; });
  }
  int times = 0;
};

ItemPtr ItemIn(ITEM_STATUS status, std::string id) {
  ItemPtr item = NewItem(std::move(id));
  item->ITEM_STATUS = status;
  return item;
}

TEST(Balances, SaturateAndAppearOnFirstUse) {
  HubRig rig;
  // Without any entry a balance reads as 0, and adding to it creates the entry.
  rig.hub.gameData.collectibles.clear();
  EXPECT_EQ(rig.hub.Gold(), 0);
  rig.hub.AddGold(INT_MAX);
  rig.hub.AddGold(INT_MAX);
  rig.hub.SetEnergy(INT_MIN);
  // One below the smallest int must stay there, not wrap round to a large balance.
  rig.hub.AddEnergy(-1, false);
  EXPECT_EQ(std::pair(rig.hub.Gold(), rig.hub.Energy()), std::pair(INT_MAX, INT_MIN));
}

TEST(Energy, RegeneratesFromTheMomentItFallsFromFull) {
  HubRig rig;
  const Count spent(rig.hub.hooks.energySpent);
  // A reference to the field itself, so the checks below see what the hub writes.
  double& stamp = rig.hub.gameData.EnergyTimeStamp = 0;
  rig.hub.SetEnergy(101);
  // From 101 to 100 the energy is still full, so no regeneration starts. The next loss, to 95,
  // sets the stamp.
  rig.hub.AddEnergy(-1, true);
  EXPECT_EQ(stamp, 0);
  rig.hub.AddEnergy(-5, true);
  const double start = core::ToolHelper::ConvertToUnixTimeNow();
  EXPECT_EQ(stamp, start);

  EXPECT_FALSE(rig.hub.RegenerateEnergy(start + 119.9));
  EXPECT_TRUE(rig.hub.RegenerateEnergy(start + 250));
  // One point comes back per 120 seconds, so 250 seconds give 2. The stamp moves to the moment of
  // the call, and the 10 seconds left over are not carried on.
  EXPECT_EQ(std::pair(rig.hub.Energy(), stamp), std::pair(97, start + 250));
  rig.hub.RegenerateEnergy(start + 1e6);
  // A million seconds would give thousands of points; the gain stops at 100.
  EXPECT_EQ(rig.hub.Energy(), 100);
  EXPECT_EQ(spent.times, 2);
}

TEST(Energy, UnlimitedGrantsAddUpAndThenEnd) {
  HubRig rig;
  const Count ended(rig.hub.hooks.unlimitedEnergyEnded);
  rig.hub.ActiveInfinityEnergy(10);
  rig.Wait(5);
  // Five of the first ten seconds are left, so the grant now ends 20 seconds after its start: it
  // is active at 19 and over at 23.
  rig.hub.ActiveInfinityEnergy(10);
  rig.Wait(14);
  EXPECT_TRUE(rig.hub.IsInfinityEnergy);
  rig.Wait(4);
  EXPECT_FALSE(rig.hub.IsInfinityEnergy);
  EXPECT_EQ(std::pair(ended.times, rig.hub.InfinityEnergyDuration()), std::pair(1, kIdle));

  rig.hub.ActiveInfinityEnergy(600);
  rig.Wait(2);
  rig.hub.ResetData();
  EXPECT_FALSE(rig.hub.IsInfinityEnergy) << "a new game must not inherit it";
}

TEST(CloudCopy, IsPostedAtMostOnceInFifteenSeconds) {
  HubRig rig;
  const Count posts(rig.hub.hooks.postCloudCopy);
  rig.Wait(20);
  rig.hub.SaveData(true);
  rig.hub.SaveData(false);
  rig.Wait(5);
  // This request falls inside the fifteen seconds. It is held back, not dropped: the count is
  // still 1 ten seconds later and 2 after the longer wait.
  rig.hub.SaveData(true);
  rig.Wait(10);
  EXPECT_EQ(posts.times, 1);
  rig.Wait(40);
  EXPECT_EQ(posts.times, 2);

  // A clock set back does not hold the next copy until it has caught up.
  rig.MoveClock(-core::kSecondsPerHour);
  rig.hub.SaveData(true);
  rig.Wait(20);
  EXPECT_EQ(posts.times, 3);
}

TEST(TimeStamps, KeepTheMomentOfTheFirstAsking) {
  HubRig rig;
  const double first = rig.hub.GetTimeStamp("offer");
  rig.Wait(3);
  // The stamp comes through a load without an explicit save in this test.
  rig.hub.LoadData(false);
  EXPECT_EQ(rig.hub.GetTimeStamp("offer"), first);
  EXPECT_GT(rig.hub.GetTimeStamp("another"), first);
}

// Task ghost is named by level 2 but has no row, and first has two. In a requirement, key 2 asks
// for a player level and key 1 for a finished task, so late waits for level 2, gated for late, and
// after for first.
const HubRig::Tables kTwoLevels{
    {"Level_Data", R"([{"Level": 1, "TaskRequire": ["late", "gated"]},
                       {"Level": 2, "TaskRequire": ["first", "ghost", "pair", "after"]}])"},
    {"task_data", R"([{"TaskID": "late", "TaskType": 4, "UnlockRequirements": [{"Key": "2", "Value": "2"}]},
                      {"TaskID": "gated", "TaskType": 5, "UnlockRequirements": [{"Key": "1", "Value": "late"}]},
                      {"TaskID": "first"}, {"TaskID": "first", "TaskType": 9},
                      {"TaskID": "pair", "CompleteCondition": [{"Key": "2_1_5", "Value": "2"}]},
                      {"TaskID": "after", "UnlockRequirements": [{"Key": "1", "Value": "first"}]}])"}};

TEST(MainTasks, OpenInTurnAndTheOrderBarFollows) {
  HubRig rig(kTwoLevels);
  DataController& hub = rig.hub;
  const Count rebuilds(hub.hooks.rebuildOrderBar);
  hub.gameData.CurrentTasks.clear();
  hub.SetLevel(2);
  hub.ReSetListGameCurrentTasks();
  hub.ReCheckGameTask();
  // ghost is passed over for want of a row, and after stays shut until first is done.
  EXPECT_THAT(hub.gameData.CurrentTasks, ElementsAre("first", "pair"));
  EXPECT_EQ(hub.GetCurrentTaskData("first")->TaskType, 0) << "the first of two rows wins";

  hub.OnFinishTask(*hub.GetCurrentTaskData("first"));
  hub.ReCheckGameTask();
  EXPECT_THAT(hub.gameData.CurrentTasks, ElementsAre("pair", "after"));
  // One of the level's four names is done; ghost counts in the total although it can never open.
  EXPECT_EQ(hub.GetTaskLevelProgress(), 0.25f);
  // The order bar is not rebuilt inside the check but a moment later, so that both rebuilds show
  // up only after the wait.
  EXPECT_EQ(rebuilds.times, 0);
  rig.Wait(0.2);
  EXPECT_EQ(rebuilds.times, 2);
}

TEST(MainTasks, CompleteWithFreeItemsOfBothLayoutsAndOnceTheirGateIsOpen) {
  HubRig rig(kTwoLevels);
  DataController& hub = rig.hub;
  EXPECT_FALSE(hub.IsCompleteTask("late"));
  hub.SetLevel(2);
  hub.ReCheckGameTask();
  // late asks for no items, so its gate alone decides. Once finished, it no longer counts as ready
  // to complete.
  EXPECT_TRUE(hub.IsCompleteTask("late"));
  EXPECT_FALSE(hub.IsCompleteTask("gated"));
  hub.OnFinishTask(*hub.GetGameTaskData("late"));
  EXPECT_FALSE(hub.IsCompleteTask("late"));
  EXPECT_TRUE(hub.IsCompleteTask("gated"));

  const ItemPtr free = NewItem("2_1_5"), bubble = ItemIn(ITEM_STATUS::DOUBLE_BUBBLE, "2_1_5");
  hub.gameData.IIDOnBoard = {bubble};
  hub.gameData.IIDOnBoard1 = {free};
  // The task needs two of the item, one lies on each layout, and the one in a bubble does not
  // count. For the same reason the random pick can only be the free one.
  EXPECT_FALSE(hub.IsCompleteTask("pair"));
  EXPECT_EQ(hub.GetRandomIngameItemData("2_1_5"), free);
  bubble->ITEM_STATUS = ITEM_STATUS::NONE;
  EXPECT_TRUE(hub.IsCompleteTask("pair"));
  hub.RemoveIngameItemData(free);
  EXPECT_THAT(hub.GetAllItemsByItemID({"2_1_5"}), ElementsAre(bubble));
}

TEST(Inventory, SortsByExchangeWhichTurnsEqualItemsRound) {
  HubRig rig;
  const ItemPtr p = NewItem("3_1_1"), q = NewItem("3_1_1"), r = NewItem("2_1_7");
  for (const ItemPtr& item : {p, q, r}) rig.hub.AddItemInventory(item);
  // Sorting swaps the first entry that is too large with r, so p lands behind its equal q. Three
  // items also fill the inventory of a new game.
  EXPECT_THAT(rig.hub.gameData.IIDInInventory, ElementsAre(r, q, p));
  EXPECT_FALSE(rig.hub.CanPutItemInInventory());
}

TEST(Discoveries, PayOnceAndOnlyForListedItems) {
  HubRig rig;
  EXPECT_FALSE(rig.hub.CheckGetReward("2_1_1", 1));
  // An item outside the list is not even noted as discovered.
  EXPECT_THAT(rig.hub.gameData.ListDiscoveryID, IsEmpty());
  EXPECT_TRUE(rig.hub.CheckGetReward(rig.hub.DiscoveryList().front(), 1));
  EXPECT_FALSE(rig.hub.CheckGetReward(rig.hub.DiscoveryList().front(), 1));
}

TEST(Boards, EveryItemLaidFromATableHasAnIdOfItsOwn) {
  // The second layout's remote edition reuses an id of the first layout's built-in one, and one of its own.
  static constexpr std::string_view kTaken = "00000000000000000000000000000100";
  HubRig rig({{"First_Board_Data1", fmt::format(R"([{{"ID": "2_1_1", "InstanceID": "{0}"}},
                                                  {{"ID": "2_1_2", "InstanceID": "x", "Point": {{"X": 1}}}},
                                                  {{"ID": "2_1_3", "InstanceID": "x", "Point": {{"X": 2}}}}])",
                                                kTaken)}});
  const auto idsAreApart = [&rig] {
    std::set<std::string> ids;
    for (const ItemList* layout : {&rig.hub.gameData.IIDOnBoard, &rig.hub.gameData.IIDOnBoard1}) {
      for (const ItemPtr& item : *layout) {
        if (!ids.insert(item->InstanceID).second) return false;
      }
    }
    // Besides being distinct, the ids must still include the two disputed ones: one holder keeps
    // each and the others get new ones.
    return ids.contains(std::string(kTaken)) && ids.contains("x");
  };
  EXPECT_TRUE(idsAreApart());

  // An emptied second layout is laid again at the next load.
  rig.hub.gameData.IIDOnBoard1.clear();
  rig.hub.SaveData(false);
  rig.hub.LoadData(false);
  EXPECT_EQ(rig.hub.gameData.IIDOnBoard1.size(), 3u);
  EXPECT_TRUE(idsAreApart());
}

TEST(Tables, AnUnusableRemoteTableGivesWayToTheBuiltInOne) {
  // Four ways to be unusable: cut-off JSON, levels without level 1, too few percentages, and a
  // weight that is no number. Each lookup below finds what the built-in table has.
  HubRig rig({{"task_data", "[{"},
              {"Level_Data", R"([{"Level": 2}])"},
              {"Double_Bubble_Config", R"({"BasePercent": [1]})"},
              {"Item_Data", R"([{"ID": "1_2_4", "DropItem": [{"Key": "2_1_1", "Value": "lots"}]}])"}});
  EXPECT_TRUE(rig.hub.GetGameTaskData("0_1_1") && rig.hub.GetPlayerLevelData(1) && rig.hub.GetItemDataBase("2_1_1"));
  EXPECT_GE(rig.hub.DoubleBubbleConfig().BasePercent.size(), 4u);
  for (const char* key : {"task_data", "Level_Data", "Double_Bubble_Config", "Item_Data"}) {
    EXPECT_TRUE(rig.Logged(fmt::format("The remote table {} is unusable", key))) << key;
  }
}

TEST(Tables, ATextReadAgainKeepsItsEdition) {
  // An empty remote recipe table is asked for again at every lookup.
  HubRig rig({{"Item_Type_8_Data", "[]"}});
  EXPECT_FALSE(rig.hub.GetType8Config("74_8_1"));
  Table<std::vector<ItemType8Config>> table("Item_Type_8_Data");
  const auto* empty = &table.Load("[]");
  // The same text gives the same object, so rows handed out earlier stay valid; a changed text
  // gives another one.
  EXPECT_EQ(&table.Load("[]"), empty);
  EXPECT_NE(&table.Load(R"([{"ItemID": "74_8_1"}])"), empty);
}

TEST(Tables, RowsOutliveASecondLoad) {
  HubRig rig(kTwoLevels);
  const GameTask* held = rig.hub.GetGameTaskData("pair");
  rig.hub.LoadData(false);
  EXPECT_EQ(held->CompleteCondition.at(0).Key, "2_1_5");
  // The second load replaces the rows and does not append them: 6, not 12. Both rows named first
  // are counted.
  EXPECT_EQ(rig.hub.ListGameTasks().size(), 6u);
}

}  // namespace
}  // namespace data
