/*
 * Runs the merge scene around the board: its start, the badges, the arrival lessons, toasts, the
 * pointing hand and the exits. OnEnable shows the layout's background and starts Begin, which
 * subscribes to messages, has the board build itself and sets the shop watch going. After that
 * Handle answers the end of loading with OnArrival, and item messages with a new count of
 * finishable orders. The hand runs in a sequence of its own, which ignoreLoopTutorial pauses and
 * HintMerge ends.
 */
#include "board/game_play_state.h"

#include "ads/ad_routines.h"
#include "board/game_play_controller.h"
#include "board/rules/item_rules.h"
#include "data/data_controller.h"
#include "data/resource_helper.h"
#include "engine/input/input.h"
#include "engine/services.h"
#include "online/firebase_service_controller.h"
#include "restaurant/daily/daily_missions_controller.h"
#include "restaurant/orders/dailytask_ui_controller.h"
#include "restaurant/tasks/task_panel_view.h"
#include "restaurant/tasks/task_rules.h"
#include "shell/developer/cheat_controller.h"
#include "shell/kit/widgets.h"
#include "shell/scenes/scene_controller.h"
#include "shop/panel/daily_offer_element.h"
#include "tutorial/pointing/passive_hints.h"
#include "tutorial/start.h"

namespace board {
namespace {

using core::KeshMessageType;
using data::Hub;
using engine::Ref;

constexpr KeshMessageType kHeard[] = {KeshMessageType::OnLoadingCompleted, KeshMessageType::OnItemSpawned,
                                      KeshMessageType::OnItemMerged};

constexpr double kBeginDelay = 0.1;
constexpr double kToastSeconds = 1.333;

constexpr std::string_view kFirstOrder = "0_1_1";
constexpr int kLastLevelWithHand = 3;
constexpr double kHandDelay = 5, kHandPeriod = 3;

constexpr int kTakeOutLevel = 3, kShopTutorialLevel = 5, kDailyOrdersLevel = 7;
constexpr double kShopBadgeSeconds = 15;

shell::SceneController& Loader() { return *shell::SceneController::Instance(); }

bool ShopTutorialIsDue() {
  return Hub().Level() == kShopTutorialLevel && !Hub().IsDoneTutorial(tutorial::kShop) &&
         shop::DailyOfferElement::IsOfferActive(shop::kFirstVideoSupply);
}

}  // namespace

GamePlayState& State() { return *data::ResourceHelper::Instance()->GamePlayState; }

void GamePlayState::OnEnable() {
  for (int layout = 0; layout < std::ssize(Background); ++layout)
    Background[layout]->SetActive(layout == Hub().CurrentBoard);
  RunAsync(Begin());
}

engine::Sequence GamePlayState::Begin() {
  co_await engine::RealSeconds(kBeginDelay);
  for (const KeshMessageType type : kHeard) core::Subscribe(type, *this);
  if (online::CloudService().IsTestDevice()) cheat = shell::AddDeveloperTools(Owner());
  // Not awaited, so the lines below do not wait for the board to be finished.
  Board().Run(Board().InitGameBoard());
  CheckTaskNotification();
  RunAsync(WatchShop());
  // Started with Run so that StopSequences in HintMerge can end it.
  if (Hub().IsDoneTask(kFirstOrder) && Hub().Level() <= kLastLevelWithHand) Run(PointAtGenerator());
}

void GamePlayState::OnDisable() {
  if (handTutorial_) handTutorial_->Destroy();
  for (const KeshMessageType type : kHeard) core::Unsubscribe(type, *this);
}

void GamePlayState::Handle(const core::Message& message) {
  if (message.type == KeshMessageType::OnLoadingCompleted) return OnArrival();
  CheckTaskNotification();
  // The text is read as an item id only for a spawn; a merge just refreshes the count.
  if (message.type != KeshMessageType::OnItemSpawned) return;
  if (const std::string& id = message.Text(0); id == tutorial::kToolbox || id == tutorial::kFortuneCookie)
    tutorial::StartOnce(id);
}

void GamePlayState::OnArrival() {
  ads::Ads().activeBanner = false;
  ads::Ads().HideBannerAds();
  engine::Input().multiTouch = false;
  ShowArrivalTutorial();
  if (Hub().Level() == kHarbourLevel) {
    tutorial::StartOnce(tutorial::kHarbourDoor);
    if (Hub().CurrentBoard == 1) tutorial::StartOnce(tutorial::kHarbour);
  }
  restaurant::Missions().CheckNotification();
}

// One lesson to a visit.
void GamePlayState::ShowArrivalTutorial() {
  if (!Hub().IsDoneTutorial(tutorial::kFirstGame)) online::CloudService().LogUserGuideByStep("n1_game_start");
  // A true answer from StartOnce ends the choice, so the order of these lines is the order of
  // priority.
  if (tutorial::StartOnce(tutorial::kFirstGame)) return;
  if (Board().goInQueue && tutorial::StartOnce(tutorial::kQueue)) return;
  // An exact level, not a minimum: a player who first arrives here at level 4 is not offered this
  // lesson.
  if (Hub().Level() == kTakeOutLevel && tutorial::StartOnce(tutorial::kTakeFromInventory)) return;
  if (ShopTutorialIsDue()) return tutorial::Start(tutorial::kShop);
  if (Hub().Level() < kDailyOrdersLevel) return;
  if (const auto card = engine::Find<restaurant::DailytaskUIController>()) card->IntroduceOnce();
}

void GamePlayState::CheckTaskNotification() {
  const int ready = restaurant::CountFinishableTasks();
  taskNotification->SetActive(ready > 0);
  totalTask->SetText(std::to_string(ready));
}

void GamePlayState::CheckShopNotification() {
  using shop::DailyOfferElement;
  dailyOfferNotification->SetActive(DailyOfferElement::IsOfferActive(shop::kFreeSupply) ||
                                    DailyOfferElement::IsOfferActive(shop::kFirstVideoSupply));
}

engine::Sequence GamePlayState::WatchShop() {
  while (true) {
    CheckShopNotification();
    co_await engine::GameSeconds(kShopBadgeSeconds);
  }
}

// Here and below: a scene change asked for during another is dropped, so nothing may be undone ahead of it.
void GamePlayState::MoveToBoard(int boardIndex) {
  if (Loader().isLoading) return;
  // Set before the load, because OnEnable and InitGameBoard read it in the arriving scene. Were
  // the load refused after this, the index would no longer fit the lists bound to the running
  // board.
  Hub().CurrentBoard = boardIndex;
  Loader().LoadScene(shell::kMergeScene, true, true);
}

void GamePlayState::OnClickMenuBtn() {
  if (Loader().isLoading) return;
  ++ads::Ads().currentToMapCount;
  ads::AfterInterstitial(*this, [] {
    core::Send(KeshMessageType::OnBackToMergeScene);
    Loader().LoadScene(shell::kDecorationScene, true, true);
    ads::Ads().ShowStarter = true;
  });
}

void GamePlayState::OnClickTaskBtn() { engine::Instantiate(restaurant::kTaskPanel); }

void GamePlayState::ShowNotification(std::string_view text) {
  // The active object doubles as the busy flag: a text sent 1 second after another is lost, one
  // sent after 1.4 seconds shows.
  if (notification->ActiveSelf()) return;
  notification->SetActive(true);
  kit::LabelOf(*notification)->SetText(text);
  AfterRealSeconds(kToastSeconds, [this] { notification->SetActive(false); });
}

engine::Sequence GamePlayState::PointAtGenerator() {
  const Ref hand(tutorial::AddPassiveHint<tutorial::PassiveTutorialTapHere>(Owner()));
  handTutorial_ = hand->Owner();
  co_await engine::GameSeconds(kHandDelay);
  while (Hub().Level() <= kLastLevelWithHand) {
    // Waiting at the top of each pass keeps both continues from looping without a pause. A
    // generator is first pointed at after 5 + 3 = 8 seconds at the earliest, and while one is
    // charged the hand is placed anew every 3 + 3 = 6 seconds.
    co_await engine::GameSeconds(kHandPeriod);
    if (ignoreLoopTutorial) continue;
    const BoardController::Cells cells = Board().GetAllIHolerByItemID(kFirstGenerator);
    const auto charged = std::ranges::find_if(
        cells, [](const Ref<IHolder>& cell) { return cell->GetChildIngameItemData()->CurrentItemCandrop > 0; });
    handTutorial_->SetActive(charged != cells.end());
    if (charged == cells.end()) continue;
    hand->SetIpData((*charged)->GetPosition());
    co_await engine::GameSeconds(kHandPeriod);
  }
}

void GamePlayState::IgnoreLoopTutorial(bool Ignore) {
  ignoreLoopTutorial = Ignore;
  // The loop looks at the flag only once in a pass, so the hand is hidden here at once. Clearing
  // the flag shows nothing until the loop comes round.
  if (Ignore && handTutorial_) handTutorial_->SetActive(false);
}

void GamePlayState::HintMerge(std::string_view itemID, engine::Vec2 from, engine::Vec2 to) {
  // Has to come first: a running PointAtGenerator would switch the hand on again.
  StopSequences();
  if (handTutorial_) handTutorial_->SetActive(false);
  auto& hint = tutorial::AddPassiveHint<tutorial::PassiveTutorialMerge1_4_2>(Owner());
  hint.MergeTargetID = Hub().GetItemDataBase(itemID)->MergeID;
  hint.SetIpData(from, to);
}

}  // namespace board
