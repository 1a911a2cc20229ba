/*
 * Checks how daily orders are chosen, replaced and timed out, and what a new day resets. Most
 * tests give a bare hub a small catalogue of their own, set the live orders by hand, call the
 * manager and compare the ids that remain. Orders of one type form a chain of sets, and the main
 * tasks' needs decide which rows may appear. The last test plays the whole game and moves its
 * clock.
 */
#include "core/global_timer.h"
#include "restaurant/daily/daily_missions_controller.h"
#include "restaurant/daily/daily_tasks_manager.h"
#include "restaurant/progress_game.h"
#include "restaurant/restaurant_game.h"
#include "support/hub_rig.h"

namespace restaurant {
namespace {

using data::DailyGameTask;
using data::Hub;
using test::LiveOrderIds;
using testing::ElementsAre;
using testing::SizeIs;

constexpr int kLimit = 600;
// A new game's one main task wants a "2_1_2", so the eggs, family 2, are needed.
constexpr char kEgg[] = "2_1_5", kMilk[] = "3_1_3";

DailyGameTask Row(std::string id, int type, int set, std::string wants = kMilk, std::string pays = "Coin",
                  int level = 1) {
  return {{.TaskID = id, .CompleteCondition = {{wants, "1"}}, .Rewards = {{pays, "1"}}}, type, level, set, kLimit};
}

struct Catalogue : test::HubRig {
  explicit Catalogue(const std::vector<DailyGameTask>& rows) : HubRig({{"DailyTask", data::ToJson(rows)}}) {
    orders.PrepareGameData();
  }
  // Makes the given orders live as if they had started `age` seconds ago, without asking whether
  // the catalogue has them.
  void SetLive(const std::vector<std::string>& ids, double age = 0) {
    live.clear();
    for (const auto& id : ids)
      live.push_back(std::make_shared<data::KeyValue>(data::KeyValue{id, data::NumberText(core::TimerNow() - age)}));
  }

