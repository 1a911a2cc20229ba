/*
 * Opens the level panel over games at chosen levels and checks which buttons it offers and what
 * they pay. Tests set up the record first, by finishing tasks or moving Day, the position in the
 * milestones, and then open the panel. Several press a button twice or call its handler directly
 * while an ad or a claim is under way, to show that a reward or level is given once. The remaining
 * tests cover the end panel, the discovery reward and the fit of all these panels.
 */
#include "restaurant/level/discovery_rewards_panel.h"
#include "restaurant/level/panel_level_controller.h"
#include "restaurant/level/panel_level_view.h"
#include "restaurant/level/the_end.h"
#include "restaurant/progress_game.h"
#include "restaurant/restaurant_game.h"
#include "shell/ui_controller.h"
#include "support/fit.h"

namespace restaurant {
namespace {

using data::Hub;
using playtest::OnScreen;
using test::FinishTasks;
using test::RestaurantGame;

// The result of Find is dereferenced unchecked, so the level button must be there and must open
// the panel. The reference is good only while that panel exists.
PanelLevelController& OpenPanel(test::Game& game) {
  game.Play("wait 1\nawait-tap OnClickLevelBtn\nwait 0.5");
  return *engine::Find<PanelLevelController>();
}

TEST(LevelPanelTest, OffersTheLevelUpWhenAllIsServedAndItsVideoFromLevelFive) {
  const struct {
    int level;
    bool served, levelUp, video;
  } cases[] = {{4, true, true, false}, {5, true, true, true}, {5, false, false, false}};
  for (const auto& c : cases) {
    RestaurantGame game(c.level);
    game.Wait(0.2);
    if (c.served) FinishTasks(Hub().gameData);
    const PanelLevelController& panel = OpenPanel(game);
    EXPECT_EQ(OnScreen("OnBtnLevelUpClick"), c.levelUp);
    EXPECT_EQ(OnScreen("OnBtnLevelUpx2Click"), c.video);
    EXPECT_EQ(OnScreen("OnBtnPlayMergeClick"), !c.levelUp);
    // Children count from zero, so level 5 is marked on child 4.
    EXPECT_TRUE(panel.mlContain->Children()[c.level - 1]->Get<MileStoneItemController>()->GoCurrent->Active());
    EXPECT_FALSE(OnScreen("OnBtnClaimMilestoneClick"));
  }
}

TEST(LevelPanelTest, AVideoDoublesTheRewardsAndASkippedOneChangesNothing) {
  RestaurantGame game(11);
  game.Wait(0.2);
  FinishTasks(Hub().gameData);
  OpenPanel(game);
  // Closing the ad early must leave the panel open and the factor at 1, so that the same button
  // can be used again below.
  game.Play("tap OnBtnLevelUpx2Click\nawait-tap CloseAd\nwait 3\nexpect LevelPanel");
  EXPECT_EQ(Hub().x2Rewards, 1);

  game.Tap("OnBtnLevelUpx2Click");
  game.WaitUntil([] { return Hub().x2Rewards == 2; }, "the video's end");
  // Called while the doubled level-up is already running: it must neither set the factor back to 1
  // nor report level 11 a second time.
  engine::Find<PanelLevelController>()->OnBtnLevelUpClick();
  EXPECT_EQ(Hub().x2Rewards, 2);
  game.WaitUntil([] { return Hub().Level() == 12; }, "the level-up");
  EXPECT_THAT(game.ReportedEvents(), testing::Contains(testing::HasSubstr("lvl011")).Times(1));
}

TEST(LevelPanelTest, ASecondTapDoesNotGetRoundTheInterstitial) {
  RestaurantGame game(15);
  game.Wait(0.2);
  FinishTasks(Hub().gameData);
  PanelLevelController& panel = OpenPanel(game);
  test::MakeInterstitialDue(game);
  panel.OnBtnLevelUpClick();
  // The second call comes before the ad is up. If it went straight to the level-up, the level
  // would already be 16 when the ad shows.
  panel.OnBtnLevelUpClick();
  game.Play("wait 2.5\nexpect InterstitialAd");
  EXPECT_EQ(Hub().Level(), 15);
  game.WaitUntil([] { return Hub().Level() == 16; }, "the level-up");
}

// The first milestone pays an energy box and three gems.
TEST(MilestoneTest, PaysOnceAndSkipsNoneWhileTheNextIsWaitingToo) {
  // The plain button is expected to pay 3 gems and one box, the X2 button 6 gems and two boxes.
  for (const int times : {1, 2}) {
    RestaurantGame game(11, [](data::GameData& record) { record.Day = 1; });
    const int gems = Hub().Gem();
    PanelLevelController& panel = OpenPanel(game);
    game.Tap(times == 1 ? "OnBtnClaimMilestoneClick" : "OnBtnClaimMilestoneX2Click");
    // Waits for the claim to be recorded, so the two calls below meet the second milestone, which
    // is claimable at level 11 as well. Were they accepted, Day would pass 2.
    game.WaitUntil([] { return Hub().gameData.Day != 1; }, "the claim");
    panel.OnBtnClaimMilestoneClick();
    panel.OnBtnClaimMilestoneX2Click();
    game.Play("wait 5\nexpect-no LevelPanel");
    EXPECT_EQ(Hub().gameData.Day, 2);
    EXPECT_EQ(Hub().Gem(), gems + 3 * times);
    EXPECT_EQ(test::IdsOf(Hub().gameData.ListItemInQueue), std::vector<std::string>(times, "201_7_1"));
  }
}

TEST(MilestoneTest, TheLastOneCanBeClaimedBeforeTheEndPanel) {
  // Taking one off Day leaves the last milestone unclaimed. The start button then leads to the
  // claim, the level button afterwards to the end panel, and once that is hidden the start button
  // goes to the board.
  RestaurantGame game(169, [](data::GameData& record) { --record.Day; });
  game.Play(R"(await-tap OnClickStartBtn
               await-tap OnBtnClaimMilestoneClick
               await-tap OnClickLevelBtn
               await-tap The_end/OnHide
               await-tap OnClickStartBtn
               await-scene Merge)");
}

TEST(LevelPanelTest, StaysShutWhileASkinIsBeingChosen) {
  // FinishTasks edits the record before launch, so the game starts with level 3 served and goes on
  // to the choice of a skin by itself.
  RestaurantGame game(3, FinishTasks);
  game.Play("await OnClickApplyBtn\ntap OnClickLevelBtn\nwait 0.5\nexpect-no LevelPanel");
}

TEST(DiscoveryTest, PaysTheRowOfTheItemsLevelOnce) {
  RestaurantGame game(4);
  const int gold = Hub().Gold();
  shell::UIController::Instance()->ShowDiscoveryReward("2_1_5", 5);
  game.Play("await-tap DiscoveryRewardsPanel/OnClickClose\nwait 3\nexpect-no DiscoveryRewardsPanel");
  // Gold is compared with its value before the panel, energy with a fixed total.
  EXPECT_EQ(Hub().Gold(), gold + 8);
  EXPECT_EQ(Hub().Energy(), 106);
}

TEST(LevelPanelTest, ThePanelsFit) {
  RestaurantGame game(160);
  const auto fits = [&](const engine::Template& panel) {
    test::ExpectPopupFits(game, [&]() -> engine::Object& { return engine::Instantiate(panel); });
  };
  // The panel is measured in three states that build on each other: orders open, orders served,
  // and a milestone waiting as well. The order of these lines matters, since the record is not
  // reset between them.
  fits(kLevelPanel);
  FinishTasks(Hub().gameData);
  fits(kLevelPanel);
  --Hub().gameData.Day;
  fits(kLevelPanel);
  fits(kTheEnd);
  // This panel needs an item to show, so it is opened through the UI controller and looked up
  // afterwards.
  test::ExpectPopupFits(game, []() -> engine::Object& {
    shell::UIController::Instance()->ShowDiscoveryReward("1_2_6", 6);
    return engine::Find<DiscoveryRewardsPanel>()->Owner();
  });
}

}  // namespace
}  // namespace restaurant
