/*
 * Plays the row of customer orders above the board with orders made for each test. Begin replaces
 * the tables and the record, restarts the game and enters the board, after which tests serve by
 * tapping cards and read back cards, items, gold and the saved record. Ordinary orders end up in
 * DoneTasks, while daily ones have a time limit and give way to the next set. Tests that edit the
 * record directly must then send a message or call the controller, because the bar does not learn
 * of such edits by itself.
 */
#include "core/global_timer.h"
#include "core/message_manager.h"
#include "engine/services.h"
#include "restaurant/daily/daily_missions_controller.h"
#include "restaurant/orders/dailytask_ui_controller.h"
#include "restaurant/orders/new_task_ui_controller.h"
#include "restaurant/progress_game.h"
#include "support/fit.h"
#include "tutorial/ids.h"

namespace restaurant {
namespace {

using data::GameTask;
using data::Hub;
using test::IdsOf;
using test::Laid;
using test::MissionProgress;
using testing::ElementsAre;
using testing::IsEmpty;
using Ids = std::vector<std::string>;

constexpr int kLevel = 15;
// In seconds; the clock jumps in the daily tests are chosen around it.
constexpr int kLimit = 100;

// Makes an order that pays 10 coins and has one row of amount 1 for each wanted item. An item
// named twice gives two rows, not one row of 2.
GameTask Order(std::string id, const Ids& wanted, int board = 0) {
  GameTask task{.TaskID = std::move(id), .TaskType = 1, .Rewards = {{"Coin", "10"}}, .BoardConfig = board};
  for (const std::string& item : wanted) task.CompleteCondition.push_back({item, "1"});
  return task;
}

data::DailyGameTask Daily(int set, const std::string& wanted) {
  return {Order(fmt::format("91_{}_1", set), {wanted}), 1, 1, set, kLimit};
}

class OrderBar : public testing::Test {
 protected:
  // By default neither layout holds what the order wants, so nothing can be served unless a test
  // lays it out.
  struct Setting {
    std::vector<GameTask> tasks = {Order("0_1_1", {"13_1_5"})};
    std::vector<data::DailyGameTask> dailies = {};
    Ids here = {"7_1_1"}, elsewhere = {"7_1_1"};
  };

  // Comes to the board at a level that is made of just these tasks.
  void Begin(const Setting& setting) {
    std::vector<data::PlayerLevelData> levels(Hub().PlayerLevelDatas().begin(), Hub().PlayerLevelDatas().end());
    // Just this level's list is changed in a copy of all levels; the others are offered again as
    // they were.
    levels[kLevel - 1].TaskRequire.clear();
    for (const GameTask& task : setting.tasks) levels[kLevel - 1].TaskRequire.push_back(task.TaskID);
    test::OfferTables(game, {{"task_data", data::ToJson(setting.tasks)},
                             {"Level_Data", data::ToJson(levels)},
                             {"DailyTask", data::ToJson(setting.dailies)}});
    data::GameData& record = Hub().gameData;
    record.IIDOnBoard = Laid(setting.here);
    record.IIDOnBoard1 = Laid(setting.elsewhere);
    record.CurrentTasks = record.DoneTasks = {};
    Hub().SaveData(false);
    game.Play("restart\nawait-scene Decoration");
    shell::SceneController::Instance()->LoadScene(shell::kMergeScene, true, true);
    game.Play("await-scene Merge\nwait 1");
    // Read last, so tests can compare against the gold held on arrival.
    gold = Hub().Gold();
  }

  static NewTaskUIItemController& Card(std::string_view id) {
    return *engine::Find<NewTaskUIController>()->GetNewTaskUIItemController(id);
  }
  // From left to right.
  static Ids Cards() {
    Ids ids;
    for (const auto& card : engine::FindAll<NewTaskUIItemController>()) ids.push_back(card->gameTask->TaskID);
    return ids;
  }
  static std::string_view Mood(std::string_view id) { return Card(id).SkeletonGraphicCustomer->CurrentAnimation(); }

