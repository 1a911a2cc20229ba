// The steps in which the player works the board itself. Each shares its object with a dialog step, which it advances
// when the move has been made, and at once when the board offers no such move.
#pragma once

#include "board/board_controller.h"
#include "tutorial/pointing/spotlight.h"
#include "tutorial/steps/dialog_steps.h"

namespace tutorial {

// A drag, shown again and again by the hand, between cells that are lifted so that only they take fingers.
class DragStep : public DialogCompanion, public core::IMessageHandle {
 public:
  engine::Ref<Hand> handTutorial;
  board::BoardController::Cells activeHolders;

 protected:
  explicit DragStep(core::KeshMessageType awaited) : awaited_(awaited) {}

  // Fills `activeHolders`, and answers whether there is a drag to show.
  virtual bool Prepare() = 0;
  virtual engine::Vec2 Destination() const = 0;
  void StopPointing();

  Lift lift_;

 private:
  void OnEnable() override { Run(Point()); }
  void OnDisable() override { StopPointing(); }
  engine::Sequence Point();

  core::KeshMessageType awaited_;
};

// Merge two of `itemId`.
class MergeEventListenerTutorial : public DragStep {
 public:
  MergeEventListenerTutorial() : DragStep(core::KeshMessageType::OnItemMerged) {}

  std::string itemId, mergeId;

  void Handle(const core::Message& message) override;

 private:
  bool Prepare() override;
  engine::Vec2 Destination() const override { return activeHolders[1]->GetPosition(); }
  engine::Sequence AdvanceAfterRewards();
};

// Drop the cool bag on the inventory's button. A drop that is refused counts too.
class DropInventoryTutorial : public DragStep {
 public:
  DropInventoryTutorial() : DragStep(core::KeshMessageType::OnTutorial20000000) {}

  void Handle(const core::Message& message) override;

 private:
  bool Prepare() override;
  engine::Vec2 Destination() const override;
  engine::Sequence FinishOnceStored();
};

// The board locks the inventory's button when it starts the storage tutorial. On that tutorial's root, this unlocks the
// button however the tutorial ends.
class InventoryUnlocker : public engine::Component {
 private:
  void OnDestroy() override;
};

// Finds a cell a frame after its step has started, and puts the spotlight on it.
class CellFocus : public DialogCompanion {
 public:
  engine::Ref<Spotlight> focusFrame;
  engine::Ref<board::IHolder> activeHolder;

  // Selects the item, which uses it when it was selected already.
  virtual void OnClickItem();

 protected:
  virtual engine::Ref<board::IHolder> ChooseCell() const = 0;
  void OnEnable() override { Run(Focus()); }

 private:
  engine::Sequence Focus();
};

// The last cell with `itemId` that is neither in a bubble nor in a carton.
class MergeItemFocusTutorial : public CellFocus {
 public:
  std::string itemId;

 private:
  engine::Ref<board::IHolder> ChooseCell() const override;
};

// The first bubble.
class BubbleItemFocusTutorial : public CellFocus {
 private:
  engine::Ref<board::IHolder> ChooseCell() const override;
};

// Tap the generator `itemId` until it has dropped enough of `spawnId`. One that will not, for lack of room, energy or
// charges, ends the tutorial.
class MergeSpawnEventListener : public MergeItemFocusTutorial, public core::IMessageHandle {
 public:
  std::string spawnId;
  int numberRequired = 1, currentCount = 0;

  void OnClickItem() override;
  void Handle(const core::Message& message) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  int fruitlessTaps_ = 0;
};

}  // namespace tutorial
