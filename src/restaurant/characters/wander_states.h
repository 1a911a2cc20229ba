// The three states that a guest goes round for ever: stand a while, pick a spot, walk there.
#pragma once

#include "engine/scene/state_machine.h"
#include "restaurant/characters/walker.h"

namespace restaurant {

class IdleState : public engine::State {
 public:
  // Whole seconds; the maximum is never drawn.
  int idleMin = 3, idleMax = 9;

 private:
  void OnEnable() override { Run(Linger()); }
  engine::Sequence Linger();
};

class RandomDestinationState : public engine::State {
 public:
  std::vector<engine::Ref<engine::Object>> destinations;
  engine::Ref<PathAgent> destinationSetter;

 private:
  void OnEnable() override;
};

class MovingState : public engine::State, public Walker {
 public:
  std::string nextState;

 private:
  void OnEnable() override;
  engine::Sequence WalkTo(engine::Vec2 destination);
};

}  // namespace restaurant
