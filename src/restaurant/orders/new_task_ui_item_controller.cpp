/*
 * Shows one order as a card and carries it through being served. SetUpData builds the tiles from
 * the task's row, TickConditions marks the rows that are met, and CheckCanCompleteTask turns the
 * result into the score by which the bar sorts. A tap on the finish button passes an interstitial
 * and DoFinish before Serve checks everything again, takes the items and calls Complete. The
 * virtual methods let the daily card replace single steps, and the serving_ flag keeps one order
 * from being served twice.
 */
#include "restaurant/orders/new_task_ui_item_controller.h"

#include <charconv>

#include "ads/ad_routines.h"
#include "board/game_play_controller.h"
#include "board/game_play_state.h"
#include "board/panels/info_detail_controller.h"
#include "core/audio/audio_controller.h"
#include "core/message_manager.h"
#include "data/data_controller.h"
#include "engine/services.h"
#include "online/api_controller.h"
#include "online/firebase_service_controller.h"
#include "restaurant/daily/daily_missions_controller.h"
#include "restaurant/orders/new_task_ui_controller.h"
#include "restaurant/orders/order_bar_view.h"
#include "restaurant/tasks/task_rules.h"
#include "restaurant/tasks/task_widgets.h"
#include "shell/kit/motion.h"
#include "shell/panels/setting_panel_controller.h"
#include "shell/ui_controller.h"
#include "shop/items/item_slot.h"

