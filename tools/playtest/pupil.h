// A player who does only what the tutorials show, through real input.
#pragma once

#include "playtest/driver.h"

namespace playtest {

// Does one step of the tutorial that is showing: follows the hand, taps a text away, claims the reward that it waits
// for, or lets a moment pass. Answers false, having done nothing, when no tutorial is showing.
bool FollowTutorial(Driver& driver);

// The name of the step that is waiting for the player; "" when none is.
std::string TutorialStep();

// Follows until none is showing, and fails when that does not happen within some minutes. `look` is called once for
// each step that waits for the player, when it has settled.
void FinishTutorials(Driver& driver, const std::function<void(const std::string& step)>& look = {});

}  // namespace playtest
