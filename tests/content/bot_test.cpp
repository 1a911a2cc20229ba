// The opening of the campaign, played by the bot. tests/programs/campaign plays the whole of it.

#include "support/game.h"

namespace {

using data::Hub;
using testing::ContainsRegex;

TEST(Bot, ReachesLevelFiveInItsFirstSittingAndPlaysOnAfterAKill) {
  test::Rig rig;
  EXPECT_THAT(rig.Play("bot 5"), ContainsRegex("level 5 day 0.0. sitting 1\n"));
  rig.Play("kill\nbot 7");
  EXPECT_EQ(Hub().Level(), 7);
}

// The level shortcut lays what play would have left, so the bot can take the game on from there.
TEST(Bot, PlaysOnFromALevelJumpedTo) {
  for (const int level : {7, 93}) {
    test::Rig rig;
    rig.Play(fmt::format("level {}\nbot {}", level, level + 1));
    EXPECT_EQ(Hub().Level(), level + 1);
  }
}

TEST(Bot, WorksThroughABoardOfGiftsFromItsOneEmptyCell) {
  test::Game game({.level = 7, .edit = [](data::GameData& r) {
                     r.IIDOnBoard = {data::NewItem("8_2_1", {0, 0}), data::NewItem("4_2_5", {1, 0})};
                     for (int cell = 3; cell < data::kBoardCells; ++cell) {
                       r.IIDOnBoard.push_back(data::NewItem("201_7_1", data::Point(cell)));
                     }
                   }});
  game.Play("bot 8");
  EXPECT_EQ(Hub().Level(), 8);
}

TEST(Bot, SaysWhereItIsStuck) {
  test::Game game({.level = 5, .edit = [](data::GameData& r) { r.IIDOnBoard = {data::NewItem("7_1_1")}; }});
  EXPECT_THAT([&] { game.Play("bot 6"); },
              testing::ThrowsMessage<playtest::Failure>(ContainsRegex("stuck.*order 0_5_1.*board 0: 7_1_1")));
}

TEST(Bot, TakesTheBuiltInSaveThroughTheDoorToTheHarbour) {
  test::Game game;
  Hub().Run(Hub().OnResetLevel91());
  game.Wait(2);
  ASSERT_EQ(Hub().Level(), 91);
  game.Play("bot 93");
  EXPECT_EQ(Hub().CurrentBoard, 1);
}

}  // namespace
