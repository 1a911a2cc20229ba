// A player who pays nothing, watches no video and sits down four times a day, each time until the energy is spent.
// It reads the game's state, and changes it only with its finger. It can take over any game, whatever is on screen.
#pragma once

#include <ostream>

#include "playtest/bot/hands.h"

namespace playtest::bot {

class Bot {
 public:
  // `diary` gets a line for each level reached: "level 12 day 1.25 sitting 6".
  Bot(Driver& driver, std::ostream& diary) : driver_(driver), hands_(driver), diary_(diary) {}

  // Plays until that level is reached and nothing waits for an answer; past the last level, until the end panel shows.
  // Throws Failure, with the position, when the game stops moving on.
  void PlayTo(int level);

 private:
  // One gesture or one pause. Answers false when there is nothing left to do.
  bool Step(int goal);
  bool Finish();
  void HeadForBoard();
  void PlayBoard();
  void EndSitting();
  void NoteProgress();
  double Days() const;

  Driver& driver_;
  Hands hands_;
  std::ostream& diary_;
  double began_ = 0;
  int sitting_ = 1;
  int breaks_ = 0;             // since the last move
  bool missionsSeen_ = false;  // in this sitting

  int level_ = 0;
  size_t ordersServed_ = 0;
  // Since the last order was served.
  int idleSteps_ = 0;
  double idleSinceDay_ = 0;
};

}  // namespace playtest::bot
