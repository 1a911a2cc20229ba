#include "engine/time.h"

#include <algorithm>

namespace engine {
namespace {

// After a stall the game slows down for a frame instead of jumping.
constexpr double kLongestGameStep = 1.0 / 3;

}  // namespace

void Timekeeper::BeginFrame(double realSeconds) {
  const double step = realSeconds - real_;
  const double gameStep = std::min(step, kLongestGameStep) * scale_;
  real_ = realSeconds;
  game_ += gameStep;
  realDelta_ = static_cast<float>(step);
  delta_ = static_cast<float>(gameStep);
  ++frame_;
}

}  // namespace engine
