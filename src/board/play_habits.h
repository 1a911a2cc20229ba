// The analytics properties that say how long and how often someone has played, and what kind of player they are.
#pragma once

namespace board {

// Sends each property the first time, and after that only when it changes.
void ReportPlayHabits();

}  // namespace board
