#include "restaurant/scene/main_menu_state.h"

#include "ads/ad_routines.h"
#include "core/message_manager.h"
#include "data/data_controller.h"
#include "engine/scene/scenes.h"
#include "online/accounts/account_transaction_controller.h"
#include "online/rating/rate_us_controller.h"
#include "restaurant/level/panel_level_controller.h"
#include "restaurant/tasks/task_panel_view.h"
#include "restaurant/tasks/task_rules.h"
#include "shell/panels/setting_panel_controller.h"
#include "shell/rewards/reward_panel_controller.h"
#include "shell/scenes/scene_controller.h"
#include "shell/top_bar/top_bar_controller.h"
#include "tutorial/start.h"

namespace restaurant {

using core::KeshMessageType;
using data::Hub;

namespace {

constexpr KeshMessageType kSubscriptions[] = {KeshMessageType::OnLoadingCompleted,
                                              KeshMessageType::OnBannerStateChange};
constexpr std::string_view kTaskBeforeDecorating = "0_2_1";
constexpr float kLeavingSeconds = 0.1f;

void GoToBoard() { shell::SceneController::Instance()->LoadScene(shell::kMergeScene, true, true); }

bool RewardsOnScreen() {
  return std::ranges::any_of(engine::FindAll<shell::RewardPanelController>(),
                             [](const auto& panel) { return !panel->isClose; });
}

}  // namespace

void MainMenuState::OnAwake() {
  for (const KeshMessageType type : kSubscriptions) core::Subscribe(type, *this);
}

void MainMenuState::OnDestroy() {
  for (const KeshMessageType type : kSubscriptions) core::Unsubscribe(type, *this);
  if (ads::AdsController::Instance()) ads::Ads().HideBannerAds();
}

void MainMenuState::OnEnable() {
  RefreshDecorationBtn();
  FollowBanner();
  core::Send(KeshMessageType::ShowTaskPopUp);
}

void MainMenuState::OnDisable() { core::Send(KeshMessageType::HideTaskPopUp); }

void MainMenuState::Handle(const core::Message& message) {
  if (message.type == KeshMessageType::OnLoadingCompleted) {
    RunAsync(Arrive());
  } else {
    OnBannerAdsStateChange(message.Bool(0));
  }
}

void MainMenuState::OnClickStartBtn() {
  if (WaitingMilestone()) {
    engine::Find<shell::TopBarController>()->OnClickLevelBtn();
  } else {
    GoToBoard();
  }
}

void MainMenuState::OnClickTaskBtn() { engine::Instantiate(kTaskPanel); }

void MainMenuState::CheckTaskNotification() {
  const int finishable = CountFinishableTasks();
  taskNotification->SetActive(finishable > 0);
  totalTask->SetText(std::to_string(finishable));
}

void MainMenuState::ShowRateUsPrefab() { online::RateUsController::Spawn(engine::Scenes().Active(), true); }

void MainMenuState::ShowLoginPanelPrefab() { RunAsync(OfferLogin()); }

engine::Sequence MainMenuState::OfferLogin() {
  // A pack panel closes itself when its pack is sold, and the rewards come up straight after: they go first.
  co_await engine::NextFrame();
  co_await engine::Until([] { return !RewardsOnScreen(); });
  if (!online::Accounts().IsLoggedIn()) online::Accounts().SpawnLoginPanel();
}

void MainMenuState::RefreshDecorationBtn() { decorationBtn->SetActive(Hub().IsDoneTask(kTaskBeforeDecorating)); }

void MainMenuState::CheckShowStory_OpenRes2() { tutorial::StartOnce(tutorial::kSeasideStory); }

void MainMenuState::OnClickSettingBtn() { engine::Instantiate(shell::kSettingPanel); }

void MainMenuState::OnClickDecorationBtn() {
  ++ads::Ads().currentDecorCount;
  ads::AfterInterstitial(*this, [this] { ChangeState(kMenuDecorationState); });
}

engine::Sequence MainMenuState::LoadMergeScene() {
  co_await engine::RealSeconds(kLeavingSeconds);
  GoToBoard();
}

}  // namespace restaurant
