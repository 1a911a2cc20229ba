// A careless player: random taps and drags, mostly on live controls, mixed with waits, second fingers, lost focus,
// clock jumps and restarts. The same seed at the same moment of a game makes the same mess.
#pragma once

#include "engine/random.h"
#include "playtest/driver.h"

namespace playtest {

class Monkey {
 public:
  explicit Monkey(Driver& driver);

  // Throws Failure if the game is left in a state that invariants.h forbids.
  void Run(int inputs);

 private:
  void Act();
  void FumbleDrag();
  engine::Vec2 Anywhere();
  template <class Handler>
  engine::Vec2 SomewhereWith();

  Driver& driver_;
  engine::RandomSource dice_;
};

}  // namespace playtest
