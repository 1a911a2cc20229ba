// What the chef and the guests share: a figure that is animated and mirrored to suit the way its path agent is going.
#pragma once

#include "restaurant/characters/path_agent.h"
#include "shell/animation/skeleton_controllers.h"

namespace restaurant {

struct Walker {
  // The parameters of a character's animator.
  static constexpr std::string_view SPEED = "Speed";
  static constexpr std::string_view ANGLE = "Angle";  // in half turns: 0 is right, -0.5 up and 0.5 down
  static constexpr std::string_view ACT = "Act";
  static constexpr std::string_view HELLO = "Hello";
  static constexpr std::string_view HAPPY = "Happy";

  static constexpr float kLeastSpeed = 0.01f;
  static constexpr float kRestingAngle = 0.1f;

  engine::Ref<shell::SpineMecanimController> characterAnimator;
  engine::Ref<PathAgent> aIPath;
  bool targetFlip = false;

  void ShowMovement(engine::Vec2 velocity);
};

}  // namespace restaurant
