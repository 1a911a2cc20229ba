// A careless player: random taps and drags, mostly on live controls, mixed with waits, second fingers, lost focus,
// clock jumps, restarts and sandbox services that fail. The same seed at the same moment of a game makes the same mess.
#pragma once

#include "engine/random.h"
#include "playtest/driver.h"

namespace playtest {

class Monkey {
 public:
  explicit Monkey(Driver& driver);

  // Throws Failure as soon as the game is in a state that invariants.h forbids. It leaves the settings as they were.
  void Run(int inputs);

 private:
  void Act();
  void FumbleDrag();
  void UpsetService();
  engine::Vec2 Anywhere();
  template <class Handler>
  engine::Vec2 SomewhereWith();

  Driver& driver_;
  engine::RandomSource dice_;
};

}  // namespace playtest
