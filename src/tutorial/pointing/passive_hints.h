// Hands that the board shows by itself, outside any tutorial. They block nothing and record nothing, and go away when
// the player next selects an item. All points are on the screen.
#pragma once

#include "core/message.h"
#include "tutorial/pointing/hand.h"

namespace tutorial {

class PassiveHint : public engine::Component, public core::IMessageHandle {
 public:
  engine::Ref<Hand> handTutorial;

 protected:
  void OnAwake() override;
};

// From an item to the inventory's button. The board's other hands keep away meanwhile.
class PassiveInventoryItem : public PassiveHint {
 public:
  void SetUpData(engine::Vec2 position);
  void Handle(const core::Message& message) override;

 private:
  engine::Sequence Repeat(engine::Vec2 position);
};

// From an item onto its twin.
class PassiveTutorialMerge1_4_2 : public PassiveHint {
 public:
  std::string MergeTargetID;  // making this ends the hint too

  void SetIpData(engine::Vec2 source, engine::Vec2 target) { Run(Repeat(source, target)); }
  void Handle(const core::Message& message) override;

 private:
  void OnAwake() override;
  engine::Sequence Repeat(engine::Vec2 source, engine::Vec2 target);
};

// A selection only hides this one, so it can be shown again.
class PassiveTutorialTapHere : public PassiveHint {
 public:
  void SetIpData(engine::Vec2 position);
  void Handle(const core::Message&) override { Owner().SetActive(false); }
};

// A hint of the same kind that is still there gives way.
template <class Hint>
Hint& AddPassiveHint(engine::Object& parent) {
  if (const auto earlier = parent.GetInChildren<Hint>()) earlier->Owner().Destroy();
  Hint& hint = parent.Child("PassiveHint").template Add<Hint>();
  hint.handTutorial = AddHand(hint.Owner(), kHintHandOrder);
  return hint;
}

// Where a dragging hand lets go on the inventory's button.
engine::Vec2 InventoryDropPoint();

}  // namespace tutorial
