/*
 * Lets an animator's own states switch it off, or move it on after a random wait.
 */
#include "shell/animation/state_behaviours.h"

#include <cmath>

#include "engine/random.h"

namespace shell {

void AutoDisableAnimator::OnStateUpdate(engine::Animator& animator) {
  for (int layer = 0; layer < animator.LayerCount(); ++layer) {
    if (animator.Current(layer).tag != "Disable") return;
  }
  animator.SetEnabled(false);
}

void RandomDelayAnimatorState::OnStateEnter(engine::Animator& animator) {
  // Cut down to whole milliseconds: a draw of 0.1237 s waits 0.123 s.
  const double milliseconds = std::trunc(engine::Random().Between(0, maxDelay) * 1000);
  animator.AfterRealSeconds(milliseconds / 1000, [&animator, state = nextState] { animator.Play(state); });
}

}  // namespace shell
