/*
 * Keeps the cards of the order bar in step with the open tasks and the live daily orders.
 * SetUpData subscribes to the board's messages and adds the missing cards; after that a change on
 * the board runs CheckCanCompleteTask, which scores the cards again and reorders them. The shared
 * state is taskItemControllers: AddCard and RemoveCard change it, the lookup by task ID prevents
 * duplicates, and its order becomes the order on screen.
 */
#include "restaurant/orders/new_task_ui_controller.h"

#include "core/message_manager.h"
#include "data/data_controller.h"
#include "engine/services.h"
#include "restaurant/orders/dailytask_ui_controller.h"
#include "restaurant/orders/order_bar_view.h"
#include "restaurant/tasks/task_rules.h"
#include "shell/top_bar/top_bar_controller.h"
#include "tutorial/start.h"

namespace restaurant {
namespace {

using core::KeshMessageType;
using data::Hub;
using Card = NewTaskUIItemController;

constexpr KeshMessageType kSubscriptions[] = {KeshMessageType::OnItemOnBoardChange,
                                              KeshMessageType::OnBackToMergeScene};
constexpr int kLevelOfClaimTutorial = 2;

bool IsForThisBoard(const data::GameTask& task) {
  return task.BoardConfig == data::kBothBoards || task.BoardConfig == Hub().CurrentBoard;
}

// Highest first; equals keep their order. There are few cards and they are nearly sorted already.
void SortByScore(std::vector<engine::Ref<Card>>& cards) {
  const auto before = [](const engine::Ref<Card>& a, const engine::Ref<Card>& b) { return a->Score > b->Score; };
  for (auto card = cards.begin(); card != cards.end(); ++card) {
    // All before card is sorted already; upper_bound finds the place behind equal scores and
    // rotate moves the card there. Scores 97, 1298, 98 become 1298, 97, 98 and then 1298, 98, 97.
    std::rotate(std::upper_bound(cards.begin(), card, *card, before), card, card + 1);
  }
}

}  // namespace

void NewTaskUIController::SetUpData() {
  for (const KeshMessageType type : kSubscriptions) core::Subscribe(type, *this);
  for (const data::GameTask* task : Hub().ListGameCurrentTasks) {
    if (IsForThisBoard(*task) && !GetNewTaskUIItemController(task->TaskID)) AddCard(kOrderCard).SetUpData(*task);
  }
  ResetCurrentDailyTasks();
  CheckCanCompleteTask();
  CheckFinishAllTask();
}

void NewTaskUIController::RemoveSubcriber() {
  for (const KeshMessageType type : kSubscriptions) core::Unsubscribe(type, *this);
}

void NewTaskUIController::Handle(const core::Message& message) {
  if (message.type == KeshMessageType::OnItemOnBoardChange) CheckCanCompleteTask();
  if (message.type == KeshMessageType::OnBackToMergeScene) RemoveSubcriber();
}

Card& NewTaskUIController::AddCard(const engine::Template& recipe) {
  // The result refers to the card and not to its slot in the list, so it stays valid when the list
  // grows. The card is listed before its SetUpData, hence the null check on gameTask in the
  // lookup.
  return *taskItemControllers.emplace_back(engine::Instantiate(recipe, *TaskContainer).Get<Card>());
}

void NewTaskUIController::RemoveCard(Card& card) {
  std::erase(taskItemControllers, &card);
  card.Owner().Destroy();
}

engine::Ref<Card> NewTaskUIController::GetNewTaskUIItemController(std::string_view ID) const {
  for (const auto& card : taskItemControllers) {
    if (card->gameTask && card->gameTask->TaskID == ID) return card;
  }
  return nullptr;
}

void NewTaskUIController::CheckCanCompleteTask() {
  bool anyFinishable = false;
  // No short-circuit here: each card has to refresh its tiles and score even after a finishable
  // one is found.
  for (const auto& card : taskItemControllers) anyFinishable |= card->CheckCanCompleteTask();
  SortByScore(taskItemControllers);
  // Moving the cards to the end one after another leaves them in list order.
  for (const auto& card : taskItemControllers) card->Owner().SetAsLastSibling();
  if (anyFinishable) scroll->ScrollTo(0);
}

void NewTaskUIController::CheckFinishAllTask() {
  const data::PlayerLevelData* level = Hub().GetPlayerLevelData(Hub().Level());
  if (!level) return;
  BtnFinishAll->SetActive(AllTasksAreDone(*level));
  if (BtnFinishAll->ActiveSelf() && Hub().Level() == kLevelOfClaimTutorial) tutorial::Start(tutorial::kClaimLevel2);
  ResetCurrentDailyTasks();
}

void NewTaskUIController::ResetCurrentDailyTasks() {
  // At midnight the whole list is replaced under the cards.
  for (const auto& card : std::vector(taskItemControllers)) {
    // The loop runs over a copy because RemoveCard erases from the list.
    if (!card->IsLive()) RemoveCard(*card);
  }
  for (const LiveOrder& order : std::vector(Hub().gameData.ListCurrentDailyTasks)) {
    if (!GetNewTaskUIItemController(order->Key)) InitDailyTaskItem(order);
  }
}

void NewTaskUIController::InitDailyTaskItem(const LiveOrder& kv) {
  const data::DailyGameTask* row = DailyOrders().GetDailyGameTaskData(kv->Key);
  // An order without a row, or for the other layout, gets no card and is looked at again on the
  // next reset.
  if (!row || !IsForThisBoard(row->GameTask)) return;
  Card& card = AddCard(kDailyOrderCard);
  card.SetUpData(kv);
  card.Owner().Get<DailytaskUIController>()->IntroduceOnce();
}

void NewTaskUIController::CheckShopnotification() {
  engine::LogInfo("CheckShopnotification");
  for (const auto& card : taskItemControllers) card->CheckShopNotification();
}

void NewTaskUIController::OnBtnFinishAllTaskCick() { engine::Find<shell::TopBarController>()->OnClickLevelBtn(); }

}  // namespace restaurant
