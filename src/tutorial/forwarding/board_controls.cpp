/*
 * Connects tutorial steps to the merge scene. The free functions look up what a step should point
 * at and answer null when it is not there, and the companions pass a tap on to the board's own
 * controllers, mostly through Forward. Many of them then advance the step. Several also switch the
 * loop hints off when a step starts and on again at a later tap, so a change to one handler has to
 * keep that pair intact.
 */
#include "tutorial/forwarding/board_controls.h"

#include "board/game_play_controller.h"
#include "board/game_play_state.h"
#include "board/inventory/inventory_holder.h"
#include "board/inventory/inventory_item_controller.h"
#include "board/inventory/inventory_panel_controller.h"
#include "board/inventory/item_in_queue_controller.h"
#include "board/panels/info_detail_controller.h"
#include "board/panels/list_item_info_item_controller.h"
#include "board/panels/list_item_info_panel_controller.h"
#include "data/data_controller.h"
#include "online/firebase_service_controller.h"
#include "restaurant/orders/new_task_ui_item_controller.h"
#include "shell/ui_controller.h"
#include "shell/widgets/item_info_buttons.h"
#include "shop/energy/buy_energy_controller.h"
#include "tutorial/forwarding/progress_controls.h"
#include "tutorial/ids.h"

namespace tutorial {
namespace {

using board::Board;
using board::InfoDetailController;
using board::ListItemInfoPanelController;
using data::Hub;
using data::ITEM_STATUS;
using engine::Object;
using engine::Ref;

constexpr float kIgnoreLoopDelay = 0.5f;
constexpr int kFirstRewards = 2;

void TapQueue() { Forward(&board::ItemInQueueController::OnClick); }

// The item's data holds its board position, and the holder at that position is the cell.
Object& CellOf(const board::IItem& item) {
  return Board().GetItemHolder(item.GetIngameItemData()->Point)->GetTransform();
}

}  // namespace

// The look-up runs each time the target is asked for, so it follows an item that has moved. The id
// is copied because the function outlives this call.
Target CellWith(std::string itemId, ITEM_STATUS status) {
  return [itemId, status]() -> Ref<Object> {
    const Ref<board::IItem> item = Board().GetItemControllerByItemID(itemId, status);
    return item ? &CellOf(*item) : nullptr;
  };
}

Ref<Object> QueueButton() { return Board().goInQueue ? Board().goInQueue->Owner().Find("OnClick") : nullptr; }

Ref<Object> FirstStoredItem() {
  const auto panel = engine::Find<board::InventoryPanelController>();
  return panel ? panel->TaskContent->Find("StoredItem") : nullptr;
}

Ref<Object> FirstWantedItem() {
  const auto card = FirstOrderCard();
  // An order card with no required items counts as having no target.
  return card && !card->TaskRequireItems.empty() ? &card->TaskRequireItems.front()->Owner() : nullptr;
}

Ref<Object> FocusedChainCell() {
  const auto panel = engine::Find<ListItemInfoPanelController>();
  if (!panel) return nullptr;
  const auto cells = panel->TaskContent->GetAllInChildren<board::ListItemInfoItemController>();
  // The index may lie past the end: with three cells, 0 to 2 give a cell and 3 gives null.
  return panel->currentFocusIndex < std::ssize(cells) ? &cells[panel->currentFocusIndex]->display->Owner() : nullptr;
}

Ref<Object> FirstChainSource() {
  for (const auto& source : engine::FindAll<shell::SourceItemClick>()) {
    // Sources whose ID has no underscore are passed over.
    if (source->ID.find('_') != std::string::npos) return source->Owner();
  }
  return nullptr;
}

// The hints are dealt with before the search, so they are switched off after the delay even when
// no item is found. A false answer leaves record_ as it was, so Select needs an earlier Focus that
// succeeded.
bool ItemFocus::Focus(ITEM_STATUS status) {
  Run(IgnoreLoopHintsShortly());
  it = Board().GetItemControllerByItemID(ItemID, status);
  if (!it) return false;
  // The record keeps the item's InstanceID, by which Select finds the current view again.
  record_ = it->GetIngameItemData();
  if (tfResetPosition) tfResetPosition->Aim(CellOf(*it));
  return true;
}

engine::Sequence ItemFocus::IgnoreLoopHintsShortly() {
  co_await engine::GameSeconds(kIgnoreLoopDelay);
  IgnoreLoopHints(true);
}

// Views are pooled, so `it` may stand for another item by now.
void ItemFocus::Select() {
  if (const Ref<board::IItem> view = Board().GetItemController(record_->InstanceID)) view->OnSelectItem(true);
}

void BreakDoubleBubbleTutorial::OnEnable() {
  if (!Focus(ITEM_STATUS::DOUBLE_BUBBLE)) EndTutorial();
}

void BreakDoubleBubbleTutorial::OnBtnUnlockBubleClick() {
  // The real button is pressed while this step is still current; only then does the tutorial move
  // on and get recorded as done.
  Forward(&InfoDetailController::OnBtnUnlockClick);
  Advance();
  Hub().AddDoneTutorial(kBubble);
}

void TapHereTutorial::OnEnable() {
  if (!Focus(ITEM_STATUS::NONE)) Advance();
}

void TapHereTutorial::OnClickOnItem() {
  // Selecting an item that is already selected uses it. An unselected item therefore takes two
  // calls, and a selected one just the second.
  if (Board().CurrentSelectedItem != it) Select();
  Select();
}

void TapHereTutorial::ResetIgnoreLoopTutorial() { IgnoreLoopHints(false); }

void GetItemFromInventoryTutorial::OnEnable() {
  // Other steps use this class for its handlers alone, and must neither end the tutorial nor touch
  // the hints here.
  if (!isGetItemFromInventoryTutorial) return;
  if (Hub().gameData.IIDInInventory.empty()) return EndTutorial();
  // They stay off until OnItemClick switches them on again.
  IgnoreLoopHints(true);
}

void GetItemFromInventoryTutorial::OnBtnInventoryClick() {
  Forward(&board::InventoryHolder::OnClick);
  Advance();
  if (isGetItemFromInventoryTutorial) online::CloudService().LogUserGuideByStep("n12_takeitem_level2");
}

void GetItemFromInventoryTutorial::OnItemClick() {
  // The step advances even when no stored item is found, so the tutorial cannot get stuck here.
  if (const Ref<Object> cell = FirstStoredItem()) cell->Get<board::InventoryItemController>()->OnItemClick();
  Advance();
  IgnoreLoopHints(false);
}

void GetItemFromInventoryTutorial::OnBtnCloseClick() {
  Forward(&board::InventoryPanelController::OnHide);
  Advance();
}

void GetItemFromInventoryTutorial::OnBtnUnlockChestClick() {
  Forward(&InfoDetailController::OnBtnBtnOpenChestClick);
  Advance();
}

void QueueItemTutorial::OnEnable() {
  // Starts afresh each time the step is enabled, so taps from an earlier run do not count.
  count = 0;
  if (!Board().goInQueue) Advance();
}

void QueueItemTutorial::OnClickQueueItem() {
  TapQueue();
  // The first tap makes count 1 and returns, and the second makes it 2 and goes on. A third would
  // make it 3 and return again, so the step advances and is logged once.
  if (++count != kFirstRewards) return;
  Advance();
  online::CloudService().LogUserGuideByStep("n6_claim_item_queue");
}

void QueueItemTutorial::OnClickQueueItem2() {
  TapQueue();
  Advance();
  IgnoreLoopHints(false);
}

void RechargeTutorial::OnClickBtnRecharge() {
  Forward(&InfoDetailController::OnClickBtnRechargeOrBtnSpeedUp);
  Advance();
}

void RechargeTutorial::OnClickBtnRechargeGem() {
  Forward(&shop::BuyEnergyController::OnBtngemClick);
  Advance();
}

void ItemInformationTutorial::OnClickOpenChest() { Forward(&InfoDetailController::OnBtnBtnOpenChestClick); }

void ItemInformationTutorial::OnClickBreakBubble() {
  // Recorded before the tap is passed on, so it already counts as done when the bubble's button
  // reacts.
  Hub().AddDoneTutorial(kBubbleBroken);
  Forward(&InfoDetailController::OnBtnUnlockClick);
}

void MergeGamePlayTutorial::OnClickTaskBtn() { Forward(&board::GamePlayState::OnClickTaskBtn); }

void MergeGamePlayTutorial::OnClickInventoryBtn() { Board().BtnInventory->ipc->OnShow(); }

void ShowOrderInfoController::OnEnable() {
  IgnoreLoopHints(true);
  // Without a focused cell the spotlight stays where it is.
  if (const Ref<Object> cell = FocusedChainCell(); cell && ChangePosition) ChangePosition->Aim(*cell);
}

void ShowOrderInfoController::OnShowOrderClick() {
  // An item here also proves that there is an order card, which the next line uses without a
  // check. Without one, the hints still come back and the step is still logged.
  if (FirstWantedItem()) {
    shell::UIController::Instance()->ShowLisItemByItemTypeID(FirstOrderCard()->gameTask->CompleteCondition.front().Key);
  }
  IgnoreLoopHints(false);
  online::CloudService().LogUserGuideByStep("n13_taporder_level2");
}

void ShowOrderInfoController::OnSourceClick() {
  if (const Ref<Object> source = FirstChainSource()) source->Get<shell::SourceItemClick>()->OnClick();
}

void ShowOrderInfoController::OnBtnCloseClick() { Forward(&ListItemInfoPanelController::OnHide); }

}  // namespace tutorial