  DailyTasksManager& orders = hub.Owner().Add<DailyTasksManager>();
  // Refers to the list in the game's own record, so a test's changes are what the manager sees.
  std::vector<LiveOrder>& live = hub.gameData.ListCurrentDailyTasks;
};

TEST(DailyOrdersTest, NewOrdersAvoidWhatMainTasksNeedAndPreferToPayInIt) {
  // Of type 2, "helpful" wins over "plain" by paying in a needed item, and over "later" by coming
  // first. "eggs" asks for the needed family, "set2" is not in the first set and "locked" wants a
  // higher level, so those three stay out.
  Catalogue game({Row("plain", 2, 1), Row("helpful", 2, 1, kMilk, "2_1_2"), Row("later", 2, 1, kMilk, "2_1_2"),
                  Row("eggs", 1, 1, kEgg), Row("unknown", 3, 1, "nonsense"), Row("set2", 3, 2),
                  Row("locked", 4, 1, kMilk, "Coin", 2)});
  for (int draw = 0; draw < 10; ++draw) {
    game.orders.ResetDailyTask();
    EXPECT_THAT(LiveOrderIds(), ElementsAre("helpful", "unknown"));
  }
  // With the wanted item on the board the eggs are no longer needed, so an order may ask for them.
  Hub().gameData.IIDOnBoard1.push_back(data::NewItem("2_1_2"));
  game.orders.CheckNewDailyUnlock();
  EXPECT_THAT(LiveOrderIds(), ElementsAre("helpful", "unknown", "eggs"));
  EXPECT_TRUE(game.orders.DailyTaskConditionContainItem(kEgg));
}

TEST(DailyOrdersTest, AnOrderIsReplacedInPlaceFromTheNeighbouringSet) {
  Catalogue game({Row("1", 1, 1), Row("2", 1, 2, kMilk, "Coin", 99), Row("3eggs", 1, 3, kEgg), Row("11", 1, 11),
                  Row("12plain", 1, 12), Row("12", 1, 12, kMilk, kEgg), Row("other", 2, 1)});
  // Serving an order moves it up a set and missing it moves it down, though 1 stays at 1 and 12 at
  // 12. Level 99 does not keep "2" out here. From 2 upwards there are just the needed eggs, so
  // that order is dropped.
  const struct {
    const char* from;
    bool served;
    std::vector<std::string> to;
  } cases[] = {{"1", true, {"2", "other"}},   {"2", false, {"1", "other"}},  {"1", false, {"1", "other"}},
               {"11", true, {"12", "other"}}, {"12", true, {"12", "other"}}, {"2", true, {"other"}}};
  for (const auto& c : cases) {
    game.SetLive({c.from, "other"}, 100);
    game.orders.ResetDailyTask1Type(game.live[0], c.served);
    EXPECT_EQ(LiveOrderIds(), c.to) << c.from;
    // A replacement starts now. When the order was dropped, the first one left is "other", which
    // keeps its start of 100 seconds ago.
    EXPECT_EQ(StartOf(*game.live[0]), core::TimerNow() - (c.to.size() == 2 ? 0 : 100));
  }
}

TEST(DailyOrdersTest, TimingOutSkipsNobodyAndDropsOrdersThatLeftTheCatalogue) {
  Catalogue game({Row("deadEnd", 1, 5), Row("a1", 2, 1), Row("a2", 2, 2)});
  // One second short of the limit nothing times out, but "gone" has no row in the catalogue and is
  // dropped.
  game.SetLive({"deadEnd", "a2", "gone"}, kLimit - 1);
  game.orders.CheckDailyTaskTimeOut();
  EXPECT_THAT(LiveOrderIds(), ElementsAre("deadEnd", "a2"));
  game.SetLive({"deadEnd", "a2"}, kLimit);
  game.orders.CheckDailyTaskTimeOut();
  // "deadEnd" has no set 4 to fall back to and leaves the list. The order after it must still get
  // its turn, and falls from set 2 to set 1.
  EXPECT_THAT(LiveOrderIds(), ElementsAre("a1"));
}

TEST(DailyOrdersTest, ExactlySixLiveOrdersKeepNewTypesOut) {
  std::vector<DailyGameTask> rows;
  for (int type = 1; type <= 7; ++type) rows.push_back(Row(std::to_string(type), type, 1));
  Catalogue game(rows);
  game.SetLive({"1", "2", "3", "4", "5", "6"});
  game.orders.CheckNewDailyUnlock();
  EXPECT_THAT(game.live, SizeIs(6));
  game.live.pop_back();
  game.orders.CheckNewDailyUnlock();
  // The number of live orders is looked at before adding and not after each one, so five become
  // seven.
  EXPECT_THAT(game.live, SizeIs(7));
}

TEST(DailyOrdersTest, NeedsCountRowsAndNotItems) {
  Catalogue game({});
  // One item on the board covers one row, whatever amount the row asks for. That settles the row
  // of three 9_1_1, but just one of the two rows for 9_1_2.
  const data::GameTask task{.CompleteCondition = {{"9_1_1", "3"}, {"9_1_2", "1"}, {"9_1_2", "1"}}};
  Hub().ListGameCurrentTasks = {&task};
  Hub().gameData.IIDOnBoard = test::Laid({"9_1_1", "9_1_2"});
  game.orders.SetUpListItemTaskRequiredType();
  EXPECT_FALSE(game.orders.IsMainTaskRequiredItemID("9_1_1"));
  EXPECT_TRUE(game.orders.IsMainTaskRequiredItemID("9_1_2"));
  // The list points at the local task, which is destroyed before the rig is.
  Hub().ListGameCurrentTasks.clear();
}

// The game starts at ten in the morning.
TEST(NewDayTest, ComesAtMidnightOrAtLaunchButNotWhenTheClockGoesBack) {
  const struct {
    const char* why;
    std::function<void(test::Game&)> pass;
    bool newDay;
  } cases[] = {
      {"midnight in play", [](test::Game& g) { g.Play("clock +50380\nwait 25"); }, true},
      {"asleep over midnight", [](test::Game& g) { g.Play("clock +86400\nwait 2"); }, true},
      {"launch on a new day", [](test::Game& g) { g.Relaunch([&] { g.Machine().clock.start += 86400; }); }, true},
      {"later the same day", [](test::Game& g) { g.Play("clock +3600\nwait 2\nrestart\nawait-scene Decoration"); },
       false},
      {"set back and forward again", [](test::Game& g) { g.Play("clock -50000\nwait 2\nclock +50000\nwait 2"); },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    test::RestaurantGame game(169);
    data::GameData& record = Hub().gameData;
    ASSERT_FALSE(record.ListCurrentDailyTasks.empty());
    // A new day restarts the orders, so a changed start time shows that it came.
    const double start = StartOf(*record.ListCurrentDailyTasks.front());
    record.BuyEnergyByGem = 2;
    record.DailyMissionMilstone = 1;
    CountMission(mission::kMerge);
    // Saved by hand, because some cases relaunch the game and must find these values again.
    Hub().SaveData(false);

    c.pass(game);
    EXPECT_EQ(StartOf(*Hub().gameData.ListCurrentDailyTasks.front()) != start, c.newDay);
    EXPECT_EQ(Hub().gameData.BuyEnergyByGem, c.newDay ? 0 : 2);
    EXPECT_EQ(Hub().gameData.DailyMissionMilstone, c.newDay ? 0 : 1);
    EXPECT_EQ(test::MissionProgress(mission::kMerge), c.newDay ? "0" : "1");
    // This is 1 either way: a new day clears it, then counts the player's return.
    EXPECT_EQ(test::MissionProgress(mission::kComeBack), "1");
  }
}

}  // namespace
}  // namespace restaurant
