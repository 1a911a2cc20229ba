// The root of one tutorial: a shade over the game, and a machine of steps that run one after another.
// Tutorials take turns, so two that are triggered together never fight over the screen. However one ends, it leaves
// the game as it found it: its steps undo what they did when they are disabled, and the root puts the rest back.
#pragma once

#include <functional>

#include "engine/scene/object.h"
#include "engine/scene/state_machine.h"

namespace tutorial {

// What lies between the player and the game: a shade that is dark, light or only holds fingers off, or nothing.
enum class Shade { kDark, kLight, kClear, kNone };

// Looks for the object that a step is about. Empty while there is none.
using Target = std::function<engine::Ref<engine::Object>()>;

inline bool IsThere(const engine::Ref<engine::Object>& object) {
  return object && object->Active() && !object->Doomed();
}

// Keeps the board's own repeating hands away, or lets them come back. Does nothing in the restaurant.
void IgnoreLoopHints(bool ignore);

class Tutorial : public engine::Component {
 public:
  engine::Ref<engine::StateMachine> steps;
  engine::Ref<engine::Object> shade;
  // It is about a pop-up, so it does not wait for the pop-ups to close.
  bool overPopup = false;
  // Anything else that it waits for before it begins.
  std::function<bool()> ready = [] { return true; };

  // The tutorial whose turn it is, if any.
  static engine::Ref<Tutorial> Showing();

  void SetShade(Shade wanted);
  // Whether something, such as an ad, lies above the whole tutorial.
  static bool Covered();
  // Removes the tutorial, at its last step or at any other.
  void End();

 private:
  void OnStart() override { Run(Begin()); }
  void OnDestroy() override;
  engine::Sequence Begin();
  bool MayBegin() const;

  bool begun_ = false;
};

// The base of a component on a step's object.
class Step : public engine::State {
 protected:
  void EndTutorial() const { Owner().GetInParents<Tutorial>()->End(); }
};

// Sets the shade when its step starts.
class StepShade : public engine::Component {
 public:
  explicit StepShade(Shade shade) : shade_(shade) {}

 private:
  void OnEnable() override { Owner().GetInParents<Tutorial>()->SetShade(shade_); }

  Shade shade_;
};

}  // namespace tutorial
