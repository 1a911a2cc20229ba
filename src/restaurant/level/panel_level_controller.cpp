/*
 * Runs the panel that shows either the current level or a milestone waiting to be claimed. OnStart
 * keeps the answer of WaitingMilestone in offered_, and the strip, the page shown and the claim
 * buttons go by it. Payment checks again, since a video may have run in between. Levelling up,
 * plain or doubled, ends in DoLevelUp, which reports the level and loads the decoration scene.
 */
#include "restaurant/level/panel_level_controller.h"

#include "ads/ad_routines.h"
#include "core/lists.h"
#include "core/message_manager.h"
#include "data/data_controller.h"
#include "engine/services.h"
#include "engine/settings.h"
#include "engine/ui/layout.h"
#include "online/firebase_service_controller.h"
#include "restaurant/level/panel_level_view.h"
#include "restaurant/level/the_end.h"
#include "restaurant/scene/main_menu_state.h"
#include "restaurant/tasks/task_rules.h"
#include "restaurant/tasks/task_widgets.h"
#include "shell/kit/motion.h"
#include "shell/scenes/scene_controller.h"
#include "shell/top_bar/top_bar_controller.h"
#include "shell/ui_controller.h"

namespace restaurant {
namespace {

using ads::RewardedVideo;
using data::Hub;
using data::MilestonesData;
using engine::Object;
using Marker = MileStoneItemController;

constexpr int kFirstLevelWithVideo = 5;
constexpr int kLastTutorialLevel = 6;
constexpr std::array<std::string_view, 3> kFunnelSteps{"n5_claim_level1", "n11_claim_level2", "n18_claim_level3"};
constexpr std::array kAttributedLevels{11, 15, 18};
constexpr size_t kMostMarkersUnspread = 5;

bool SceneIsChanging() { return shell::SceneController::Instance()->isLoading; }

void ShowVideoButton(Object& button, Object& placeholder) {
  const bool ready = ads::Ads().IsRewardVideoAdsReady();
  button.SetActive(ready);
  placeholder.SetActive(!ready);
}

// DoLevelUp calls this before it loads the next scene. Levels 1 to 3 map to entries 0 to 2, so
// level 2 reports n11_claim_level2.
void ReportLevelUp(int level) {
  auto& cloud = online::CloudService();
  if (level >= 1 && level <= std::ssize(kFunnelSteps)) cloud.LogUserGuideByStep(kFunnelSteps[level - 1]);
  if (level == kLastTutorialLevel) cloud.LogTutorialComplete();
  if (core::Contains(kAttributedLevels, level)) {
    cloud.LogEventLevel(engine::Settings().Text(fmt::format("attribution.level{}Token", level)));
  }
}

void ClaimMilestone(const MilestonesData* milestone, int times, const engine::Ref<Object>& from) {
  // Pays nothing if the milestone is null or is no longer the one waiting, as can happen with a
  // late call.
  if (!milestone || milestone != WaitingMilestone()) return;
  const data::SaveHold hold;
  shell::UIController& hub = *shell::UIController::Instance();
  for (const data::KeyValue& reward : milestone->Rewards) {
    // One spawn for each unit: a value of 3 with times at 2 makes six.
    for (int left = reward.GetValueToInt() * times; left > 0; --left) {
      // The panel's object may be gone by the time a video ends; the rewards then start from the
      // hub.
      hub.SpawnReward(reward.Key, from ? *from : hub.Owner(), true);
    }
  }
  ++Hub().gameData.Day;
}

}  // namespace

const MilestonesData* WaitingMilestone() {
  const MilestonesData* milestone = Hub().GetCurrentMilestonesData();
  const auto isBehind = [](int level) { return level < Hub().Level(); };
  // The player must be past all the required levels: with 3, 4 and 5 required, level 5 is too
  // early and level 6 will do. An empty list counts as met.
  return milestone && std::ranges::all_of(milestone->LevelRequire, isBehind) ? milestone : nullptr;
}

void OpenLevelPanel() {
  const int level = Hub().Level();
  const bool atTheEnd = level == shell::TopBarController::kLastLevel || !Hub().GetPlayerLevelData(level);
  // The last milestone comes first: until it is claimed, Play leads here and not to the board.
  engine::Instantiate(atTheEnd && !WaitingMilestone() ? kTheEnd : kLevelPanel);
}

void MileStoneItemController::SetUpData(int status) {
  GoTick->SetActive(status == kReached);
  GoCurrent->SetActive(status == kCurrent);
  GoLock->SetActive(status == kAhead);
}

void PanelLevelController::OnStart() {
  const MilestonesData* milestone = Hub().GetCurrentMilestonesData();
  // Must be set before ShowStrip, which reads it to choose between the claim button and its grey
  // twin.
  offered_ = WaitingMilestone();
  GoMilestoneReward->SetActive(milestone);
  if (milestone) ShowStrip(*milestone);
  txtMilestoneTitle->Owner().Parent()->SetActive(offered_);
  txtLevelTitle->Owner().Parent()->SetActive(!offered_);
  txtLevel->Owner().Parent()->SetActive(!offered_);
  if (offered_) {
    ShowMilestone(*offered_);
  } else if (const data::PlayerLevelData* level = Hub().GetPlayerLevelData(Hub().Level())) {
    ShowLevel(*level);
  }
}

void PanelLevelController::ShowStrip(const MilestonesData& milestone) {
  txtDay->SetText(std::to_string(Hub().gameData.Day));
  imgMilestoneIcon->SetPicture(milestone.IconID);
  ShowVideoButton(*x2Reward2, *x2Reward2NoAds);
  const int current = Hub().Level();
  for (const int level : milestone.LevelRequire) {
    Marker& marker = *engine::Instantiate(kMilestoneMarker, *mlContain).Get<Marker>();
    // At level 4, the markers for 3, 4 and 5 become reached, current and ahead.
    marker.SetUpData(level < current ? Marker::kReached : level == current ? Marker::kCurrent : Marker::kAhead);
    marker.txtLevel->SetText(std::to_string(level));
  }
  // From six markers on, the fixed spacing gives way to spreading them along the row.
  if (milestone.LevelRequire.size() > kMostMarkersUnspread) {
    engine::Stack& row = *mlContain->Get<engine::Stack>();
    row.spacing = 0;
    row.spreads = true;
  }
  BtnMilestonReward->SetActive(offered_);
  GrayBtnMilestonReward->SetActive(!offered_);
}

void PanelLevelController::ShowMilestone(const MilestonesData& milestone) {
  const std::string day = std::to_string(Hub().gameData.Day);
  GoMileStone->SetActive(true);
  ShowRewards(milestone.Rewards);
  txtMilestoneTitle->SetKey("txt_milestone_title", {day});
  txtLevelName->SetKey("name_day_" + day);
  engine::LogInfo("md.IconID {}", milestone.IconID);
  imgLevelIcon->SetPicture(milestone.IconID);
}

void PanelLevelController::ShowLevel(const data::PlayerLevelData& level) {
  const std::string number = std::to_string(level.Level);
  txtLevelTitle->SetKey("txt_player_level", {number});
  txtLevelName->SetKey("name_level_" + number);
  txtLevel->SetText(number);
  imgLevelIcon->SetPicture(level.IconID);
  ShowRewards(level.Rewards);

  const int done = CountDoneTasks(level);
  txtEXP->SetText(fmt::format("{}/{}", done, level.TaskRequire.size()));
  imgProgressBar->fillAmount = Hub().GetTaskLevelProgress();

  // With nothing done the level does not count as finished, even if its task list is empty.
  const bool finished = done > 0 && AllTasksAreDone(level);
  for (const auto& unfinished : {GoLevel, GrayBtnLeveUp, BtnPlayMerge}) unfinished->SetActive(!finished);
  if (!finished) return;
  // ShowLevel does not hide these for an unfinished level, so they have to start out hidden.
  BtnLevelUp->SetActive(true);
  (level.Level >= kFirstLevelWithVideo ? GoLevelUp : GOLevelUpNoAds)->SetActive(true);
  ShowVideoButton(*x2Reward1, *x2Reward1NoAds);
  Animate(txtLevel->Owner()).ScaleTo(1.1f, 0.25f).With(engine::Ease::kInOut).PingPong();
}

void PanelLevelController::ShowRewards(const data::KeyValues& rewards) {
  for (const data::KeyValue& reward : rewards) AddNamedReward(*Contain, reward);
}

void PanelLevelController::OnBtnLevelUpClick() {
  // The exchange lets the first tap through and turns away later ones. It is tested second, so a
  // tap during a scene change does not set the flag.
  if (SceneIsChanging() || std::exchange(levellingUp_, true)) return;
  ++ads::Ads().currentDoneLevelCount;
  // Overwrites a 2 that an earlier doubled level-up may have left.
  Hub().x2Rewards = 1;
  ads::AfterInterstitial(*this, DoLevelUp);
}

void PanelLevelController::OnBtnLevelUpx2Click() {
  // Reads the flag without setting it, so the plain button still works if the video grants
  // nothing.
  if (SceneIsChanging() || levellingUp_) return;
  const auto doubleUp = [level = Hub().Level()] {
    // If the level has changed since the tap, this grant does nothing, so one video cannot double
    // a different level.
    if (Hub().Level() != level) return;
    Hub().x2Rewards = 2;
    DoLevelUp();
  };
  ads::ShowRewardedVideo(*this, {.placement = "LevelUpx2",
                                 .delay = RewardedVideo::Delay::kNone,
                                 .record = RewardedVideo::Record::kAfterGrant,
                                 .grant = doubleUp});
}

void PanelLevelController::DoLevelUp() {
  // Checked again, because an ad may have run since the tap.
  if (SceneIsChanging()) return;
  ReportLevelUp(Hub().Level());
  core::Send(core::KeshMessageType::OnBackToMergeScene);
  shell::SceneController::Instance()->LoadScene(shell::kDecorationScene, true, true);
}

void PanelLevelController::OnBtnClaimMilestoneClick() {
  OnHide();
  // No test for null is needed here, as ClaimMilestone turns a null milestone away.
  ClaimMilestone(offered_, 1, Owner());
}

void PanelLevelController::OnBtnClaimMilestoneX2Click() {
  if (!offered_ || kit::Closing(*this)) return;
  // Captures the milestone and a reference to the object instead of the panel itself, so the
  // rewards can be paid even if the panel has gone before the video ends.
  const auto claimTwice = [milestone = offered_, from = engine::Ref(Owner())] { ClaimMilestone(milestone, 2, from); };
  ads::ShowRewardedVideo(*this, {.placement = "MilestoneX2",
                                 .delay = RewardedVideo::Delay::kNone,
                                 .record = RewardedVideo::Record::kAfterGrant,
                                 .grant = claimTwice,
                                 .onGranted = [this] { OnHide(); }});
}

void PanelLevelController::OnBtnPlayMergeClick() {
  // Where the scene has no main menu to start the game from, the panel just closes.
  if (const auto menu = engine::Find<MainMenuState>()) {
    menu->OnClickStartBtn();
  } else {
    OnHide();
  }
}

void PanelLevelController::OnHide() { kit::Dismiss(*this); }

}  // namespace restaurant
