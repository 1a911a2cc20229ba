#include <fmt/format.h>

#include "ads/ads_controller.h"
#include "board/rules/item_rules.h"
#include "core/message_manager.h"
#include "data/data_controller.h"
#include "engine/input/input.h"
#include "engine/services.h"
#include "engine/settings.h"
#include "online/firebase_service_controller.h"
#include "restaurant/daily/daily_missions_controller.h"
#include "restaurant/decoration/decoration_data_controller.h"
#include "restaurant/decoration/decoration_skin_panel.h"
#include "restaurant/scene/main_menu_state.h"
#include "restaurant/tasks/task_rules.h"
#include "shell/rewards/flights.h"
#include "shell/rewards/reward_panel_controller.h"
#include "shell/top_bar/top_bar_controller.h"
#include "shop/offers/starter_pack_icon.h"
#include "shop/panel/daily_offer_element.h"
#include "shop/panel/shop_panel_controller.h"
#include "tutorial/start.h"

namespace restaurant {

using core::KeshMessageType;
using data::FurnitureChoice;
using data::Hub;
using engine::Prefs;
using engine::RealSeconds;
using engine::Sequence;

namespace {

constexpr float kStageSeconds = 0.01f;
constexpr int kStarterPackLevel = 4, kFirstLevelWithOffers = 6;
constexpr int kFirstReportedLevel = 7, kLastReportedLevel = 9;
constexpr std::string_view kFirstCounter = "1_112_1", kFirstTables = "1_115_1";
constexpr std::string_view kEndOfTeaHouse = "3_343_1";
constexpr double kShopPauseSeconds = 6 * core::kSecondsPerHour;
constexpr double kStarterPackPauseSeconds = 60;
constexpr float kItemLandingScale = 0.3f;

const data::PlayerLevelData* FinishedLevel() {
  const data::PlayerLevelData* level = Hub().GetPlayerLevelData(Hub().Level());
  return level && AllTasksAreDone(*level) ? level : nullptr;
}

// Stores the present time under the key, unless the time stored there is too recent.
bool Restamp(std::string_view key, double pauseSeconds) {
  const double now = core::ToolHelper::ConvertToUnixTimeNow();
  if (now - data::ParseDouble(Prefs().GetString(key, "0")) < pauseSeconds) return false;
  Prefs().SetString(key, data::NumberText(now));
  Prefs().Save();
  return true;
}

}  // namespace

Sequence MainMenuState::Arrive() {
  ads::Ads().activeBanner = true;
  ads::Ads().ShowBannerAds();
  engine::Input().multiTouch = true;
  const engine::Request<bool> celebrated;
  try {
    co_await CheckFinishAllTask(celebrated);
  } catch (const std::exception& error) {
    engine::ReportError(error);
  }
  const bool quiet = celebrated.Done() && !celebrated.Result();
  engine::Jobs().Post(Bind([this, quiet] { RunArrivalChecks(quiet); }));
}

Sequence MainMenuState::CheckFinishAllTask(engine::Request<bool> result) {
  const data::PlayerLevelData* finished = FinishedLevel();
  if (finished) co_await LevelUp(*finished);
  co_await RealSeconds(kStageSeconds);
  const bool gifted = GivePortalWhenDue();
  Hub().IsFinishAllTask = finished || gifted;
  result.Resolve(Hub().IsFinishAllTask);
}

Sequence MainMenuState::LevelUp(data::PlayerLevelData level) {
  const std::optional<FurnitureChoice> choice = FurnitureChoice::Parse(level.FunitureID);
  RaiseLevel(level, choice);
  co_await RealSeconds(kStageSeconds);
  if (choice && choice->skin) co_await OfferSkins(*choice);

  if (level.FunitureID == kFirstCounter) tutorial::StartOnce(tutorial::kCafeStory);
  if (level.FunitureID == kFirstTables) tutorial::Start(tutorial::kBackToBoard);
  IntroduceMissions();
  engine::LogInfo("CheckFinishAllTask");
  Hub().SaveData(false);
  core::Send(KeshMessageType::OnDataChange);
  if (level.FunitureID == kEndOfTeaHouse) engine::Find<shell::TopBarController>()->OnClickLevelBtn();
}

// Everything that a level-up changes in the record, with no wait in between.
void MainMenuState::RaiseLevel(const data::PlayerLevelData& level, const std::optional<FurnitureChoice>& choice) {
  const data::SaveHold hold;
  const int reached = level.Level + 1;
  online::CloudService().TrackAttribution(
      {engine::Settings().Text("attribution.levelCompleteToken"), {{"level", std::to_string(level.Level)}}});
  Hub().SetLevel(reached);
  if (reached == kStarterPackLevel) Prefs().SetInt("should_open_starter", 1);
  if (reached >= kFirstReportedLevel && reached <= kLastReportedLevel) {
    online::CloudService().LogEventLevel(engine::Settings().Text(fmt::format("attribution.level{}Token", reached)));
  }
  Hub().ReCheckGameTask();
  for (int times = std::exchange(Hub().x2Rewards, 1); times > 0; --times) ClaimReward(level.Rewards);
  if (choice) Decorations().UnlockDecoration(choice->furniture);
  if (choice && choice->skin) Decorations().SetDecorationSkin(choice->furniture, *choice->skin, false);
  Hub().SaveData(false);
}

void MainMenuState::ClaimReward(const data::KeyValues& rewards) {
  const shell::EarnSources sources = shell::EarnSources::Named("Task").WithoutEnergy();
  const shell::GrantRule rule{
      .currencies = sources, .items = sources, .announcesEnergy = true, .announcesEnergyItems = true};
  for (const shell::Payout& payout : shell::Grant(rewards, rule)) {
    shell::FlyPayout(payout, engine::Root().ScreenRect().Centre(), itemInQueuePosition->ScreenPosition(),
                     kItemLandingScale);
  }
}

Sequence MainMenuState::OfferSkins(FurnitureChoice choice) {
  const data::DecorationState* state = Decorations().GetDecorationState(choice.furniture);
  if (state && state->skins.size() > 2) {
    core::Send(KeshMessageType::ActiveSelectSkin, choice.furniture);
    co_await RealSeconds(kStageSeconds);
    if (const auto panel = engine::Find<DecorationSkinPanel>()) panel->callBackWhenClose = true;
    co_return;
  }
  // The flag is still the previous check's: this one stores its own only when it ends.
  if (Hub().IsFinishAllTask && !Hub().ListGameCurrentTasks.empty()) Decorations().FocusTask();
  Hub().IsFinishAllTask = false;
}

bool MainMenuState::GivePortalWhenDue() {
  if (Hub().Level() != board::kHarbourLevel || Hub().IsDoneTutorial(board::kPortalToHarbour)) return false;
  data::ItemList& queue = Hub().gameData.ListItemInQueue;
  queue.insert(queue.begin(), data::NewItem(std::string(board::kPortalToHarbour)));
  Hub().AddDoneTutorial(board::kPortalToHarbour);
  shell::RewardPanelController::Spawn(std::string(board::kPortalToHarbour), 1);
  return true;
}

void MainMenuState::RunArrivalChecks(bool quiet) {
  Missions().CheckNotification();
  if (!quiet || Hub().Level() < kFirstLevelWithOffers) return;
  if (!IntroduceMissions() && !OpenShopWhenDue()) CheckStarterPack();
}

bool MainMenuState::IntroduceMissions() {
  if (Hub().Level() < DailyMissionsController::kUnlockLevel) return false;
  SetActiveBtnDailyMission();
  return tutorial::StartOnce(tutorial::kDailyMissions);
}

void MainMenuState::CheckStarterPack() {
  if (ads::Ads().ShowStarter) {
    // Back from the board, the visit is noted and nothing is shown.
    engine::LogInfo("AdsController.Instance.ShowStarter: True");
    Restamp("StarterPackAfterBFM", kStarterPackPauseSeconds);
  } else if (const auto& icon = shop::StarterPackIcon::Instance(); icon && icon->IsPackActive()) {
    icon->CheckOpenPanelStater();
  }
}

void MainMenuState::CallBackShowRelax() { shop::OpenPackOnOffer(); }

// One attempt for each launch, and none once today's energy chest has been taken.
bool MainMenuState::OpenShopWhenDue() {
  if (!std::exchange(Hub().FirstCheckOpen, false)) return false;
  if (!shop::DailyOfferElement::IsOfferActive(shop::kLastVideoSupply)) return false;
  if (!Restamp("FirstCheckOpenShop", kShopPauseSeconds)) return false;
  engine::Find<shell::TopBarController>()->OnClickOpenShop(shop::kItemsShop);
  return true;
}

}  // namespace restaurant
