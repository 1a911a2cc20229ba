/*
 * Plays the tutorials one by one, with an obedient pupil and with a monkey, and checks the steps
 * shown and the state of the game afterwards. Lessons() holds a row for each tutorial: a starting
 * record, the trigger that brings it on, the expected steps and a check of the outcome. The
 * fixture's Reach turns a row into a running game whose tutorial has just begun, and both
 * parameterised tests go on from there. Two plain tests compare the rows with the catalogue and
 * start several tutorials together.
 */
#include "engine/scene/catalogue.h"

#include "board/game_play_controller.h"
#include "board/game_play_state.h"
#include "board/inventory/inventory_holder.h"
#include "core/message_manager.h"
#include "engine/time.h"
#include "playtest/monkey.h"
#include "playtest/pupil.h"
#include "restaurant/daily/daily_missions_controller.h"
#include "restaurant/progress_game.h"
#include "restaurant/restaurant_game.h"
#include "restaurant/tasks/task_detail_panel.h"
#include "shell/kit/theme.h"
#include "support/fit.h"
#include "tutorial/scripts/catalogue.h"
#include "tutorial/start.h"
#include "tutorial/tutorial.h"

namespace tutorial {
namespace {

using data::GameData;
using data::Hub;
using data::ITEM_STATUS;
using shell::kDecorationScene;
using test::Game;
using test::Laid;
using Names = std::vector<std::string>;

// How a player comes to one tutorial, which steps it then shows, and what it has done when it is over.
struct Lesson {
  std::string name;
  // The name of the tutorial's template, by which Reach takes it off the list of those seen and
  // recognises it once it shows.
  std::string_view id;
  test::GameStart start;
  std::function<void(Game&)> trigger;
  Names steps;
  // Left out where the steps are the whole check, as in OrderInfo.
  std::function<bool()> worked = [] { return true; };
};

// GoogleTest names the tests through this, so a lesson's name must be unique and hold only
// letters, digits and underscores.
void PrintTo(const Lesson& lesson, std::ostream* out) { *out << lesson.name; }

// The ids are captured by value because the edit runs when a Game is built, long after the lesson
// was written down.
test::Edit OnBoard(Names ids) {
  return [ids](GameData& record) { record.IIDOnBoard = Laid(ids); };
}

// The ids wait in the queue while a lone 1_2_4 lies on the board, since layout 0 must keep an
// item.
test::Edit Queued(Names ids) {
  return [ids](GameData& record) {
    record.IIDOnBoard = Laid({"1_2_4"});
    record.ListItemInQueue = Laid(ids);
  };
}

std::function<void(Game&)> Does(std::string script) {
  return [script](Game& game) { game.Play(script); };
}

// Opens the task's panel directly instead of going through the task list. The task must be a
// current one at the lesson's level, as its data is dereferenced at once.
std::function<void(Game&)> Claims(std::string task) {
  return [task](Game& game) {
    restaurant::TaskDetailPanel::Spawn(*Hub().GetCurrentTaskData(task));
    game.Play("await-tap OnClickClaim");
  };
}

std::function<bool()> Shows(std::string target) {
  return [target] { return playtest::OnScreen(target); };
}

// The count must match exactly, so a count of 0 checks that an item has been used up, as CoinStack
// does with 204_4_3.
std::function<bool()> Holds(std::string item, int count = 1) {
  return [=] { return Hub().CountItem(item) == count; };
}

bool ChestIsOpening() { return !Hub().gameData.CurrentUnlockChest.empty(); }

// The tutorial's id is also the id of the item it is about, so the same string goes into the queue
// and names the lesson's tutorial.
Lesson ItemFromQueue(std::string name, std::string_view id, Names steps, std::function<bool()> worked) {
  return {name,  id,    {.level = 6, .edit = Queued({std::string(id)})}, Does("await-tap ItemInQueue/OnClick"),
          steps, worked};
}

// Leaves one cell free, which the queued 3_1_1 takes when the trigger taps the queue; the board is
// then full. The loop starts at 1 so that 1_1_2 is the one item not sealed in a carton, and so the
// one left to put into storage.
void FillBoardButOne(GameData& record) {
  Names ids(data::kBoardCells - 1, "2_1_5");
  ids[0] = "1_1_2";
  record.IIDOnBoard = Laid(ids);
  for (size_t i = 1; i < ids.size(); ++i) record.IIDOnBoard[i]->ITEM_STATUS = ITEM_STATUS::SEAL_CARTON;
  record.ListItemInQueue = Laid({"3_1_1"});
}

// The bubble is put on the running board, not into the record, and is stamped with the present so
// that its time has only just begun.
void BlowBubble(Game& game) {
  game.Wait(1);
  const data::ItemPtr bubble = data::NewItem("209_4_1");
  bubble->ITEM_STATUS = ITEM_STATUS::DOUBLE_BUBBLE;
  bubble->BubbleTimeStamp = core::TimerNow();
  board::Board().SpawnItemController(bubble, *board::Board().GetItemHolder({4, 3}), {});
}

// Relies on the lesson laying the maker first, at 0_0. With nothing left to drop and a stamp of
// now, it is at the very start of its recharge when the tap selects it.
void DrainAndSelect(Game& game) {
  game.Wait(1);
  data::IngameItemData& maker = *Hub().gameData.IIDOnBoard.front();
  maker.CurrentItemCandrop = maker.Stack = 0;
  maker.DropItemTimeStamp = core::TimerNow();
  game.Tap("0_0");
}

// The values are written before the button is tapped, so the missions are already in that state
// when their panel opens.
void ClaimTwoMissions(Game& game) {
  for (const int mission : {1, 2}) restaurant::Missions().GetDailyMissionsSave(mission)->Value = "-1";
  game.Play("await-tap BtnDailyMission");
}

// Lists the queued item's own id among the tutorials seen, so that one of that id does not get in
// the way of the harbour door's.
void HarbourOpened(GameData& record) {
  record.Tutorials.emplace_back("901_10_1");
  Queued({"901_10_1"})(record);
}

// Evaluated while tests are being registered, before any game runs, so a row may touch the hub
// only inside its functions. The steps stand in the order in which they must appear.
std::vector<Lesson> Lessons() {
  const auto arriving = [](Game&) {};
  return {
      {"FirstGame",
       kFirstGame,
       {},
       arriving,
       {"tut_welcome", "tut_first_guest", "tut_merge", "tut_merge_cobweb", "tut_merge_fridge", "tut_fridge",
        "tut_merge_eggs", "tut_serve", "tut_finish_level", "tut_level_up"},
       [] { return Hub().IsDoneTask("0_1_1"); }},
      {"Queue",
       kQueue,
       {.level = 2, .edit = Queued({"1_1_2", "3_1_1"})},
       arriving,
       {"tut_queue", "tut_fridge_energy"},
       Holds("2_1_1")},
      {"Storage",
       kStorage,
       {.level = 2, .edit = FillBoardButOne},
       Does("await-tap ItemInQueue/OnClick"),
       {"tut_storage", "tut_storage_done"},
       [] { return Hub().gameData.IIDInInventory.size() == 1; }},
      {"TakeFromInventory",
       kTakeFromInventory,
       {.level = 3, .edit = [](GameData& r) { r.IIDOnBoard = Laid({"1_2_4"}), r.IIDInInventory = Laid({"1_1_2"}); }},
       arriving,
       {"tut_inventory_open", "tut_inventory_take", "tut_inventory_close"},
       [] { return Holds("1_1_2")() && !playtest::OnScreen("InventoryPanel"); }},
      {"OrderInfo",
       kOrderInfo,
       {.level = 3, .edit = OnBoard({"1_2_4", "2_1_3"})},
       Does("await-tap OnBtnFinishClick"),
       {"tut_order_tap", "tut_order_chain", "tut_order_source", "tut_order_close"}},
      {"ClaimLevel2",
       kClaimLevel2,
       {.level = 2, .edit = OnBoard({"1_2_4", "2_1_3", "3_1_3"})},
       Does("await-tap OnBtnFinishClick\nwait 2\nawait-tap OnBtnFinishClick"),
       {"tut_level2_badge", "tut_level2_up"}},
      {"Bubble",
       kBubble,
       {.level = 4, .edit = OnBoard({"1_2_4"})},
       BlowBubble,
       {"tut_bubble", "tut_bubble_unlock"},
       Holds("209_4_1")},
      {"Recharge",
       kRecharge,
       {.level = 4, .edit = OnBoard({"4_2_4"})},
       DrainAndSelect,
       {"tut_recharge"},
       [] { return Hub().gameData.IIDOnBoard.front()->CurrentItemCandrop > 0; }},
      {"HarbourDoor",
       kHarbourDoor,
       {.level = 92, .edit = HarbourOpened},
       arriving,
       {"tut_harbour_queue", "tut_harbour_door"},
       [] { return Hub().CurrentBoard == 1; }},
      {"Harbour",
       kHarbour,
       {.level = 92,
        .edit = [](GameData& r) { r.IIDOnBoard = Laid({"901_10_1"}), r.Tutorials.emplace_back(kHarbourDoor); }},
       Does("wait 1\ntap 0_0"),
       {"tut_harbour_boat", "tut_harbour_back"}},
      ItemFromQueue("Toolbox", kToolbox, {"tut_toolbox", "tut_chest_open"}, ChestIsOpening),
      ItemFromQueue("ChefsChest", kChefsChest, {"tut_chefs_chest", "tut_chest_open"}, ChestIsOpening),
      ItemFromQueue("CoinStack", kCoinStack, {"tut_204_4_3"}, Holds("204_4_3", 0)),
      ItemFromQueue("FortuneCookie", kFortuneCookie, {"tut_27_4_1"}, Holds("27_4_1")),
      ItemFromQueue("MagicClock", kMagicClock, {"tut_209_4_5"}, Holds("209_4_5")),
      ItemFromQueue("BottledLightning", kBottledLightning, {"tut_202_4_5"}, Holds("202_4_5")),
      {"CrownJewel",
       kCrownJewel,
       {.level = 6, .edit = OnBoard({"206_4_3", "206_4_3", "1_2_4"})},
       Does("wait 1\ndrag 0_0 0_1"),
       {"tut_206_4_4"},
       Holds("206_4_4", 0)},
      {"GemPouch",
       kGemPouch,
       {.level = 6, .edit = OnBoard({"205_7_1"})},
       Does("wait 1\ntap 0_0"),
       {"tut_205_7_1"},
       [] { return Hub().gameData.IIDOnBoard.size() == 2; }},
      {"TaskList",
       kTaskList,
       {.level = 4, .edit = OnBoard({"6_1_3", "1_2_4"})},
       Does("await-tap OnClickTaskBtn"),
       {"tut_task_list"}},
      {"FirstClaim",
       kFirstClaim,
       {.scene = kDecorationScene, .edit = OnBoard({"2_1_2", "1_2_4"})},
       Does("await-tap OnClickTaskBtn\nawait-tap TaskRow/OnBtnFinishClick"),
       {"tut_first_claim"},
       [] { return Hub().IsDoneTask("0_1_1"); }},
      {"DailyOrder",
       kDailyOrder,
       {.level = 7,
        .edit =
            [](GameData& r) {
              // The trigger has to close InfoDailyTask first, so its tutorial is taken off the
              // seen list again.
              r.CurrentUnlockItemLevel = {{"2", "5"}, {"3", "5"}}, std::erase(r.Tutorials, kDailyOrderInfo);
            }},
       Does("await-tap InfoDailyTask/OnHide"),
       {"tut_daily_order"}},
      {"DailyMissions",
       kDailyMissions,
       {.level = 6, .scene = kDecorationScene},
       arriving,
       {"tut_missions_open", "tut_missions_claim"},
       [] { return restaurant::Missions().ClaimedCount() == 1; }},
      {"MissionChest",
       kMissionChest,
       {.level = 6, .scene = kDecorationScene},
       ClaimTwoMissions,
       {"tut_mission_chest"},
       [] { return Hub().gameData.DailyMissionMilstone == 1; }},
      {"CafeStory",
       kCafeStory,
       {.scene = kDecorationScene, .edit = test::FinishTasks},
       arriving,
       {"story_cafe_1", "story_cafe_2", "story_cafe_3", "tut_next_tables", "tut_play"}},
      {"BackToBoard",
       kBackToBoard,
       {.level = 2, .scene = kDecorationScene, .edit = test::FinishTasks},
       arriving,
       {"tut_tables_1", "tut_tables_2", "tut_play_again"}},
      {"SeasideStory",
       kSeasideStory,
       {.level = 30, .scene = kDecorationScene, .edit = test::FinishTasks},
       Does("await-tap OnClickApplyBtn"),
       {"story_seaside_1", "story_seaside_2", "story_seaside_3", "tut_seaside_1", "tut_seaside_2"}},
      {"DecorationMode",
       kDecorationMode,
       {.level = 2, .scene = kDecorationScene, .edit = OnBoard({"2_1_3", "1_2_4"})},
       Claims("0_2_1"),
       {"tut_decoration_open", "tut_decoration_later"},
       Shows("OnClickMenuBtn")},
      {"Redecorating",
       kRedecorating,
       {.level = 6, .scene = kDecorationScene, .edit = OnBoard({"6_1_4", "2_1_4", "1_2_4"})},
       Claims("0_1_9"),
       {"tut_redecorate_open", "tut_redecorate_pick", "tut_redecorate_try"},
       [] { return test::RestaurantGame::Piece(117).Skin() == 2; }},
      {"NextPiece",
       kNextPiece,
       {.level = 7, .scene = kDecorationScene, .edit = OnBoard({"9_1_5", "6_1_4", "1_2_4"})},
       Claims("0_1_13"),
       {"tut_next_piece"},
       Shows("OnBtnPlayMergeClick")},
      {"Shop",
       kShop,
       {.level = 5},
       arriving,
       {"tut_shop_open", "tut_shop_tab", "tut_shop_free", "tut_shop_done"},
       [] { return Hub().gameData.ListItemInQueue.size() == 1; }},
      {"LuckyGift", kLuckyGift, {.level = 5}, arriving, {"tut_lucky_gift"}, Shows("RewardPanel")},
      {"BuyEnergy",
       kBuyEnergy,
       {.level = 4},
       Does("await-tap OnClickEnergyBtn"),
       {"tut_buy_energy"},
       [] { return Hub().Energy() == 200; }},
  };
}

// The game is optional because it can be built only once the lesson is known, and in Reach instead
// of the constructor, so that a failed ASSERT there can stop the test through
// ASSERT_NO_FATAL_FAILURE.
class Catalogue : public testing::TestWithParam<Lesson> {
 protected:
  // Returns when the tutorial has begun.
  void Reach() {
    const Lesson& lesson = GetParam();
    test::GameStart start = lesson.start;
    // Otherwise Game would replace the tutorials with empty templates.
    start.tutorials = true;
    start.edit = [&lesson](GameData& record) {
      // The order matters: all are marked as seen, the one under test is taken off, and the
      // lesson's edit comes last so that it can change the list further. Game does not mark them
      // itself for a level 1 record with tutorials on, as in FirstClaim.
      playtest::SkipTutorials();
      std::erase(record.Tutorials, lesson.id);
      if (lesson.start.edit) lesson.start.edit(record);
    };
    game.emplace(start);
    lesson.trigger(*game);
    game->WaitUntil([] { return static_cast<bool>(Tutorial::Showing()); }, "the tutorial");
    // Another tutorial may have come up first, and its steps would then be judged as this one's.
    ASSERT_EQ(Tutorial::Showing()->Owner().name, lesson.id);
  }

