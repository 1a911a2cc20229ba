/*
 * Runs the board's own hints: a coroutine or a looping clip keeps the hand going until a message
 * handler destroys or hides the hint's object. The hand is a child of that object, so it goes with
 * it.
 */
#include "tutorial/pointing/passive_hints.h"

#include "board/game_play_controller.h"
#include "board/game_play_state.h"
#include "board/inventory/inventory_holder.h"
#include "core/message_manager.h"

namespace tutorial {
namespace {

using core::KeshMessageType;
using engine::RealSeconds;
using engine::Sequence;
using engine::Vec2;

constexpr float kStoringPeriod = 2.9f, kMergingPeriod = 2.2f;

}  // namespace

Vec2 InventoryDropPoint() { return board::Board().BtnInventory->Owner().ScreenRect().Centre(); }

void PassiveHint::OnAwake() { core::Subscribe(KeshMessageType::OnSelectItem, *this); }

void PassiveInventoryItem::SetUpData(Vec2 position) {
  board::State().IgnoreLoopTutorial(true);
  Run(Repeat(position));
}

Sequence PassiveInventoryItem::Repeat(Vec2 position) {
  // 0.5 + 1.25 = 1.75 s in sight, then 1.15 s hidden, which makes up the period of 2.9 s.
  constexpr float kShownSeconds = Hand::kGrabSeconds + Hand::kMoveSeconds;
  while (true) {
    handTutorial->Drag(position, InventoryDropPoint());
    co_await RealSeconds(kShownSeconds);
    handTutorial->Hide();
    co_await RealSeconds(kStoringPeriod - kShownSeconds);
  }
}

void PassiveInventoryItem::Handle(const core::Message&) {
  // Undoes the call in SetUpData; without it the board's other hands would stay away after the
  // hint has gone.
  board::State().IgnoreLoopTutorial(false);
  Owner().Destroy();
}

void PassiveTutorialMerge1_4_2::OnAwake() {
  // The base subscribes to OnSelectItem, so leaving this call out would stop a selection from
  // ending the hint.
  PassiveHint::OnAwake();
  core::Subscribe(KeshMessageType::OnItemMerged, *this);
}

Sequence PassiveTutorialMerge1_4_2::Repeat(Vec2 source, Vec2 target) {
  while (true) {
    handTutorial->Drag(source, target);
    co_await RealSeconds(kMergingPeriod);
  }
}

void PassiveTutorialMerge1_4_2::Handle(const core::Message& message) {
  // The text is read only for a merge, as the selection test comes first.
  if (message.type == KeshMessageType::OnSelectItem || message.Text(0) == MergeTargetID) Owner().Destroy();
}

void PassiveTutorialTapHere::SetIpData(Vec2 position) {
  // Handle switches the object off, so a repeated hint has to wake it first.
  Owner().SetActive(true);
  handTutorial->Tap(position);
}

}  // namespace tutorial
