/*
 * Opens the task list and the task details in a running game, claims tasks and checks what was
 * taken, paid, saved and shown. A fixture starts a level 4 game with three items on the board, and
 * the tests add tasks of their own to the ones that level brings. A claim goes from the panel to
 * the hub, which takes the items and pays the rewards, and the renovation of the piece follows
 * later. The last test checks that the panels fit.
 */
#include "restaurant/progress_game.h"
#include "restaurant/restaurant_game.h"
#include "restaurant/tasks/task_detail_panel.h"
#include "restaurant/tasks/task_panel_controller.h"
#include "restaurant/tasks/task_panel_view.h"
#include "support/fit.h"

namespace restaurant {
namespace {

using data::GameTask;
using data::Hub;
using test::IdsOf;
using test::Laid;
using testing::ElementsAre;

// The hub holds pointers to the added tasks, so tasks is declared before game and therefore
// destroyed after it.
class Tasks : public testing::Test {
 protected:
  // Puts the task into both the hub's list and the saved record. The hub gets the address of the
  // copy kept in the deque, which stays valid as more tasks are appended; a vector could move its
  // elements and leave the hub with dangling pointers.
  const GameTask& Open(GameTask task) {
    const GameTask& kept = tasks.emplace_back(std::move(task));
    Hub().ListGameCurrentTasks.push_back(&kept);
    Hub().AddGameDataCurrentTask(kept.TaskID);
    return kept;
  }
  TaskDetailPanel& Show(const GameTask& task) {
    TaskDetailPanel& panel = TaskDetailPanel::Spawn(task);
    game.Wait(0.5);
    return panel;
  }