  // Looks for what a tutorial could leave behind: a changed time scale, a canvas still lifted
  // above the others, or an inventory button that takes no clicks.
  static void ExpectGameLeftPlayable() {
    EXPECT_EQ(engine::Time().Scale(), 1);
    for (const auto& canvas : engine::FindAll<engine::Canvas>()) {
      EXPECT_NE(canvas->order, kit::kLiftedOrder) << playtest::PathOf(canvas->Owner());
    }
    // The button is not judged while a further tutorial exists, as that one may be holding it.
    if (const auto button = engine::Find<board::InventoryHolder>(); button && !engine::Find<Tutorial>()) {
      EXPECT_TRUE(button->CanClick);
    }
  }

  std::optional<Game> game;
};

TEST_P(Catalogue, APlayerWhoFollowsTheHandGetsThrough) {
  ASSERT_NO_FATAL_FAILURE(Reach());
  Names steps;
  playtest::FinishTutorials(*game, [&](const std::string& step) { steps.push_back(step); });
  // Compares order and number as well, so a step that is skipped, repeated or added fails.
  EXPECT_EQ(steps, GetParam().steps);
  game->Wait(0.1);
  ExpectGameLeftPlayable();

  // Gives whatever the last step set going time to finish before the outcome is checked.
  game->Wait(1.5);
  EXPECT_TRUE(GetParam().worked());
  // These three are expected to stay unrecorded even when finished; comparing for equality also
  // fails if one of them is recorded after all.
  const bool recorded = GetParam().id != kClaimLevel2 && GetParam().id != kBackToBoard && GetParam().id != kShop;
  EXPECT_EQ(Hub().IsDoneTutorial(GetParam().id), recorded);
  EXPECT_FALSE(game->Logged("No text for the key"));
  EXPECT_FALSE(game->Logged("No picture is named"));
}

TEST_P(Catalogue, AMonkeyAtEveryStepCannotTrapThePlayer) {
  ASSERT_NO_FATAL_FAILURE(Reach());
  // The steps are not compared here, since the monkey's taps may change which ones come up.
  playtest::FinishTutorials(*game, [&](const std::string&) { playtest::Monkey(*game).Run(5); });
  game->Wait(0.1);
  // The monkey may have brought on another tutorial, which can rightly keep canvases lifted, so
  // the check is made only when none shows.
  if (!Tutorial::Showing()) ExpectGameLeftPlayable();
}

// Gives names such as Tutorials/Catalogue.APlayerWhoFollowsTheHandGetsThrough/Queue.
INSTANTIATE_TEST_SUITE_P(Tutorials, Catalogue, testing::ValuesIn(Lessons()), testing::PrintToStringParamName());

TEST(Tutorials, EachHasALessonAbove) {
  // Tutorials must be on, or the catalogue's entries would have been replaced by silent ones.
  Game game({.tutorials = true});
  Names written, tested;
  for (const engine::Template& recipe : engine::Catalogue().InFolder(kFolder)) written.push_back(recipe.name);
  for (const Lesson& lesson : Lessons()) tested.emplace_back(lesson.id);
  // Order is free but counts matter: a tutorial with no lesson, a lesson with no tutorial and a
  // tutorial with two lessons all fail.
  EXPECT_THAT(tested, testing::UnorderedElementsAreArray(written));
}

TEST(Tutorials, TwoTriggeredTogetherTakeTurns) {
  Game game({.level = 6, .edit = OnBoard({"1_2_4", "204_4_3", "107_6_1"}), .tutorials = true});
  // The second kChefsChest comes while the first is still pending or showing and must add nothing:
  // two steps for the chest, one for the coins, and no chest steps again.
  for (const std::string_view id : {kChefsChest, kCoinStack, kChefsChest}) Start(id);
  game.Wait(1);
  Names steps;
  playtest::FinishTutorials(game, [&](const std::string& step) { steps.push_back(step); });
  EXPECT_THAT(steps, testing::ElementsAre("tut_chefs_chest", "tut_chest_open", "tut_204_4_3"));
  // Once the last one is over, the board must not be left ignoring tutorials.
  EXPECT_FALSE(board::State().ignoreLoopTutorial);
}

}  // namespace
}  // namespace tutorial