namespace restaurant {
namespace {

using data::Hub;
using shell::IconName;

// For task 0_3_2 the base is 100 - 2 = 98. One of two rows met makes 198; both make 98 + 200 +
// 1000 = 1298, so finishable orders move ahead of those with a few rows met.
constexpr int kBaseScore = 100, kScorePerMetRow = 100, kFinishableScore = 1000;
constexpr double kServeDelay = 0.1;
constexpr int kFirstLevelWithShopDots = 5, kLastLevelWithExactShopDots = 7;

// Steps follow their own numbering and not the place in the level: 0_3_2 comes before 0_3_1.
constexpr std::pair<std::string_view, std::string_view> kFunnelSteps[] = {
    {"0_1_1", "n4_order_level1"},     {"0_2_1", "n9_1storder_level2"},  {"0_2_2", "n10_2ndorder_level2"},
    {"0_3_2", "n14_1storder_level3"}, {"0_3_1", "n15_2ndorder_level3"}, {"0_3_3", "n16_3rdorder_level3"},
    {"0_3_4", "n17_4thorder_level3"},
};

// The third part of a task id: its place within its level.
std::optional<int> PlaceOf(std::string_view taskID) {
  // Cuts off two parts: 0_3_2 becomes 3_2 and then 2. An id with fewer separators gives nothing,
  // and a third part that is not a number gives 0.
  for (int skipped = 0; skipped < 2; ++skipped) {
    const size_t separator = taskID.find('_');
    if (separator == std::string_view::npos) return std::nullopt;
    taskID.remove_prefix(separator + 1);
  }
  int place = 0;
  std::from_chars(taskID.data(), taskID.data() + taskID.size(), place);
  return place;
}

// Later on, an earlier item of the same chain counts too.
bool OfferHelpsWith(const std::string& offerID, const std::string& wantedID) {
  // Below level 5 nothing matches, from 5 to 7 only the wanted item itself. From level 8 on, an
  // order for item level 4 is also helped by level 2 of the same type, but not by level 5.
  if (Hub().Level() <= kLastLevelWithExactShopDots)
    return Hub().Level() >= kFirstLevelWithShopDots && offerID == wantedID;
  const data::ItemDataBase* offer = Hub().GetItemDataBase(offerID);
  const data::ItemDataBase* wanted = Hub().GetItemDataBase(wantedID);
  return offer && wanted && offer->ItemTypeID == wanted->ItemTypeID && offer->ItemLevel <= wanted->ItemLevel;
}

bool ShopHelpsWith(const std::string& wantedID) {
  return std::ranges::any_of(shop::kItemSlots, [&](shop::ItemSlot slot) {
    // Stock is tested first, so the row of an empty slot is not read.
    return slot.Stock() > 0 && OfferHelpsWith(slot.Row()->ID, wantedID);
  });
}

void TakeOffTheBoard(const data::ItemPtr& item) {
  shell::UIController::Instance()->InfoDetailController->CheckResetWhenDestroyItemFinishTask(item->InstanceID);
  board::Board().DestroyItem(item);
  // An item of the other layout has no view that would take its record along.
  Hub().RemoveIngameItemData(item);
}

}  // namespace

void NewTaskUIItemController::SetUpData(const data::GameTask& task) {
  gameTask = &task;
  SetBaseScore();
  BtnFastFinish->SetActive(shell::IsCheatActive());
  for (const data::KeyValue& row : task.CompleteCondition) {
    shell::DisplayItem& tile = AddConditionWidget(*this);
    tile.SetUpData(IconName(row.Key));
    ShowChainOnTap(tile, row.Key);
  }
  CheckShopNotification();
  ShowRewards();
  ShowCustomer();
  TickConditions();
  // An order that can be served from the start makes no sound in CheckCanCompleteTask.
  PreCheckFinish = isFinish;
}

void NewTaskUIItemController::SetBaseScore() {
  if (const std::optional<int> place = PlaceOf(gameTask->TaskID)) _taskScore = kBaseScore - *place;
}

void NewTaskUIItemController::ShowRewards() {
  for (const data::KeyValue& reward : gameTask->Rewards) {
    AddRewardWidget(*this).SetUpData(IconName(reward.Key), reward.Value, false);
  }
  if (!IsDailyTask) AddRewardWidget(*this).SetUpData(IconName("Exp"));
}

void NewTaskUIItemController::ShowCustomer() {
  const int customer = PlaceOf(gameTask->TaskID).value_or(0) + Hub().Level();
  SkeletonGraphicCustomer->SetData(GetSkeletonDataAssetCustomer(customer));
  Play("idle");
  ResetPositionSkeletonGraphicCustomer(customer);
}

data::ResourceHelper::Figure NewTaskUIItemController::GetSkeletonDataAssetCustomer(int CustomerIndex) const {
  return data::ResourceHelper::Instance()->GetSkeletonDataAssetCustomer(CustomerIndex);
}

void NewTaskUIItemController::ResetPositionSkeletonGraphicCustomer(int) {
  SkeletonGraphicCustomer->Owner().At(0, kCustomerDrop);
}

void NewTaskUIItemController::Play(std::string_view animation) {
  // Leaves a running animation alone, as repeated checks ask for the same one and would restart
  // it.
  if (SkeletonGraphicCustomer->CurrentAnimation() != animation) SkeletonGraphicCustomer->SetAnimation(animation, true);
}

size_t NewTaskUIItemController::TickConditions() {
  size_t metRows = 0;
  for (size_t row = 0; row < TaskRequireItems.size(); ++row) {
    const bool met = NeedOf(*gameTask, row).Met();
    TaskRequireItems[row]->SetActiveSub(met);
    metRows += met;
  }
  // An order without rows counts as finishable, with 0 of 0 met.
  isFinish = metRows == TaskRequireItems.size();
  BtnFinish->SetActive(isFinish);
  if (isFinish) Owner().SetSiblingIndex(Bar().BtnFinishAll->SiblingIndex() + 1);
  return metRows;
}

bool NewTaskUIItemController::CheckCanCompleteTask() {
  Score = _taskScore + kScorePerMetRow * static_cast<int>(TickConditions());
  Play(isFinish ? "happy" : "idle");
  if (!isFinish) return false;
  Score += kFinishableScore;
  ReportCanFinish(*gameTask);
  if (!std::exchange(PreCheckFinish, true)) core::PlaySound("sfx_task_can_done");
  return true;
}

void NewTaskUIItemController::CheckShopNotification() {
  for (size_t row = 0; row < goShopNotification.size(); ++row) {
    goShopNotification[row]->SetActive(ShopHelpsWith(gameTask->CompleteCondition[row].Key));
  }
}

bool NewTaskUIItemController::IsLive() const { return Hub().IsInCurrentTask(gameTask->TaskID); }

void NewTaskUIItemController::OnBtnFinishClick() {
  // The items are checked first, so a tap that comes too early does not set serving_. Once it is
  // set, further taps are ignored while the interstitial is pending.
  if (!HoldsItemsFor(*gameTask) || std::exchange(serving_, true)) return;
  ++ads::Ads().currentToMapCount;
  ads::AfterInterstitial(*this, [this] { DoFinish(); });
  for (const auto& [taskID, step] : kFunnelSteps) {
    if (taskID == gameTask->TaskID) online::CloudService().LogUserGuideByStep(step);
  }
}

engine::Sequence NewTaskUIItemController::ServeShortly() {
  co_await engine::RealSeconds(kServeDelay);
  Serve();
}

void NewTaskUIItemController::Serve() {
  // The order or its items may have gone since the tap. Clearing the flag lets the player try
  // again.
  if (Owner().Doomed() || !IsLive() || !HoldsItemsFor(*gameTask)) {
    serving_ = false;
    return;
  }
  const data::SaveHold hold;
  for (const auto& tile : TaskRequireItems) kit::Sparkle(tile->Owner().ScreenPosition());
  TakeItemsFor(*gameTask, TakeOffTheBoard);
  CountMission(mission::kServeOrder);
  Complete();
  // Items taken from the other layout leave without a word from the board.
  Bar().CheckCanCompleteTask();
  board::State().CheckTaskNotification();
}

// Completes the order without checking or taking items and without an interstitial.
void NewTaskUIItemController::OnBtnFastFinishClick() {
  if (!IsLive() || std::exchange(serving_, true)) return;
  const data::SaveHold hold;
  CountMission(mission::kServeOrder);
  Complete();
}

void NewTaskUIItemController::Complete() {
  // Recorded before CheckFinishAllTask, which asks whether the level's tasks are done. The rewards
  // start from this card, so they are spawned before RemoveCard.
  Hub().OnFinishTask(*gameTask);
  shell::UIController::Instance()->SpawnTaskReward(*gameTask, &Owner());
  shell::UIController::Instance()->SpawnRewardExp(Owner(), true);
  core::Send(core::KeshMessageType::OnDataChange);
  Bar().RemoveCard(*this);
  Bar().CheckFinishAllTask();
  Hub().SaveData(false);
  online::APIController::Instance()->TrackTask({"ta_" + gameTask->TaskID, "tadone"});
}

// The card must sit below a bar, because the result is dereferenced unchecked.
NewTaskUIController& NewTaskUIItemController::Bar() const { return *Owner().GetInParents<NewTaskUIController>(); }

}  // namespace restaurant