  std::deque<GameTask> tasks;
  test::RestaurantGame game{4, [](data::GameData& record) { record.IIDOnBoard = Laid({"1_2_4", "2_1_5", "9_1_1"}); }};
};

// Goes the whole way by taps. The claim takes 2_1_5 and leaves the other two board items, with
// their stack and remaining drops as they were, then records 0_1_2 as done and opens 0_4_4.
TEST_F(Tasks, TheListLeadsToAClaimThatTakesTheItemsAndOpensTheNextTask) {
  const int gold = Hub().Gold();
  game.Play(R"(await-tap OnClickTaskBtn
               await-tap TaskRow#1/OnBtnFinishClick
               await-tap OnClickClaim
               wait 2
               expect-no TaskDetail)");
  const data::GameData saved = game.Saved();
  EXPECT_THAT(IdsOf(saved.IIDOnBoard), ElementsAre("1_2_4", "9_1_1"));
  EXPECT_EQ(saved.DoneTasks.back(), "0_1_2");
  EXPECT_THAT(saved.CurrentTasks, ElementsAre("1_4_1", "0_4_4"));
  EXPECT_EQ(saved.IIDOnBoard[0]->Stack, 1);
  EXPECT_EQ(saved.IIDOnBoard[0]->CurrentItemCandrop, 2);
  EXPECT_EQ(Hub().Gold(), gold + 30);
}

TEST_F(Tasks, AClaimPaysCurrenciesAndItemsOnceAndRenovatesAfterItsSave) {
  const int gold = Hub().Gold(), gems = Hub().Gem();
  Hub().gameData.IIDOnBoard1 = Laid({"9_1_1", "9_1_1", "9_1_1"});
  const GameTask& task =
      Open({.TaskID = "0_9_9",
            .CompleteCondition = {{"9_1_1", "2"}},
            .FunitureID = "1_117_2",
            .Rewards = {{"Coin", "7"}, {"Gem", "2"}, {"Energy", "5"}, {"206_4_3", "2"}, {"2_1_1", "2"}}});
  // Two panels for one task are open together. Pressing the first twice and then its twin gives
  // three claims, of which one may count.
  TaskDetailPanel &panel = Show(task), &twin = Show(task);
  for (TaskDetailPanel* pressed : {&panel, &panel, &twin}) pressed->OnClickClaim();

  EXPECT_EQ(Hub().Gold(), gold + 7);
  // 2 gems come from the plain entry and 7 from each of the two 206_4_3 items, 16 in total.
  EXPECT_EQ(Hub().Gem(), gems + 2 + 2 * 7);
  EXPECT_EQ(Hub().Energy(), 105);
  // One 9_1_1 lies on the fixture's board and three on the second one. The task takes two of these
  // four, so a repeated claim would leave none.
  EXPECT_EQ(Hub().CountItem("9_1_1"), 2);
  EXPECT_THAT(IdsOf(game.Saved().ListItemInQueue), ElementsAre("2_1_1", "2_1_1"));
  // The save is already written at this point while the piece still wears skin 1. It changes to 2
  // during the wait that follows.
  EXPECT_EQ(game.Piece(117).Skin(), 1);
  game.Wait(4);
  EXPECT_EQ(game.Piece(117).Skin(), 2);
}

// The condition names the same item twice, so it needs two: one from each board. Once the second
// board is cleared a single one is left, and the claim must refuse as a whole instead of taking
// that one.
TEST_F(Tasks, AClaimWhoseItemsHaveGoneTakesAndPaysNothing) {
  Hub().gameData.IIDOnBoard1 = Laid({"9_1_1"});
  Show(Open({.TaskID = "0_9_9", .CompleteCondition = {{"9_1_1", "1"}, {"9_1_1", "1"}}, .Rewards = {{"Coin", "7"}}}));
  const int gold = Hub().Gold();
  Hub().gameData.IIDOnBoard1.clear();
  game.Play("tap OnClickClaim\nwait 2\nexpect OnClickPlay\nexpect-no OnClickClaim");
  EXPECT_EQ(Hub().Gold(), gold);
  EXPECT_EQ(Hub().CountItem("9_1_1"), 1);
  EXPECT_FALSE(Hub().IsDoneTask("0_9_9"));
}

// At level 4 the requirement of 4 is met, so "reached" can be finished, while 9 and 10 are still
// ahead. The upper group runs from the newest to the oldest: reached, far, 0_1_2. The rest follow
// in the order they were opened, 1_4_1 before farther.
TEST_F(Tasks, FinishableAndTypeFourRowsComeFirstTheNewestOnTop) {
  Open({.TaskID = "far", .TaskType = 4, .UnlockRequirements = {{"2", "3"}, {"2", "9"}}});
  Open({.TaskID = "farther", .TaskType = 5, .UnlockRequirements = {{"2", "10"}}});
  Open({.TaskID = "reached", .TaskType = 5, .UnlockRequirements = {{"2", "4"}}});
  game.Play("await-tap OnClickTaskBtn\nwait 0.5");
  std::vector<std::string> rows;
  for (const auto& row : engine::FindAll<TaskItemController>()) {
    // An exclamation mark stands for a visible finish button, so one string checks both the order
    // and the state of a row.
    rows.push_back(row->gameTask->TaskID + (row->BtnFinish->ActiveSelf() ? "!" : ""));
  }
  EXPECT_THAT(rows, ElementsAre("reached!", "far", "0_1_2!", "1_4_1", "farther"));
  // Of the two requirements, 3 is already met at level 4, so the row shows the 9 that is still to
  // be reached.
  EXPECT_EQ(engine::Find<TaskPanelController>()->GetTaskItemController("far")->txtTaskDes->Text(), "9");
}

TEST_F(Tasks, ThePanelsFit) {
  const auto list = []() -> engine::Object& { return engine::Instantiate(kTaskPanel); };
  const GameTask& gated = Open({.TaskID = "0_5_1", .TaskType = 4, .UnlockRequirements = {{"2", "120"}}});
  test::ExpectPopupFits(game, list);
  for (const GameTask* task : {&gated, Hub().GetGameTaskData("0_1_2"), Hub().GetGameTaskData("0_5_3")}) {
    test::ExpectPopupFits(game, [task]() -> engine::Object& { return TaskDetailPanel::Spawn(*task).Owner(); });
  }
  // With no tasks left, the same panel is measured again in its empty form.
  Hub().ListGameCurrentTasks.clear();
  test::ExpectPopupFits(game, list);
}

}  // namespace
}  // namespace restaurant
