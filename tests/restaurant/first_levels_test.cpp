// The whole loop through real input: merge, serve, level up, renovate, choose a look, play on.
#include "restaurant/decoration/decoration_data_controller.h"
#include "restaurant/progress_game.h"

namespace restaurant {
namespace {

using data::Hub;
using data::ItemPtr;
using playtest::OnScreen;

// Board cells are found on screen by this column and row name, such as 3_5.
std::string CellOf(const ItemPtr& item) { return fmt::format("{}_{}", item->Point.X, item->Point.Y); }

// Drags the first free item that no order wants onto a twin and tells whether there was one. It
// returns right after the drag, because the drag can change the list both loops are walking.
bool MergeAPair(test::Game& game) {
  for (const ItemPtr& item : Hub().gameData.IIDOnBoard) {
    // Items an order asks for are left alone, since merging them would use up what is about to be
    // served.
    if (!item->IsFree() || !Hub().GetItemDataBase(item->ID)->Merges() || Hub().TaskConditionContainItem(item->ID))
      continue;
    for (const ItemPtr& twin : Hub().gameData.IIDOnBoard) {
      if (twin == item || twin->ID != item->ID || !twin->CanMerge()) continue;
      game.Drag(CellOf(item), CellOf(twin));
      return true;
    }
  }
  return false;
}

void ServeTheLevel(test::Game& game) {
  game.AwaitScene(shell::kMergeScene);
  // The comma lets the board settle for 0.7 seconds before each look at the screen. The limit of
  // 200 moves turns a stuck board into a failure with a description instead of an endless loop.
  for (int move = 0; game.Wait(0.7), !OnScreen("OnBtnFinishAllTaskCick"); ++move) {
    // A fatal failure leaves just this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    ASSERT_LT(move, 200) << playtest::DescribeScreen();
    if (OnScreen("DiscoveryRewardsPanel")) {
      game.Play("tap OnClickClose\nwait 1");
    } else if (OnScreen("OnBtnFinishClick")) {
      game.Tap("OnBtnFinishClick");
    } else if (!MergeAPair(game)) {
      // With nothing to close, serve or merge, a tap on the first 1_2_4 has to bring the board on;
      // at(0) throws if there is none.
      game.Tap(CellOf(Hub().GetAllItemsByItemID({"1_2_4"}).at(0)));
    }
  }
  game.Play("await-tap OnBtnFinishAllTaskCick\nawait-tap OnBtnLevelUpClick\nawait-scene Decoration\nwait 3");
}

// All but what a launch stamps anew.
std::string Lasting(data::GameData record) {
  // The record came by value, so clearing the stamps leaves the live one untouched.
  record.SaveTime = record.EnergyTimeStamp = 0;
  return data::ToJson(record);
}

TEST(FirstLevelsTest, ANewGameReachesLevelFourAndIsTheSameAfterARestart) {
  test::Game game;
  for (int level = 1; level <= 3; ++level) {
    // A new game opens on the board itself, so the start button is needed from level 2 on.
    if (level > 1) game.Play("await-tap OnClickStartBtn");
    ASSERT_NO_FATAL_FAILURE(ServeTheLevel(game));
    ASSERT_EQ(Hub().Level(), level + 1);
  }
  game.Play(R"(await-tap OnClick#2
               await-tap OnClickApplyBtn
               await-tap OnClickDecorationBtn
               await-tap Furniture117/OnClickRenovateBtn
               await-tap OnClick#3
               await-tap OnClickApplyBtn
               await-tap OnClickMenuBtn)");
  for (const auto& [piece, skin] : {std::pair{112, 1}, {115, 1}, {117, 3}, {101, 0}}) {
    EXPECT_EQ(Decorations().GetDecorationState(piece)->Skin(), skin) << piece;
  }
  EXPECT_EQ(Hub().gameData.DoneTasks.size(), 7u);

  const std::string before = Lasting(Hub().gameData);
  game.Relaunch();
  EXPECT_EQ(Lasting(Hub().gameData), before);
}

// The tasks are done, so whichever level the kill leaves behind, the next launch ends on the new one.
TEST(FirstLevelsTest, AKillAnywhereBetweenTheButtonAndTheRenovationPaysOnce) {
  // Kills at 0, 25, 50, 75, 100 and 125 frames after the tap, each in a game of its own.
  for (int frames = 0; frames < 150; frames += 25) {
    SCOPED_TRACE(frames);
    test::Game game(
        {.level = 2, .edit = [](data::GameData& r) { r.IIDOnBoard = test::Laid({"2_1_3", "3_1_3", "7_1_1"}); }});
    game.Play("await-tap OnBtnFinishClick\nwait 0.5\nawait-tap OnBtnFinishClick\nawait-tap OnBtnFinishAllTaskCick");
    // Read after the orders have paid and before the level-up, so the difference is the level's
    // reward alone: 20 if paid once, 40 if paid twice.
    const int gold = Hub().Gold();
    game.Play("await-tap OnBtnLevelUpClick");
    for (int frame = 0; frame < frames; ++frame) game.Frame();
    game.KillAndRelaunch();
    game.Wait(0.2);
    EXPECT_EQ(Hub().Level(), 3);
    EXPECT_EQ(Hub().Gold(), gold + 20);
    EXPECT_EQ(Decorations().GetDecorationState(115)->Skin(), 1);
    EXPECT_TRUE(game.Events("UsingBackUpData").empty());
  }
}

}  // namespace
}  // namespace restaurant
