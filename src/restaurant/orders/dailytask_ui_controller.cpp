/*
 * Runs a daily order's card against its deadline. SetUpData takes the start time from the order,
 * and from then on each timer tick either refreshes the countdown or, once no time is left,
 * replaces the order. Serving and timing out both end in GiveWay, which changes the order in the
 * data, removes the card and lets the bar add the next one.
 */
#include "restaurant/orders/dailytask_ui_controller.h"

#include "core/lists.h"
#include "core/message_manager.h"
#include "data/data_controller.h"
#include "online/api_controller.h"
#include "restaurant/daily/info_daily_task_controller.h"
#include "restaurant/orders/new_task_ui_controller.h"
#include "restaurant/orders/order_bar_view.h"
#include "shell/ui_controller.h"
#include "tutorial/ids.h"

namespace restaurant {
namespace {

using core::GlobalTimer;
using data::Hub;

constexpr double kImpatientSeconds = 30;
// Some 29,000 years. A time left beyond it comes from a damaged start.
constexpr double kLongestDuration = 9.2e11;

}  // namespace

void DailytaskUIController::OnStart() { GlobalTimer::Instance()->SubcribeITimer(this); }

void DailytaskUIController::OnDestroy() {
  if (const auto& timer = GlobalTimer::Instance()) timer->UnSubcribeITimer(this);
}

void DailytaskUIController::SetUpData(const LiveOrder& order) {
  kv = order;
  timeStamp = StartOf(*kv);
  // The row must exist, since it is used unchecked from here on; the order bar looks it up before
  // it makes a card.
  DailyGameTask = DailyOrders().GetDailyGameTaskData(kv->Key);
  NewTaskUIItemController::SetUpData(DailyGameTask->GameTask);
  unHappy = false;
  CheckCanCompleteTask();
  // Negated so that a start that is not a number is caught too. Such an order begins again with
  // its full time, and the new start is written back to it.
  if (!(std::abs(SecondsLeft()) <= kLongestDuration)) {
    timeStamp = core::TimerNow();
    kv->Value = data::NumberText(timeStamp);
  }
  ShowTimeLeft();
}

data::ResourceHelper::Figure DailytaskUIController::GetSkeletonDataAssetCustomer(int CustomerIndex) const {
  return data::ResourceHelper::Instance()->GetSkeletonDataAssetCustomerDaily(CustomerIndex);
}

void DailytaskUIController::ResetPositionSkeletonGraphicCustomer(int) {
  SkeletonGraphicCustomer->Owner().At(0, kDailyCustomerDrop);
}

bool DailytaskUIController::CheckCanCompleteTask() {
  Clock->SetActive(!NewTaskUIItemController::CheckCanCompleteTask());
  return isFinish;
}

bool DailytaskUIController::IsLive() const { return core::Contains(Hub().gameData.ListCurrentDailyTasks, kv); }

double DailytaskUIController::SecondsLeft() const { return DailyGameTask->TimeLimit - core::TimerNow() + timeStamp; }

void DailytaskUIController::ShowTimeLeft() {
  txtTimeCountDown->SetText(core::ToolHelper::GetTextTime(SecondsLeft(), true));
  // With a limit of 600 and 150 seconds left this is 1 - 150 / 600 = 0.75. The max keeps a limit
  // of 0 from dividing by zero.
  const double elapsed = 1 - SecondsLeft() / std::max(DailyGameTask->TimeLimit, 1);
  imgProgressTimeCOuntDown->fillAmount = static_cast<float>(std::clamp(elapsed, 0.0, 1.0));
}

void DailytaskUIController::OnTick() {
  if (Owner().Doomed()) return;
  if (SecondsLeft() <= 0) return GiveWay(false);
  ShowTimeLeft();
  if (SecondsLeft() < kImpatientSeconds && !std::exchange(unHappy, true)) Play("frustrating");
}

// With no time left, the next tick sees to the card.
void DailytaskUIController::DoFinish() {
  if (SecondsLeft() > 0) Serve();
}

void DailytaskUIController::Complete() {
  shell::UIController::Instance()->SpawnTaskReward(*gameTask, &Owner());
  core::Send(core::KeshMessageType::OnDataChange);
  GiveWay(true);
  online::APIController::Instance()->TrackTask({"ta_Daily_" + gameTask->TaskID, "tadone"});
  Hub().SaveData(false);
}

// The data changes first, because ResetCurrentDailyTasks compares the cards with the live list and
// would bring the old order back if it still stood there.
void DailytaskUIController::GiveWay(bool served) {
  DailyOrders().ResetDailyTask1Type(kv, served);
  Bar().RemoveCard(*this);
  if (!served) Bar().CheckFinishAllTask();
  Bar().ResetCurrentDailyTasks();
  Hub().hooks.refreshOrderBadges();
}

void DailytaskUIController::OnBtnInfoClick() { engine::Instantiate(kInfoDailyTask); }

void DailytaskUIController::IntroduceOnce() {
  if (Hub().IsDoneTutorial(tutorial::kDailyOrderInfo)) return;
  OnBtnInfoClick();
  Hub().AddDoneTutorial(tutorial::kDailyOrderInfo);
}

}  // namespace restaurant