  test::Game game{{.level = kLevel, .scene = shell::kDecorationScene}};
  int gold = 0;
};

TEST_F(OrderBar, SortsByProgressAndAddsUpRowsOfOneItem) {
  // With one 9_1_1 on the board, 0_1_2 is half done and comes first. The two orders without
  // progress follow, the daily one is last, and 0_1_4, made for board 1, does not show.
  Begin({.tasks = {Order("0_1_1", {"13_1_5"}), Order("0_1_2", {"9_1_1", "9_1_1"}), Order("0_1_3", {"9_1_2"}, -1),
                   Order("0_1_4", {"9_1_1"}, 1)},
         .dailies = {Daily(1, "3_1_5")},
         .here = {"9_1_1"}});
  EXPECT_THAT(Cards(), ElementsAre("0_1_2", "0_1_1", "0_1_3", "91_1_1"));
  EXPECT_TRUE(Card("0_1_2").TaskRequireItems[0]->SubObject->Active());
  // The single 9_1_1 ticks the first row only. If each row were checked alone, both would be
  // ticked and the order could be served with one item too few.
  EXPECT_FALSE(Card("0_1_2").TaskRequireItems[1]->SubObject->Active());
  game.Play("expect-no OnBtnFinishClick");

  // The item goes to the other layout, which must count for 0_1_3 too.
  Hub().gameData.IIDOnBoard1.push_back(data::NewItem("9_1_2"));
  // The bar is dragged aside first, so the check that the finish button can be reached also covers
  // a bar that was moved.
  game.Drag({1000, 400}, {300, 400});
  game.Wait(2);
  engine::Find<NewTaskUIController>()->SetUpData();
  game.Wait(1);
  EXPECT_THAT(Cards(), ElementsAre("0_1_3", "0_1_2", "0_1_1", "91_1_1"));
  EXPECT_EQ(Card("0_1_3").Score, 1000 + 100 + 97);
  EXPECT_EQ(Mood("0_1_3"), "happy");
  EXPECT_EQ(Mood("0_1_2"), "idle");
  EXPECT_TRUE(playtest::Reachable(*Card("0_1_3").BtnFinish));
  EXPECT_TRUE(engine::Prefs().HasKey("0_1_3CheckTask"));
  EXPECT_FALSE(engine::Prefs().HasKey("0_1_2CheckTask"));
}

TEST_F(OrderBar, ServingTakesItemsFromBothLayoutsPaysOnceAndOpensTheNextOrder) {
  GameTask next = Order("0_1_2", {"9_1_2"});
  next.UnlockRequirements = {{"1", "0_1_1"}};
  // One wanted item lies in each layout. 9_1_2 makes the next order servable as soon as it opens,
  // so its presence in the save below shows that the second tap did not serve that order too.
  Begin({.tasks = {Order("0_1_1", {"9_1_1", "9_1_3"}), next},
         .here = {"9_1_1", "9_1_2", "7_1_1"},
         .elsewhere = {"9_1_3", "7_1_1"}});
  game.Play("tap OnBtnFinishClick\ntap OnBtnFinishClick\nwait 1\nexpect-no OnBtnFinishAllTaskCick");
  const data::GameData saved = game.Saved();
  EXPECT_THAT(IdsOf(saved.IIDOnBoard), ElementsAre("9_1_2", "7_1_1"));
  EXPECT_THAT(IdsOf(saved.IIDOnBoard1), ElementsAre("7_1_1"));
  // The next order requires 0_1_1, so its card appears only because this entry was made.
  EXPECT_THAT(saved.DoneTasks, ElementsAre("0_1_1"));
  EXPECT_EQ(MissionProgress(mission::kServeOrder, saved), "1");
  EXPECT_EQ(Hub().Gold(), gold + 10);
  EXPECT_THAT(Cards(), ElementsAre("0_1_2"));

  game.Play(R"(await-tap OnBtnFinishClick
               await-tap OnBtnFinishAllTaskCick
               expect-no OnClickTaskBtn/RedDot
               await OnBtnLevelUpClick)");
}

TEST_F(OrderBar, AnInterstitialPutsTheServingOffAndItIsTestedAgain) {
  Begin({.tasks = {Order("0_1_1", {"9_1_1"})}, .here = {"7_1_1", "7_1_2"}, .elsewhere = {"9_1_1"}});
  test::MakeInterstitialDue(game);
  game.Play("tap OnBtnFinishClick\nawait InterstitialAd");
  // The ad covers the card, so the handler is called directly to try a second serving while the
  // first one waits.
  Card("0_1_1").OnBtnFinishClick();
  game.Wait(1);
  // The item vanishes after the tap but before the ad ends. Serving has to look again at that
  // point and pay nothing.
  Hub().gameData.IIDOnBoard1.clear();
  game.Wait(4);
  EXPECT_EQ(Hub().Gold(), gold);
  EXPECT_EQ(MissionProgress(mission::kServeOrder), "0");

  // Two are laid and one is wanted, so a serving that ran twice would show in the count as well as
  // in the gold.
  Hub().gameData.IIDOnBoard1 = Laid({"9_1_1", "9_1_1"});
  core::Send(core::KeshMessageType::OnItemOnBoardChange);
  // The first ad used up the one that was due, so another has to be arranged.
  test::MakeInterstitialDue(game);
  game.Play("tap OnBtnFinishClick\nawait InterstitialAd\nwait 5");
  EXPECT_EQ(Hub().Gold(), gold + 10);
  EXPECT_EQ(Hub().CountItem("9_1_1"), 1);
  EXPECT_EQ(MissionProgress(mission::kServeOrder), "1");
}

TEST_F(OrderBar, ADailyOrderMovesUpWhenServedAndDownWhenItsCustomerGivesUp) {
  Begin({.dailies = {Daily(1, "3_1_1"), Daily(2, "3_1_5")}, .here = {"3_1_1", "7_1_1"}});
  game.Play("tap DailyOrderCard/OnBtnFinishClick\nwait 1");
  EXPECT_THAT(Cards(), ElementsAre("0_1_1", "91_2_1"));
  EXPECT_EQ(Hub().Gold(), gold + 10);
  EXPECT_EQ(game.Saved().ListCurrentDailyTasks.at(0)->Key, "91_2_1");
  // Daily orders pay and advance their own list but leave no trace among the finished tasks.
  EXPECT_THAT(game.Saved().DoneTasks, IsEmpty());

  // 75 of the 100 seconds pass, plus the short waits, which leaves a little over 20 and an
  // impatient customer.
  game.Play("clock +75\nwait 1.1");
  EXPECT_EQ(Mood("91_2_1"), "frustrating");
  EXPECT_THAT(playtest::TextOf("DailyOrderCard/TimeLeft"), testing::StartsWith("00:2"));
  // A change on the board calms the customer but does not give back time: 30 more seconds make
  // 105, past the limit, and the easier set 1 returns.
  core::Send(core::KeshMessageType::OnItemOnBoardChange);
  game.Wait(2);
  EXPECT_EQ(Mood("91_2_1"), "idle");
  game.Play("clock +30\nwait 1.1");
  EXPECT_THAT(Cards(), ElementsAre("0_1_1", "91_1_1"));
}

TEST_F(OrderBar, ADailyOrderThatRunsOutUnderAnInterstitialPaysNothing) {
  Begin({.dailies = {Daily(1, "3_1_1")}, .here = {"3_1_1"}});
  test::MakeInterstitialDue(game);
  // The jump of 200 seconds passes the limit while the ad is up, so the order is gone when serving
  // resumes and the item must stay.
  game.Play("tap OnBtnFinishClick\nawait InterstitialAd\nclock +200\nwait 5");
  EXPECT_EQ(Hub().Gold(), gold);
  EXPECT_EQ(Hub().CountItem("3_1_1"), 1);
}

TEST_F(OrderBar, MidnightReplacesTheDailyCardsAndAClockSetBackLeavesThem) {
  data::DailyGameTask lasting = Daily(2, "3_1_5");
  // Long enough that the limit cannot be what removes this card: the two clock jumps add up to
  // 50370 seconds.
  lasting.TimeLimit = 80000;
  Begin({.dailies = {Daily(1, "3_1_1"), lasting}, .here = {"3_1_1", "7_1_1"}});
  game.Play("tap OnBtnFinishClick\nclock -7200\nwait 2");
  EXPECT_THAT(Cards(), ElementsAre("0_1_1", "91_2_1"));
  // The 40 seconds of waiting carry the clock over midnight, which starts the daily orders again
  // at set 1.
  game.Play("clock +57570\nwait 40");
  EXPECT_THAT(Cards(), ElementsAre("0_1_1", "91_1_1"));
}

TEST_F(OrderBar, TheFirstDailyCardExplainsItselfAndADamagedStartRestarts) {
  Begin({.dailies = {Daily(1, "3_1_1")}});
  // The explanation opens by itself only while it is not marked as seen, so the mark is removed.
  std::erase(Hub().gameData.Tutorials, tutorial::kDailyOrderInfo);
  // One start is not a number and the other is far beyond any usable time; both must be replaced
  // by the present moment.
  for (const char* start : {"soon", "1e300"}) {
    Hub().gameData.ListCurrentDailyTasks = {std::make_shared<data::KeyValue>(data::KeyValue{"91_1_1", start})};
    engine::Find<NewTaskUIController>()->ResetCurrentDailyTasks();
    EXPECT_EQ(StartOf(*Hub().gameData.ListCurrentDailyTasks[0]), core::TimerNow());
  }
  game.Play("await-tap InfoDailyTask/OnHide\nwait 1\nexpect-no InfoDailyTask\ntap OnBtnInfoClick\nawait InfoDailyTask");
}

TEST_F(OrderBar, ADotMarksWhatTheShopCanHelpWith) {
  Begin({.tasks = {Order("0_1_1", {"9_1_3"})}});
  // The order wants 9_1_3. That very item earns a dot at level 5 but not at 4, and the one a step
  // below it at level 8 but not at 7. A higher item, one of another kind or an empty stock earns
  // none.
  const struct {
    int level;
    const char* offer;
    int stock;
    bool dot;
  } cases[] = {{8, "9_1_2", 1, true},  {8, "9_1_4", 1, false}, {8, "7_1_2", 1, false}, {8, "9_1_3", 0, false},
               {7, "9_1_2", 1, false}, {5, "9_1_3", 1, true},  {4, "9_1_3", 1, false}};
  for (const auto& c : cases) {
    Hub().gameData.Level = c.level;
    Hub().activeFreebiesItems = {{.ID = c.offer}};
    engine::Prefs().SetInt("active_freebies_slot_0_remain", c.stock);
    // Level, offer and stock are set behind the controller's back, so the check is run by hand.
    engine::Find<NewTaskUIController>()->CheckShopnotification();
    EXPECT_EQ(playtest::OnScreen("ShopDot"), c.dot) << c.level << " " << c.offer;
  }
}

TEST_F(OrderBar, TheTaskListLeadsFromTheBoardToTheClaim) {
  Begin({.tasks = {Order("0_1_1", {"9_1_1"}), Order("0_1_2", {"9_1_2"})}, .here = {"9_1_1", "7_1_1"}});
  game.Play(R"(tap OnClickTaskBtn
               await-tap TaskRow/OnBtnFinishClick
               await-scene Decoration
               await-tap OnClickClaim
               wait 2
               expect-no Blocker)");
  // Only the order whose row was tapped is claimed; 0_1_2 stays open.
  EXPECT_THAT(game.Saved().DoneTasks, ElementsAre("0_1_1"));
}

TEST_F(OrderBar, Fits) {
  // Three items and two rewards make a wide card, and a daily card stands beside it. The second
  // measurement covers the bar after the tap on the finish button.
  GameTask rich = Order("0_1_1", {"9_1_1", "9_1_2", "9_1_3"});
  rich.Rewards = {{"Coin", "290"}, {"205_7_1", "1"}};
  Begin({.tasks = {rich}, .dailies = {Daily(1, "3_1_1")}, .here = {"9_1_1", "9_1_2", "9_1_3"}});
  test::ExpectFits(game, [] {}, [] {});
  game.Tap("OnBtnFinishClick");
  test::ExpectFits(game, [] {}, [] {});
}

}  // namespace
}  // namespace restaurant
