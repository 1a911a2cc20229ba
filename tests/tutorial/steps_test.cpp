/*
 * Tests tutorial scripts and their dialogs, hands and hints on a level 4 board laid with the
 * single item 1_2_4. Most tests write a small script, start it through Begin, then send messages
 * or touches and look at the current step, the time scale and what is on screen. The Ref that
 * Begin returns turns false once the tutorial is gone, which is how several tests see it end. The
 * waits matter, because steps and dialogs take effect over game frames and not at the call.
 */
#include "board/game_play_controller.h"
#include "board/game_play_state.h"
#include "board/inventory/inventory_holder.h"
#include "core/message_manager.h"
#include "engine/time.h"
#include "playtest/pupil.h"
#include "restaurant/progress_game.h"
#include "shell/rewards/reward_panel_controller.h"
#include "support/fit.h"
#include "tutorial/forwarding/board_controls.h"
#include "tutorial/pointing/passive_hints.h"
#include "tutorial/scripts/script.h"
#include "tutorial/steps/board_steps.h"

namespace tutorial {
namespace {

using board::Board;
using core::KeshMessageType;
using data::Hub;
using data::ITEM_STATUS;
using engine::Ref;
using engine::Time;
using playtest::OnScreen;
using playtest::TutorialStep;

class Steps : public testing::Test {
 protected:
  void SetUp() override { game.Wait(1.5); }

  // Takes a plain function pointer, so the scripts passed in cannot capture anything from the
  // test. The short wait lets the tutorial start before the test looks at it.
  Ref<Tutorial> Begin(void (*write)(Script&)) {
    const Ref<Tutorial> tutorial =
        engine::Instantiate({"Test", [=](auto& root) { Script::Build(root, write); }}).Get<Tutorial>();
    game.Wait(0.1);
    return tutorial;
  }

  void Place(std::string id, data::Point point, ITEM_STATUS status = ITEM_STATUS::NONE) {
    Board().SpawnItemController(std::move(id), *Board().GetItemHolder(point), {}, status);
    game.Wait(0.6);
  }

  static engine::Vec2 Cell(data::Point point) { return Board().GetItemHolder(point)->GetPosition(); }

