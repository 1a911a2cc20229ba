// A player who does only what the tutorials show, through real input.
#pragma once

#include "playtest/driver.h"

namespace playtest {

// Does one step of the tutorial that is showing: follows the hand, taps a text away, claims the reward that it waits
// for, or lets a moment pass. Answers false, having done nothing, when no tutorial is showing.
bool FollowTutorial(Driver& driver);

// Follows until none is showing. Fails when that does not happen within some minutes.
void FinishTutorials(Driver& driver);

}  // namespace playtest
