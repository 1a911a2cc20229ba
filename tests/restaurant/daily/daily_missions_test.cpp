/*
 * Plays the daily missions from counting to reward: progress is added through the missions
 * controller, then claimed in the panel, and claimed missions in turn open the milestone chests.
 * The tests press buttons by script, and call the panel's handlers directly for presses that the
 * interface no longer offers. What was paid is read from the hub and from the saved game.
 */
#include "engine/ui/controls.h"
#include "restaurant/daily/daily_mission_panel_controller.h"
#include "restaurant/daily/daily_mission_panel_view.h"
#include "restaurant/daily/daily_missions_controller.h"
#include "restaurant/daily/info_daily_task_controller.h"
#include "restaurant/progress_game.h"
#include "restaurant/restaurant_game.h"
#include "support/fit.h"

namespace restaurant {
namespace {

using data::Hub;
using test::MissionProgress;
using testing::ElementsAre;
using testing::SizeIs;

class DailyMissions : public testing::Test {
 protected:
  DailyMissionPanelController& Open() {
    game.Play("await-tap BtnDailyMission\nwait 0.5");
    return *engine::Find<DailyMissionPanelController>();
  }
  // Adds far more than is needed. Counting stops at the target, so this simply completes the
  // mission.
  static void Reach(int id) { Missions().OnAddDailyMissionsDataValue(id, 1000); }

  test::RestaurantGame game{12};
};

TEST_F(DailyMissions, CountingStopsAtTheTargetAndIgnoresClaimedAndUnknownMissions) {
  // A value of -1 marks a mission whose reward has been claimed.
  Missions().GetDailyMissionsSave(mission::kComeBack)->Value = "-1";
  CountMission(mission::kComeBack);
  CountMission(77);
  Hub().AddEnergy(-5, false);
  Missions().OnAddDailyMissionsDataValue(mission::kMerge, 149);
  EXPECT_EQ(MissionProgress(mission::kComeBack), "-1");
  // Spending five energy at once counts as one step, not five.
  EXPECT_EQ(MissionProgress(mission::kSpendEnergy), "1");
  game.Play("expect-no BtnDailyMission/RedDot");

  CountMission(mission::kMerge);
  // The first count reaches 150 and the second must not go past it.
  CountMission(mission::kMerge);
  EXPECT_EQ(MissionProgress(mission::kMerge), "150");
  game.Play("expect BtnDailyMission/RedDot\nexpect-no BtnDailyMission#2");
}

TEST_F(DailyMissions, AMissionPaysOnceAndOnlyWhenReached) {
  Reach(mission::kSpendEnergy);
  const int gold = Hub().Gold(), gems = Hub().Gem();
  DailyMissionPanelController& panel = Open();
  EXPECT_EQ(playtest::TextOf("Mission1/Amount"), "60");
  game.Play("tap OnBtnClaimClick\nwait 0.1\nexpect-no Mission1\ntap Mission3/OnBtnClaimClick");
  // Presses each row's button once more, claimed and unreached ones alike. None of this may change
  // the totals below.
  for (const auto& row : panel.DailyMissionUIItems) row->OnBtnClaimClick();

  // The gold reward grows with the level: five for each of twelve gives the 60 shown on the row.
  EXPECT_EQ(Hub().Gold(), gold + 5 * 12);
  EXPECT_EQ(Hub().Gem(), gems + 2);
  EXPECT_EQ(Hub().Energy(), 100);
  EXPECT_EQ(MissionProgress(mission::kSpendEnergy, game.Saved()), "-1");
  EXPECT_EQ(MissionProgress(mission::kMerge), "0");
  EXPECT_THAT(game.Events("StartDailyMission"), SizeIs(1));
}

TEST_F(DailyMissions, ChestsOpenInTurnOnceEach) {
  DailyMissionPanelController& panel = Open();
  const auto claimUpTo = [&](int last) {
    for (int id = 1; id <= last; ++id) {
      Reach(id);
      panel.DailyMissionUIItems[id - 1]->OnBtnClaimClick();
    }
  };
  claimUpTo(3);
  // Chests are numbered from 1 to 5. Three claimed missions earn the first, so 0 and 6 don't exist
  // and 2 is still out of turn.
  for (const int chest : {0, 2, 6}) panel.OnMilestoneRewardClick(chest);
  EXPECT_TRUE(Missions().CheckNotification());
  game.Play("wait 0.1\ntap OnMilestoneRewardClick\nexpect-no OnMilestoneRewardClick");
  for (const int chest : {1, 2}) panel.OnMilestoneRewardClick(chest);
  EXPECT_THAT(test::IdsOf(game.Saved().ListItemInQueue), ElementsAre("209_4_1"));
  EXPECT_FALSE(Missions().CheckNotification());

  claimUpTo(10);
  // The leading 5 is refused because 2 is next. Then 2 to 5 open in order, and the repeated 5
  // gives nothing.
  for (const int chest : {5, 2, 3, 4, 5, 5}) panel.OnMilestoneRewardClick(chest);
  EXPECT_THAT(test::IdsOf(game.Saved().ListItemInQueue),
              ElementsAre("209_4_1", "203_7_1", "201_7_1", "205_7_1", "209_4_2"));
  EXPECT_THAT(game.Events("FinishDailyMission"), SizeIs(1));
  EXPECT_FALSE(Missions().CheckNotification());
}

TEST_F(DailyMissions, AnOpenPanelFollowsTheNewDay) {
  Open();
  // From ten in the morning, 50380 seconds lead to 23:59:40, so midnight passes during the wait.
  // The second night jumps 25 hours, to just after one o'clock, which leaves the 22:59 checked
  // below.
  for (const char* night : {"clock +50380\nwait 25", "clock +90000\nwait 2"}) {
    game.Play("tap Mission1/OnBtnClaimClick\nexpect-no OnBtnClaimClick");
    game.Play(night);
    game.Play("expect Mission1/OnBtnClaimClick");
  }
  EXPECT_THAT(playtest::TextOf("TimeLeft"), testing::StartsWith("22:59:"));
}

TEST_F(DailyMissions, FindLeadsToTheBoard) {
  Open();
  game.Play("tap Mission4/OnBtnFindClick\nawait-scene Merge");
}

TEST_F(DailyMissions, ThePanelsFit) {
  test::ExpectPopupFits(game, []() -> engine::Object& { return engine::Instantiate(kInfoDailyTask); });
  // Tries the list at its top and at its very end, since different rows are in view.
  for (const float scrolled : {0.f, 1.f}) {
    test::ExpectPopupFits(game, [&]() -> engine::Object& {
      engine::Object& panel = engine::Instantiate(kDailyMissionPanel);
      game.Frame();
      const auto list = panel.GetInChildren<engine::ScrollView>();
      list->ScrollTo(scrolled * list->MaxOffset());
      return panel;
    });
  }
}

TEST(DailyMissionBtnTest, AppearsWithLevelSix) {
  test::RestaurantGame game(5);
  game.Play("wait 1\nexpect-no BtnDailyMission");
  test::FinishTasks(Hub().gameData);
  game.Relaunch();
  game.Play("await-tap OnClickApplyBtn\nawait BtnDailyMission");
}

}  // namespace
}  // namespace restaurant
