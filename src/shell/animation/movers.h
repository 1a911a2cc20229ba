// Components that move their own object, in game time.
#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace shell {

// Spins clockwise, for waiting wheels and rays of light.
class Rotate : public engine::Component {
 private:
  void OnUpdate() override;
};

// Flies along a curve that bows out to the left, then destroys its object.
class DropItemFly : public engine::Component {
 public:
  // `pos` is a point of the screen. At speed 1 the whole curve takes half a second.
  void DOMove(engine::Vec2 pos, float speed, std::function<void()> callback = {});

 private:
  engine::Sequence Fly(engine::Vec2 goal, float speed, std::function<void()> callback);
};

}  // namespace shell
