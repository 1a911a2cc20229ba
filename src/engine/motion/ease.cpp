/*
 * Eased settles both ends itself, then picks a curve made of powers, an overshoot or parabolas for
 * what lies between. On the way, the back curves leave the range 0..1.
 */
#include "engine/motion/ease.h"

#include <cmath>

namespace engine {
namespace {

float In(float t, float power) { return std::pow(t, power); }
float Out(float t, float power) { return 1 - In(1 - t, power); }
// Two half-size curves joined at 0.5: with power 2, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOut(float t, float power) { return t < 0.5f ? In(2 * t, power) / 2 : (1 + Out(2 * t - 1, power)) / 2; }

float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;
  // Negative until t is about 0.63, so the movement first backs away: about -0.088 at 0.5.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and three bounces, each a parabola a quarter as high as the one before.
float OutBounce(float t) {
  const float x = t * 2.75f;
  if (x < 1) return x * x;
  const float top = x < 2 ? 1.5f : x < 2.5f ? 2.25f : 2.625f;
  const float halfWidth = x < 2 ? 0.5f : x < 2.5f ? 0.25f : 0.125f;
  // Each bounce is 1 at both its edges, so the pieces join. For t = 0.5, x is 1.375, in the first
  // bounce: 1 - 0.25 + 0.0156 = 0.766.
  return 1 - halfWidth * halfWidth + (x - top) * (x - top);
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::kLinear: return t;
    case Ease::kIn: return In(t, 2);
    case Ease::kOut: return Out(t, 2);
    case Ease::kInOut: return InOut(t, 2);
    case Ease::kOutStrong: return Out(t, 4);
    case Ease::kInOutStrong: return InOut(t, 4);
    case Ease::kInBack: return InBack(t);
    case Ease::kOutBack: return 1 - InBack(1 - t);
    case Ease::kOutBounce: return OutBounce(t);
    // Holds the start value; the check for t >= 1 makes the jump.
    case Ease::kStep: return 0;
  }
  return t;
}

}  // namespace engine
