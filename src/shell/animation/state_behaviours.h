// Behaviours to hang on an animator's states.
#pragma once

#include <string>

#include "engine/motion/animator.h"

namespace shell {

// Switches the animator off once every layer has reached a state tagged "Disable".
class AutoDisableAnimator : public engine::StateBehaviour {
 public:
  void OnStateUpdate(engine::Animator& animator) override;
};

// Moves on to `nextState` after a random moment of real time, so that a group does not move in step.
class RandomDelayAnimatorState : public engine::StateBehaviour {
 public:
  float maxDelay = 0.2f;
  std::string nextState = "Appear";

  void OnStateEnter(engine::Animator& animator) override;
};

}  // namespace shell
