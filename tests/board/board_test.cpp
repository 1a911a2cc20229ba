/*
 * Plays on a real board through simulated taps and drags, then compares cells, energy, currency
 * and the saved game. A test names the items it starts with, and BoardGame builds the game around
 * them; its destructor checks the board's invariants once more when the test ends. A first tap on
 * an item usually selects it and the next one uses it, which explains why the tap counts exceed
 * the drops by one. Move waits for items to land, while Drag returns without that wait, for tests
 * that look at the moment of the drop.
 */
#include "board_game.h"
#include "engine/input/input.h"
#include "engine/services.h"

namespace board {
namespace {

using data::GameData;
using data::Hub;
using playtest::OnScreen;
using test::BoardGame;
using testing::ElementsAre;
using enum data::ITEM_STATUS;
using Input = platform::InputEvent::Kind;

std::vector<std::string> Ids(const data::ItemList& items) {
  std::vector<std::string> ids;
  for (const data::ItemPtr& item : items) ids.push_back(item->ID);
  return ids;
}

TEST(Board, AGeneratorDropsItsScriptBesideItselfAndQuickTapsAllCount) {
  BoardGame game({{"4_3", "1_2_4"}}, 4, [](GameData& r) { r.ListInitItemIDs = {{"1_2", {"6_1_3", "7_1_2"}}}; });
  const int energy = Hub().Energy(), charges = game.At("4_3")->CurrentItemCandrop;
  const engine::Vec2 fridge = game.Locate("4_3");
  // The first tap selects and the other three drop, hence three less energy and three fewer
  // charges. The first two drops follow the script; the third is drawn from the generator's usual
  // items.
  for (int tap = 0; tap < 4; ++tap) game.Tap(fridge);

  EXPECT_EQ(std::pair(game.IdAt("5_3"), game.IdAt("5_4")), std::pair(std::string("6_1_3"), std::string("7_1_2")));
  EXPECT_THAT(game.IdAt("4_4"), testing::AnyOf("2_1_1", "3_1_1"));
  EXPECT_EQ(std::pair(Hub().Energy(), game.At("4_3")->CurrentItemCandrop), std::pair(energy - 3, charges - 3));
}

TEST(Board, NothingDropsWithoutRoomOrEnergy) {
  // Cartons take the remaining cells, so the fridge has nowhere to drop and must not charge for
  // trying.
  BoardGame game({{"4_3", "1_2_4"}, {"0_0", "204_4_1"}}, 4, BoardGame::FillUp);
  const int energy = Hub().Energy();
  game.Play("tap 4_3\ntap 4_3\nexpect txt_board_full\nwait 1.3\nexpect-no txt_board_full");
  EXPECT_EQ(Hub().Energy(), energy);

  // Collecting this item frees the only cell, so from here on energy alone decides whether the
  // fridge drops.
  game.Play("tap 0_0\ntap 0_0");
  Hub().SetEnergy(0);
  Hub().ActiveInfinityEnergy(60);
  game.Play("wait 1.1\ntap 4_3\ntap 4_3\nwait 0.6");
  EXPECT_NE(game.IdAt("0_0"), "") << "unlimited energy pays";

  Board().DestroyItem(game.At("0_0"));
  // 61 seconds outlast the 60 of unlimited energy; with a free cell but zero energy the tap does
  // nothing.
  game.Play("clock +61\nwait 1.1\ntap 4_3");
  EXPECT_EQ(std::pair(game.IdAt("0_0"), Hub().Energy()), std::pair(std::string(), 0));
}

TEST(Board, WhereADragEndsDecidesWhatHappens) {
  const struct {
    const char* what;
    test::Placed dragged, other;
    // A displaced item goes beside the target, not back to the origin: in "swap" 3_1_1 moves from
    // 3_3 to 4_3 and 2_3 stays empty. Where the drag is refused, the origin keeps its item.
    std::array<std::string, 3> after;  // at the origin, at the target, beside the target
  } cases[] = {
      {"merge", {"2_3", "2_1_1"}, {"3_3", "2_1_1"}, {"", "2_1_2", ""}},
      {"cobwebbed twin", {"2_3", "2_1_1"}, {"3_3", "2_1_1", COBWEBBED}, {"", "2_1_2", ""}},
      {"empty cell", {"2_3", "2_1_1"}, {"8_6", "2_1_1"}, {"", "2_1_1", ""}},
      {"swap", {"2_3", "2_1_1"}, {"3_3", "3_1_1"}, {"", "2_1_1", "3_1_1"}},
      {"top level", {"2_3", "2_1_7"}, {"3_3", "2_1_7"}, {"", "2_1_7", "2_1_7"}},
      {"onto a bubble", {"2_3", "2_1_1"}, {"3_3", "2_1_1", DOUBLE_BUBBLE}, {"", "2_1_1", "2_1_1"}},
      {"a bubble", {"2_3", "2_1_1", DOUBLE_BUBBLE}, {"3_3", "2_1_1"}, {"", "2_1_1", "2_1_1"}},
      {"cobwebbed stranger", {"2_3", "2_1_1"}, {"3_3", "3_1_1", COBWEBBED}, {"2_1_1", "3_1_1", ""}},
      {"carton", {"2_3", "2_1_1"}, {"3_3", "2_1_1", SEAL_CARTON}, {"2_1_1", "2_1_1", ""}},
      {"out of a cobweb", {"2_3", "2_1_1", COBWEBBED}, {"3_3", "2_1_1"}, {"2_1_1", "2_1_1", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BoardGame game({c.dragged, c.other});
    game.Move("2_3", "3_3");
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ((std::array{game.IdAt("2_3"), game.IdAt("3_3"), game.IdAt("4_3")}), c.after);
  }
}

TEST(Board, AMergeOpensTheCartonsAtItsEdgesAndAHighOneLeavesCoins) {
  // The merge happens at 3_3. The carton at 3_2 shares an edge with it and opens into a cobweb,
  // while 4_2 touches only a corner and stays sealed.
  BoardGame game({{"0_3", "2_1_6"}, {"3_3", "2_1_6"}, {"3_2", "3_1_1", SEAL_CARTON}, {"4_2", "3_1_1", SEAL_CARTON}});
  game.Move("0_3", "3_3");
  EXPECT_EQ(std::pair(game.At("3_2")->ITEM_STATUS, game.At("4_2")->ITEM_STATUS), std::pair(COBWEBBED, SEAL_CARTON));
  EXPECT_EQ(game.IdAt("4_3"), "204_4_3");
  EXPECT_EQ(Hub().GetCurrentUnlockItemLevel(2), 7);
  EXPECT_TRUE(game.Shows("3_3", "board_crown") && game.Shows("3_3", "board_selection"));
}

TEST(Board, TheSixthAdditionSavesItsMergeWhole) {
  BoardGame game({{"0_0", "2_1_1"}, {"1_0", "2_1_1"}, {"8_6", "1_2_4"}});
  // One tap selects and five drop, so the merge that follows is the sixth addition. The save it
  // triggers must contain the merged item and match the board in memory, not a half-finished
  // state.
  for (int tap = 0; tap < 6; ++tap) game.Tap("8_6");
  game.Drag("0_0", "1_0");
  EXPECT_THAT(Ids(game.Saved().IIDOnBoard), testing::Contains("2_1_2"));
  EXPECT_EQ(Ids(game.Saved().IIDOnBoard), Ids(Hub().gameData.IIDOnBoard));
}

TEST(Board, AnInterruptedDragPutsTheItemBack) {
  BoardGame game({{"2_3", "2_1_1"}, {"3_3", "2_1_1"}, {"2_2", "1_2_4"}});
  const engine::Vec2 home = game.Locate("2_3"), twin = game.Locate("3_3"), fridge = game.Locate("2_2");
  // Lifts the item over its twin, where a release would merge them, then interrupts. The unchanged
  // count of three shows that nothing merged and nothing dropped.
  const auto expectBackAfter = [&](const char* what, const std::function<void()>& interruption) {
    game.Press(home);
    game.MoveTo(twin);
    interruption();
    game.Wait(0.6);
    EXPECT_EQ(std::pair(game.IdAt("2_3"), game.ItemCount()), std::pair(std::string("2_1_1"), size_t{3})) << what;
    EXPECT_THAT(playtest::BrokenPromises(), testing::IsEmpty()) << what;
  };
  expectBackAfter("second thoughts", [&] { game.Release(home); });
  expectBackAfter("off the board", [&] { game.Release({twin.x, 300}); });
  expectBackAfter("lost focus", [&] {
    game.Send({.kind = Input::kFocus, .on = false});
    game.Send({.kind = Input::kFocus, .on = true});
    // This release arrives over the twin after focus was lost, so it must no longer complete the
    // merge.
    game.Release(twin);
  });
  // Without this the second finger might not reach the board at all, and the case would prove
  // nothing.
  engine::Input().multiTouch = true;
  expectBackAfter("a second finger", [&] {
    game.Press(fridge, 1);
    game.MoveTo(home, 1);
    game.Release(home, 1);
    game.Release(home);
  });
}

TEST(Board, BadRecordsAreRehomedWhenTheBoardIsBuilt) {
  BoardGame game({{"0_0", "2_1_1"}, {"0_0", "3_1_1"}, {"12_3", "6_1_1"}, {"5_5", "9999_1_1"}});
  // The first record keeps the shared cell. The second one and the item outside the board move to
  // the queue, and the unknown ID is replaced by 204_4_1 in its own cell.
  EXPECT_THAT(Ids(Hub().gameData.IIDOnBoard), ElementsAre("2_1_1", "204_4_1"));
  EXPECT_THAT(Ids(Hub().gameData.ListItemInQueue), ElementsAre("3_1_1", "6_1_1"));
  EXPECT_TRUE(game.Logged("Same Posision: Point(0,0)"));
}

TEST(Board, TheHintAndThePeriodicSaveWaitForADragAndNeverEnd) {
  BoardGame game({{"0_0", "26_1_1"}, {"1_0", "26_1_1"}, {"5_5", "26_1_1", COBWEBBED}});
  const double saved = game.Saved().SaveTime;
  game.Press(game.Locate("1_0"));
  game.MoveTo(game.Locate("2_0"));
  // Twelve seconds with the item held: neither a hint nor a save may come. After the release both
  // follow within 1.1 seconds.
  game.Wait(12);
  EXPECT_FALSE(Board().icCanMerge1);
  EXPECT_EQ(game.Saved().SaveTime, saved);

  game.Release(game.Locate("2_0"));
  game.Wait(1.1);
  // The cobwebbed item is the second of the hinted pair, being the one that stays put.
  EXPECT_EQ(Board().icCanMerge2->GetIngameItemData(), game.At("5_5"));
  EXPECT_GT(game.Saved().SaveTime, saved);

  // Ticks are called directly to get through a long session quickly. Gold changed after 520 of
  // them must still be saved within ten more.
  for (int tick = 0; tick < 520; ++tick) Board().OnTick();
  Hub().SetGold(4321);
  for (int tick = 0; tick < 10; ++tick) Board().OnTick();
  EXPECT_THAT(game.Saved().collectibles, testing::Contains(testing::Field(&data::Collectible::amount, 4321)));
}

TEST(Board, AContainerBecomesAnOvenThatBakesAndIsEmptiedAgain) {
  BoardGame game({{"4_3", "5_8_1"}, {"0_3", "9_1_3"}, {"0_0", "209_4_1"}});
  EXPECT_TRUE(game.Shows("4_3", "board_wish_lit"));
  game.Move("0_3", "4_3");
  // The ingredient is used up and the container is replaced in its cell by the oven, already in
  // the saved game.
  EXPECT_THAT(Ids(game.Saved().IIDOnBoard), ElementsAre("209_4_1", "5_9_2"));
  game.Tap("4_3");
  EXPECT_EQ(game.ItemCount(), 2) << "still baking";

  // The item at 0_0 ends the baking and is spent; the last tap selects the oven again, so that
  // each tap in the loop drops one loaf. The final loaf turns the oven back into the container,
  // leaving it plus the loaves.
  game.Play("tap 0_0\ntap OnBtnUseType4Click\ntap 4_3");
  const int energy = Hub().Energy(), loaves = Hub().GetItemDataBase("5_9_2")->MaxItemCanDrop();
  for (int tap = 0; tap < loaves; ++tap) game.Tap("4_3");
  EXPECT_EQ(std::tuple(game.IdAt("4_3"), game.ItemCount(), Hub().Energy()),
            std::tuple("5_8_1", loaves + 1u, energy - loaves));
  EXPECT_FALSE(game.Shows("4_3", "board_wish_lit"));
}

TEST(Board, OneShotSourcesVanishAndConsumablesPay) {
  BoardGame game({{"4_3", "102_5_1"}, {"0_0", "204_4_3"}, {"0_1", "206_4_2"}, {"0_2", "202_4_2"}});
  const int gold = Hub().Gold(), gems = Hub().Gem(), energy = Hub().Energy();
  game.Play("tap 0_0\ntap 0_0\ntap 0_1\ntap 0_1\ntap 0_2\ntap 0_2");
  EXPECT_EQ(std::tuple(Hub().Gold(), Hub().Gem(), Hub().Energy()), std::tuple(gold + 8, gems + 3, energy + 6));

  // One tap selects and three drop, after which the source is gone. The consumables were spent
  // before, so the three items left are its drops.
  for (int tap = 0; tap < 4; ++tap) game.Tap("4_3");
  EXPECT_EQ(std::tuple(game.IdAt("4_3"), game.ItemCount(), game.At("5_3")->ITEM_STATUS), std::tuple("", 3u, COBWEBBED));
  EXPECT_TRUE(OnScreen("txt_info_introduce"));
}

TEST(Board, AnAutomaticDropWaitsForRoomAndSparesALiftedItemsCell) {
  BoardGame game({{"0_0", "25_2_2"}, {"1_0", "2_1_1"}, {"8_6", "204_4_1"}}, 4, BoardGame::FillUp);
  game.Play("tap 8_6\ntap 8_6");
  game.Press(game.Locate("1_0"));
  game.MoveTo(game.Locate("8_6"));
  game.Wait(0.2);
  // 63 cells less the coin just collected. The lifted item still owns 1_0, so the generator beside
  // it may not drop there until the release moves the item to 8_6.
  EXPECT_EQ(game.ItemCount(), 62);
  game.Release(game.Locate("8_6"));
  game.Wait(0.2);
  EXPECT_EQ(std::pair(game.IdAt("1_0"), game.At("0_0")->CurrentSubTypeItemCandrop),
            std::pair(std::string("28_1_1"), 1));
}

TEST(Board, AnUnluckyStreakEndsInABubbleThatBurstsIntoCoins) {
  BoardGame game({{"2_3", "2_1_3"}, {"3_3", "2_1_3"}, {"0_0", "209_4_2"}}, 8);
  // Stands for a very long streak without a bubble. The next merge must then leave one and reset
  // the count to 0.
  Board().AdjustStepConfigCount = 1000;
  game.Move("2_3", "3_3");
  EXPECT_EQ(std::tuple(game.IdAt("4_3"), game.At("4_3")->ITEM_STATUS, Board().AdjustStepConfigCount),
            std::tuple("2_1_4", DOUBLE_BUBBLE, 0));
  game.Play("clock +55\nwait 1");
  EXPECT_EQ(game.IdAt("4_3"), "2_1_4");
  // The bubble survived about 56 seconds and must be gone after about 61, leaving coins and no
  // entry in the bubble list.
  game.Wait(5);
  EXPECT_EQ(std::pair(game.IdAt("4_3"), Hub().IsContainInListBubbleID("2_1_4")),
            std::pair(std::string("204_4_3"), false));
}

TEST(Board, PortalsLeadToTheHarbourAndBackAndTheMenuLeadsHome) {
  BoardGame game({{"4_3", "901_10_1"}});
  // Both boards load as the scene "Merge", so only the objects on them tell the harbour from the
  // kitchen.
  game.Play("tap 4_3\nawait-scene Merge\nexpect Harbour\nexpect 30_2_1\nexpect-no Kitchen");
  game.Play(
      "tap 902_10_1\nawait-scene Merge\nexpect Kitchen\nexpect 901_10_1\ntap OnClickMenuBtn\nawait-scene Decoration");
}

TEST(Board, PlayDaysAreCountedOncePerDay) {
  BoardGame game({{"4_3", "901_10_1"}});
  // 259200 seconds are three days. The first count gives the days passed, the second the days
  // played, and the second scene change on the same day adds to neither.
  game.Play("clock +259200\ntap 4_3\nawait-scene Merge\ntap 902_10_1\nawait-scene Merge");
  EXPECT_EQ(std::pair(engine::Prefs().GetInt("retent_typecount"), engine::Prefs().GetInt("days_playedcount")),
            std::pair(3, 1));
}

TEST(Board, SurvivesACarelessPlayer) {
  std::vector<test::Placed> items{
      {"0_0", "1_2_4"},   {"1_0", "25_2_2"},  {"2_0", "5_8_1"},   {"3_0", "9_1_3"},
      {"4_0", "107_6_1"}, {"5_0", "102_5_1"}, {"6_0", "209_4_5"}, {"7_0", "2_1_3", DOUBLE_BUBBLE}};
  for (int index = 0; index < data::kBoardCells; ++index) {
    const data::Point cell(index);
    // Row 1 stays free so that there is room to drop and move; row 6 is sealed in cartons for
    // merges to open.
    if (cell.Y > 1)
      items.push_back(
          {std::to_string(cell.X) + '_' + std::to_string(cell.Y), "2_1_1", cell.Y == 6 ? SEAL_CARTON : NONE});
  }
  BoardGame game(items, 8);
  // The way home is shut, so that the whole run is spent on the board.
  for (int round = 0; round < 30; ++round) {
    // Looked up again in each round, since the button may have been replaced or enabled meanwhile.
    if (engine::Object* home = playtest::FindOnScreen("OnClickMenuBtn")) home->interactable = false;
    game.Play("monkey 20");
  }
}

}  // namespace
}  // namespace board
