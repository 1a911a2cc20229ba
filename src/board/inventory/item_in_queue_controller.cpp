/*
 * Shows one queued item with the number waiting, and moves it to a random empty cell when tapped.
 * The count comes from the saved queue, filtered for the current board. Up to level 5 a looping
 * sequence also points a hand at the widget, and OnUpdate takes the hand down as soon as
 * ignoreLoopTutorial is set.
 */
#include "board/inventory/item_in_queue_controller.h"

#include "board/game_play_controller.h"
#include "board/game_play_state.h"
#include "data/data_controller.h"
#include "engine/services.h"
#include "shell/widgets/display_item.h"

namespace board {
namespace {

using data::Hub;

constexpr int kLastLevelWithHand = 5;
constexpr double kHandRestSeconds = 5, kHandShowSeconds = 2;
constexpr double kAnnounceDelay = 0.06;

}  // namespace

data::ItemList QueuedForThisBoard() {
  data::ItemList waiting;
  for (const data::ItemPtr& item : Hub().gameData.ListItemInQueue) {
    const data::ItemDataBase* row = Hub().GetItemDataBase(item->ID);
    if (!row) engine::LogError("The queued item {} is not in the item table", item->ID);
    if (row && BelongsToBoard(*row, Hub().CurrentBoard)) waiting.push_back(item);
  }
  return waiting;
}

void ItemInQueueController::SetUpData(data::ItemPtr item) {
  iid = std::move(item);
  icon->SetPicture(shell::IconName(iid->ID));
  UpDateNumber();
}

void ItemInQueueController::UpDateNumber() {
  const size_t waiting = QueuedForThisBoard().size();
  txtNumber->SetText(std::to_string(waiting));
  // A single waiting item is already shown by the icon, so the number appears from two on.
  notification->SetActive(waiting > 1);
}

void ItemInQueueController::OnClick() {
  const engine::Ref<IHolder> cell = Board().GetRandomEmptyItemHolder();
  // Doomed stops a second tap from spawning the same item again while the widget is on its way
  // out.
  if (!cell || Owner().Doomed()) return;
  Board().goInQueue = nullptr;
  Owner().Destroy();
  Hub().RemoveItemInQueue(iid);
  Board().SpawnItemController(iid, *cell, Owner().ScreenPosition());
  // The board runs the delay because this widget is being destroyed, and the lambda holds its own
  // copy of the id.
  Board().AfterRealSeconds(kAnnounceDelay,
                           [id = iid->ID] { core::Send(core::KeshMessageType::OnItemSpawned, id, ITEM_STATUS::NONE); });
}

// The level is read anew each round, so the loop ends by itself once the player passes level 5.
// The rest comes before the check for room, so a full board still waits 5 seconds between tries.
engine::Sequence ItemInQueueController::BeckonBeginners() {
  while (Hub().Level() <= kLastLevelWithHand) {
    co_await engine::GameSeconds(kHandRestSeconds);
    if (!Board().HasEmptyCell()) continue;
    goHand->SetActive(!State().ignoreLoopTutorial);
    co_await engine::GameSeconds(kHandShowSeconds);
    SetHandTutOff();
  }
}

void ItemInQueueController::OnUpdate() {
  if (goHand->ActiveSelf() && State().ignoreLoopTutorial) SetHandTutOff();
}

}  // namespace board