  test::Game game{
      {.level = 4, .edit = [](data::GameData& r) { r.IIDOnBoard = test::Laid({"1_2_4"}); }, .tutorials = true}};
};

// Puts the step under test between tut_merge and a closing tut_play line, so TutorialStep() tells
// whether it is still working or has advanced. Steps derived from DragStep also get a hand. The
// step is returned by reference so that the script can fill in its item id.
template <class Step>
Step& Working(Script& script) {
  script.Instruct(kTopDialog, "tut_merge");
  Step& step = script.With<Step>();
  if constexpr (std::is_base_of_v<DragStep, Step>) step.handTutorial = AddHand(step.Owner(), kHandOrder);
  script.Say("tut_play");
  return step;
}

TEST_F(Steps, ADialogStopsGameTimeAfterItsDelayAndAdvancesOnce) {
  Begin([](Script& script) {
    for (const char* key : {"tut_welcome", "tut_merge", "tut_play"}) script.Say(key);
  });
  // Only the 0.1 seconds from Begin have passed here, so time still runs; after one more second
  // the dialog has stopped it.
  EXPECT_EQ(Time().Scale(), 1);
  game.Wait(1);
  EXPECT_EQ(Time().Scale(), 0);

  const auto step = Tutorial::Showing()->steps->Current()->Get<GreetingTutorialState>();
  // Two taps and a direct call ask to advance three times. The script has three lines so that a
  // second advance would show up as tut_play instead of tut_merge.
  game.Play("tap 500,500\ntap 500,500");
  step->OnClickChangeState();
  EXPECT_EQ(Time().Scale(), 1);
  game.Wait(0.5);
  EXPECT_EQ(TutorialStep(), "tut_merge");
}

TEST_F(Steps, ARemovedTutorialPutsEverythingBack) {
  const auto write = [](Script& script) {
    script.Root().Owner().Add<InventoryUnlocker>();
    script.Show(kTopDialog, "tut_fridge", CellWith("1_2_4"));
  };
  // The tutorial is taken away in three ways: its own object is destroyed, the scene is loaded
  // again, or the cell it points at is hidden. Each must leave the same state behind.
  const std::function<void(Tutorial&)> removals[] = {
      [](Tutorial& tutorial) { tutorial.Owner().Destroy(); },
      [](Tutorial&) { shell::SceneController::Instance()->LoadScene(shell::kMergeScene, true, true); },
      [](Tutorial&) { Board().GetItemHolder({0, 0})->GetTransform().SetActive(false); }};
  for (const auto& remove : removals) {
    // Reset in each round, so that the true expected below cannot be left over from the round
    // before.
    Board().BtnInventory->CanClick = false;
    const Ref<Tutorial> tutorial = Begin(write);
    game.Wait(1.2);
    // These make sure that the tutorial has really taken hold; without them the checks after the
    // removal could pass on one that never started.
    ASSERT_EQ(Time().Scale(), 0);
    ASSERT_TRUE(board::State().ignoreLoopTutorial);

    remove(*tutorial);
    game.Wait(4);
    EXPECT_FALSE(tutorial);
    EXPECT_EQ(Time().Scale(), 1);
    EXPECT_TRUE(Board().BtnInventory->CanClick);
    EXPECT_FALSE(board::State().ignoreLoopTutorial);
    EXPECT_FALSE(Board().GetItemHolder({0, 0})->GetTransform().OwnCanvas());
    EXPECT_FALSE(OnScreen("DialogText"));
  }
}

TEST_F(Steps, ATutorialWaitsForPopupsAndEndsWhenItsTargetNeverComes) {
  shell::RewardPanelController::Spawn("Coin", 1);
  const Ref<Tutorial> tutorial =
      Begin([](Script& script) { script.Show(kTopDialog, "tut_fridge", CellWith("2_1_1")); });
  // With the reward panel open the tutorial exists but does not show. Once the panel is closed it
  // looks for 2_1_1, which is not on this board, and has to end by itself.
  game.Wait(5);
  EXPECT_TRUE(tutorial && !Tutorial::Showing());
  game.Play("tap OnClickClose\nwait 6");
  EXPECT_FALSE(tutorial);
}

TEST_F(Steps, ADialogViewShowsOnlyItsOwnTypeAndSurvivesBeingCalledBackWhileItHides) {
  const auto say = [&](auto... values) {
    core::Send(KeshMessageType::TutorialDialog, values...);
    game.Wait(0.1);
  };
  // No portrait belongs to this speaker name, and the view is expected to show portrait_lirra.
  say(kTopDialog, "One", "nobody");
  EXPECT_EQ(playtest::FindOnScreen("Speaker")->Get<engine::Image>()->PictureName(), "portrait_lirra");
  say(kNoDialog);
  // Comes 0.1 seconds after the dialog was told to go, so it is called back while still hiding.
  // The next message has the type but no text and must leave Two standing, in a single dialog.
  say(kTopDialog, "Two");
  say(kTopDialog);
  game.Play("wait 1\nexpect-text DialogText Two\nexpect-no DialogText#2");

  say(kCloseDialogs);
  // After kCloseDialogs a new text must no longer open the dialog.
  say(kTopDialog, "Three");
  game.Play("wait 1\nexpect-no DialogText");
}

TEST_F(Steps, ConversationSpeakersChangePoseOnlyWhenTheirPartChanges) {
  const auto view = engine::Find<ConversationDialogController>();
  // The repeated listening entry must keep its pose. On the return from speaking to listening the
  // pose is NPC1Listen and not NPC1AppearListen, because the speaker is already there.
  for (const auto& [state, pose] : {std::pair{kListening, "NPC1AppearListen"},
                                    {kListening, "NPC1AppearListen"},
                                    {kSpeaking, "NPC1Appear"},
                                    {kListening, "NPC1Listen"}}) {
    core::Send(KeshMessageType::TutorialDialog, kConversation, "Hello", state, "portrait_otto");
    game.Frame();
    EXPECT_EQ(view->NPC1.aniNPC->Current().name, pose);
    EXPECT_FALSE(OnScreen("NPC2"));
  }
}

TEST_F(Steps, AStoryPageTakesTwoTapsWhileItsTextAppearsAndCanBeSkipped) {
  Begin([](Script& script) {
    script.Story({{"story_cafe_1", "ui_tick"}, {"story_cafe_2", "ui_tick"}, {"story_cafe_3", "ui_tick"}});
    script.Say("tut_play");
  });
  // The first tap comes while the text is still appearing and leaves the page where it is; the
  // second one turns it.
  game.Tap("500,1800");
  EXPECT_EQ(TutorialStep(), "story_cafe_1");
  game.Tap("500,1800");
  EXPECT_EQ(TutorialStep(), "story_cafe_2");
  // Skipping leaves out story_cafe_3 as well and lands on the line after the story. The last event
  // reported must carry the tutorial's name, which Begin sets to Test.
  game.Play("await-tap OnBtnSkipClick");
  EXPECT_EQ(TutorialStep(), "tut_play");
  EXPECT_THAT(game.ReportedEvents().back(), testing::HasSubstr("\"Test\""));
}

TEST_F(Steps, TheMergeHandGoesFromAFreeItemToTheCobwebAndOnlyTheirCellsTakeFingers) {
  // The cobwebbed item is placed first, so the expected direction, from {2, 2} to {1, 1}, cannot
  // come from the order of placing.
  Place("2_1_2", {1, 1}, ITEM_STATUS::COBWEBBED);
  Place("2_1_2", {2, 2});
  Place("2_1_2", {3, 3});
  Begin([](Script& script) { Working<MergeEventListenerTutorial>(script).itemId = "2_1_2"; });
  const Hand::Gesture gesture = Tutorial::Showing()->Owner().GetInChildren<Hand>()->Shown();
  EXPECT_EQ(gesture.from, Cell({2, 2}));
  EXPECT_EQ(gesture.to, Cell({1, 1}));
  EXPECT_FALSE(playtest::Reachable(*playtest::FindOnScreen("0_0")));

  // Neither a merge of another item nor a drag to a cell outside the merge may advance the step.
  // The drag after that joins the two free items, which is not the move the hand shows but makes a
  // 2_1_3 all the same, and so it counts.
  core::Send(KeshMessageType::OnItemMerged, "3_1_3");
  game.Drag(Cell({3, 3}), Cell({6, 6}));
  game.Wait(1);
  EXPECT_EQ(TutorialStep(), "tut_merge");
  game.Drag(Cell({3, 3}), Cell({2, 2}));
  playtest::FinishTutorials(game);
  EXPECT_EQ(Hub().CountItem("2_1_3"), 1);
}

TEST_F(Steps, ABoardStepWithNoMoveToShowAdvances) {
  Place("2_1_1", {1, 1});
  Place("3_1_1", {2, 1}, ITEM_STATUS::COBWEBBED);
  Place("3_1_1", {3, 1}, ITEM_STATUS::COBWEBBED);
  // In turn: 2_1_1 has no partner, both 3_1_1 are cobwebbed so neither can be dragged, and 4_2_4
  // is not on the board for the two steps that want it. The last three are given no item id at
  // all.
  void (*const scripts[])(Script&) = {[](Script& s) { Working<MergeEventListenerTutorial>(s).itemId = "2_1_1"; },
                                      [](Script& s) { Working<MergeEventListenerTutorial>(s).itemId = "3_1_1"; },
                                      [](Script& s) { Working<MergeSpawnEventListener>(s).itemId = "4_2_4"; },
                                      [](Script& s) { Working<TapHereTutorial>(s).ItemID = "4_2_4"; },
                                      [](Script& s) { Working<BubbleItemFocusTutorial>(s); },
                                      [](Script& s) { Working<DropInventoryTutorial>(s); },
                                      [](Script& s) { Working<QueueItemTutorial>(s); }};
  for (const auto write : scripts) {
    const Ref<Tutorial> tutorial = Begin(write);
    EXPECT_EQ(TutorialStep(), "tut_play");
    // Ended by hand, so that the closing line does not stay up when the next script begins.
    tutorial->End();
  }
}

TEST_F(Steps, ADropStepCountsOnlyItsItemAndGivesUpOnAGeneratorThatDropsNothing) {
  const auto write = [](Script& script) {
    const auto step = script.Point(kTopDialog, "tut_fridge", &MergeSpawnEventListener::OnClickItem);
    step.actor.focusFrame = step.spotlight;
    step.actor.itemId = "1_2_4";
    step.actor.spawnId = "2_1_1";
    step.actor.numberRequired = 2;
  };
  const Ref<Tutorial> counting = Begin(write);
  // The required count is 2. The first 2_1_1 makes one, 3_1_1 is ignored, and the second 2_1_1
  // ends the tutorial, which must still be alive before each message.
  for (const char* id : {"2_1_1", "3_1_1", "2_1_1"}) {
    EXPECT_TRUE(counting);
    core::Send(KeshMessageType::OnItemSpawned, id, ITEM_STATUS::NONE);
    game.Wait(0.1);
  }
  EXPECT_FALSE(counting);

  // Leaves the generator with nothing to drop and its drop time at this moment. The messages above
  // made no real items, so a count of zero at the end shows that the tutorial finished without a
  // drop.
  Hub().gameData.IIDOnBoard.front()->CurrentItemCandrop = Hub().gameData.IIDOnBoard.front()->Stack = 0;
  Hub().gameData.IIDOnBoard.front()->DropItemTimeStamp = core::TimerNow();
  Begin(write);
  playtest::FinishTutorials(game);
  EXPECT_EQ(Hub().CountItem("2_1_1"), 0);
}

TEST_F(Steps, PassiveHintsBlockNothingAndGoAtAnySelection) {
  // With kFewGemsTwins taken off the list, the second 206_4_2 brings up the hand. Selecting a cell
  // removes it, and a third item must not bring it back.
  std::erase(Hub().gameData.Tutorials, kFewGemsTwins);
  Place("206_4_2", {2, 2});
  EXPECT_FALSE(OnScreen("Hand"));
  Place("206_4_2", {5, 5});
  EXPECT_EQ(engine::Find<Hand>()->Shown().to, Cell({5, 5}));
  game.Play("tap 0_0\nexpect-no Hand");
  Place("206_4_2", {6, 6});
  EXPECT_FALSE(OnScreen("Hand"));

  AddPassiveHint<PassiveInventoryItem>(board::State().Owner()).SetUpData(Cell({2, 2}));
  // The flag is held from the start, before the hand appears, and is released by the selection.
  EXPECT_TRUE(board::State().ignoreLoopTutorial);
  game.Play("wait 3.5\nexpect Hand\ntap 5_5\nexpect-no Hand");
  EXPECT_FALSE(board::State().ignoreLoopTutorial);
}

TEST_F(Steps, EveryTextFitsItsBoxInEveryLanguage) {
  const Ref<Tutorial> story = Begin([](Script& script) { script.Story({{"story_cafe_1", "ui_tick"}}); });
  // The empty text opens the dialog beside the story page, so both labels are on screen and can be
  // measured with one text after another.
  core::Send(KeshMessageType::TutorialDialog, kTopDialog, "");
  game.Wait(0.5);
  engine::Label& speech = *playtest::FindOnScreen("DialogText")->Get<engine::Label>();
  engine::Label& page = *playtest::FindOnScreen("StoryText")->Get<engine::Label>();
  for (const auto& [key, translations] : engine::Texts().All()) {
    if (!key.starts_with("tut_") && !key.starts_with("story_")) continue;
    engine::Label& label = key.starts_with("tut_") ? speech : page;
    for (const std::string& text : translations) {
      label.SetText(text);
      // A text may shrink to three quarters of the label's own size: at size 40, anything fitted
      // below 30 fails.
      EXPECT_GE(label.FittedSize(), 0.75f * label.style.size) << text;
    }
  }
}

}  // namespace
}  // namespace tutorial
