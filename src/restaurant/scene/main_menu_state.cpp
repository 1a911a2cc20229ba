#include "restaurant/scene/main_menu_state.h"

#include "ads/ad_routines.h"
#include "core/message_manager.h"
#include "data/data_controller.h"
#include "shell/panels/setting_panel_controller.h"
#include "shell/scenes/scene_controller.h"
#include "shell/top_bar/top_bar_controller.h"

namespace restaurant {

using core::KeshMessageType;
using data::Hub;

namespace {

constexpr KeshMessageType kSubscriptions[] = {KeshMessageType::OnLoadingCompleted,
                                              KeshMessageType::OnBannerStateChange};
constexpr std::string_view kTaskBeforeDecorating = "0_2_1";
constexpr float kLeavingSeconds = 0.1f;

bool MilestoneIsWaiting() {
  const data::MilestonesData* milestone = Hub().GetCurrentMilestonesData();
  return milestone && std::ranges::all_of(milestone->LevelRequire, [](int level) { return level < Hub().Level(); });
}

void GoToBoard() { shell::SceneController::Instance()->LoadScene(shell::kMergeScene, true, true); }

}  // namespace

void MainMenuState::OnAwake() {
  for (const KeshMessageType type : kSubscriptions) core::Subscribe(type, *this);
}

void MainMenuState::OnDestroy() {
  for (const KeshMessageType type : kSubscriptions) core::Unsubscribe(type, *this);
  if (ads::AdsController::Instance()) ads::Ads().HideBannerAds();
}

void MainMenuState::OnEnable() {
  decorationBtn->SetActive(Hub().IsDoneTask(kTaskBeforeDecorating));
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
  if (MilestoneIsWaiting()) {
    engine::Find<shell::TopBarController>()->OnClickLevelBtn();
  } else {
    GoToBoard();
  }
}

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
