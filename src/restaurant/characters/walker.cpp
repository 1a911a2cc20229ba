#include "restaurant/characters/walker.h"

namespace restaurant {

namespace {

// Within this many degrees of straight up or down, a figure keeps the side it has.
constexpr float kUndecided = 1;

}  // namespace

void Walker::ShowMovement(engine::Vec2 velocity) {
  const float speed = velocity.Length();
  characterAnimator->SetFloat(SPEED, speed);
  if (speed == 0) characterAnimator->SetFloat(ANGLE, kRestingAngle);
  if (speed <= kLeastSpeed) return;

  const float degrees = std::atan2(velocity.y, velocity.x) / engine::kRadiansPerDegree;
  if (std::abs(degrees) > 90 + kUndecided) targetFlip = true;
  if (std::abs(degrees) < 90 - kUndecided) targetFlip = false;
  if (characterAnimator->isFlip != targetFlip) characterAnimator->SetFlip(targetFlip);
  characterAnimator->SetFloat(ANGLE, degrees / 180);
}

}  // namespace restaurant
