/*
 * Runs the steps that wait for a move on the board. Each waits a frame, looks for a fitting cell,
 * and advances at once when there is none. Drag steps then lift the cells, repeat the hand's drag
 * and wait for a message that the move was made. Focus steps aim the spotlight at the cell and
 * pass taps on to its item; the one for a generator also counts the board's spawn messages.
 */
#include "tutorial/steps/board_steps.h"

#include <ranges>

#include "board/game_play_controller.h"
#include "board/inventory/inventory_holder.h"
#include "board/items/item.h"
#include "board/rules/item_rules.h"
#include "core/message_manager.h"
#include "data/data_controller.h"
#include "online/firebase_service_controller.h"
#include "tutorial/ids.h"
#include "tutorial/pointing/passive_hints.h"
#include "tutorial/steps/waiting_steps.h"

namespace tutorial {
namespace {

using board::Board;
using board::IHolder;
using core::KeshMessageType;
using data::Hub;
using data::ITEM_STATUS;
using engine::Ref;
using engine::Sequence;
using Cells = board::BoardController::Cells;

constexpr float kHandPeriod = 1.9f;
constexpr std::string_view kCoolBag = "1_1_2";
// One of them only selects.
constexpr int kMostFruitlessTaps = 4;

void Report(std::string_view funnelStep) { online::CloudService().LogUserGuideByStep(funnelStep); }

Cells MergeableCells(std::string_view itemId) {
  Cells cells = Board().GetItemHoldersContainItem(itemId);
  std::erase_if(cells, [](const Ref<IHolder>& cell) { return !cell->GetChildIngameItemData()->CanMerge(); });
  return cells;
}

// Answers whether any cell fits.
bool SwapFirstFitTo(Cells& cells, size_t place, bool (*fits)(const data::IngameItemData&)) {
  const auto found =
      std::ranges::find_if(cells, [fits](const auto& cell) { return fits(*cell->GetChildIngameItemData()); });
  if (found != cells.end()) std::swap(*found, cells[place]);
  return found != cells.end();
}

void UnlockInventory() {
  // The board may be gone by the time a tutorial is destroyed, so a missing instance is passed
  // over.
  if (const auto& board = board::GamePlayController::instance) board->BtnInventory->CanClick = true;
}

}  // namespace

Sequence DragStep::Point() {
  co_await engine::NextFrame();
  if (!Prepare()) co_return Advance();
  core::Subscribe(awaited_, *this);
  for (const Ref<IHolder>& cell : activeHolders) lift_.Raise(cell->GetTransform());
  // Runs until StopPointing stops the sequences. The period is in real seconds, so the hand keeps
  // moving while game time stands still.
  while (true) {
    handTutorial->Drag(activeHolders.front()->GetPosition(), Destination());
    co_await engine::RealSeconds(kHandPeriod);
  }
}

// Runs from Handle and again when the step is disabled, so each call in it must bear being
// repeated.
void DragStep::StopPointing() {
  StopSequences();
  handTutorial->Hide();
  core::Unsubscribe(awaited_, *this);
  lift_.LowerAll();
}

bool MergeEventListenerTutorial::Prepare() {
  activeHolders = MergeableCells(itemId);
  if (activeHolders.size() < 2) return false;
  mergeId = Hub().GetItemDataBase(itemId)->MergeID;
  if (!SwapFirstFitTo(activeHolders, 0, [](const auto& item) { return item.CanMove(); })) return false;
  // A cobwebbed partner is preferred; without one the second cell stays as it is. With movable A,
  // movable B and cobwebbed C, the first swap changes nothing and this one gives A, C, B. The
  // search covers place 0 too, so A stays in front because it is not cobwebbed itself.
  SwapFirstFitTo(activeHolders, 1, [](const auto& item) { return item.ITEM_STATUS == ITEM_STATUS::COBWEBBED; });
  return true;
}

void MergeEventListenerTutorial::Handle(const core::Message& message) {
  if (message.Text(0) != mergeId) return;
  if (mergeId == kCoolBag) Report("n2_merge_1stItem");
  StopPointing();
  // Must follow StopPointing, which would stop this sequence as well.
  Run(AdvanceAfterRewards());
}

Sequence MergeEventListenerTutorial::AdvanceAfterRewards() {
  co_await GiveWayToRewards(Owner().GetInParents<Tutorial>());
  Advance();
}

bool DropInventoryTutorial::Prepare() {
  const Ref<board::IItem> item = Board().GetItemControllerByItemID(kCoolBag, ITEM_STATUS::NONE);
  if (!item) return false;
  IgnoreLoopHints(true);
  activeHolders = {Board().GetItemHolder(item->GetIngameItemData()->Point)};
  lift_.Raise(Board().BtnInventory->Owner());
  return true;
}

engine::Vec2 DropInventoryTutorial::Destination() const { return InventoryDropPoint(); }

void DropInventoryTutorial::Handle(const core::Message&) {
  StopPointing();
  Report("n8_storagebox_try");
  IgnoreLoopHints(false);
  UnlockInventory();
  Run(FinishOnceStored());
}

// The item is stored only as its drag ends. Recording the tutorial saves the game and closes the inventory until the
// next level, so doing that first could leave a saved board that is full for good.
Sequence DropInventoryTutorial::FinishOnceStored() {
  co_await engine::EndOfFrame();
  Hub().AddDoneTutorial(kStorage);
  Advance();
}

void InventoryUnlocker::OnDestroy() { UnlockInventory(); }

Sequence CellFocus::Focus() {
  co_await engine::NextFrame();
  activeHolder = ChooseCell();
  if (!activeHolder) co_return Advance();
  focusFrame->Aim(activeHolder->GetTransform());
}

void CellFocus::OnClickItem() {
  // The item may have left the cell since the cell was chosen.
  if (!activeHolder->IsEmptyHolder()) activeHolder->GetIItem()->OnSelectItem(true);
}

Ref<IHolder> MergeItemFocusTutorial::ChooseCell() const {
  const Cells cells = MergeableCells(itemId);
  return cells.empty() ? nullptr : cells.back();
}

Ref<IHolder> BubbleItemFocusTutorial::ChooseCell() const {
  for (const Ref<IHolder>& cell : Board().ItemHolders) {
    if (const data::ItemPtr item = cell->GetChildIngameItemData(); item && board::IsBubble(*item)) return cell;
  }
  return nullptr;
}

void MergeSpawnEventListener::OnEnable() {
  currentCount = fruitlessTaps_ = 0;
  core::Subscribe(KeshMessageType::OnItemSpawned, *this);
  // Called by hand because this override replaces it, and it is what starts the search for the
  // cell.
  CellFocus::OnEnable();
}

void MergeSpawnEventListener::OnDisable() { core::Unsubscribe(KeshMessageType::OnItemSpawned, *this); }

void MergeSpawnEventListener::OnClickItem() {
  // A spawn sets the count back to 0, so this takes five taps in a row without one: the first 4
  // reach the item, the fifth ends the tutorial.
  if (++fruitlessTaps_ > kMostFruitlessTaps) return EndTutorial();
  CellFocus::OnClickItem();
}

void MergeSpawnEventListener::Handle(const core::Message& message) {
  fruitlessTaps_ = 0;
  // A drop of another item resets the fruitless taps but is not counted, because the id is tested
  // before the increment. With numberRequired 2 the first match returns, the second advances, and
  // a third would return again, so the step advances once.
  if (message.Text(0) != spawnId || ++currentCount != numberRequired) return;
  if (itemId == board::kFirstGenerator) Report("n3_tap_fridge");
  Advance();
}

}  // namespace tutorial
