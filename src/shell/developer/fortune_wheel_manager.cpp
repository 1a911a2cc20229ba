/*
 * Draws a sector by weighted chance, then turns a wheel to it along an easing curve and raises the
 * event. The outcome is fixed before the wheel moves; the updates that follow play it out.
 */
#include "shell/developer/fortune_wheel_manager.h"

#include "engine/random.h"
#include "engine/time.h"

namespace shell {
namespace {

constexpr float kFullTurn = 360, kExtraTurns = 5;
constexpr float kTurnSeconds = 4;

float SmootherStep(float x) { return x * x * x * (x * (6 * x - 15) + 10); }

}  // namespace

void FortuneWheelManager::TurnWheel() {
  if (RewardChance.empty()) return;
  const int roll = engine::Random().Range(1, 100);
  // With thresholds 50, 80 and 100, a roll of 65 stops at index 1.
  for (Result = 0; Result + 1 < NumberOfReward() && RewardChance[Result] < roll;) ++Result;
  // Index 2 of 8 sectors gives 360 * (3/8 + 5) = 1935 degrees, kept as 135 for the next start.
  finalAngle_ = kFullTurn * (static_cast<float>(Result + 1) / static_cast<float>(NumberOfReward()) + kExtraTurns);
  rotationTime_ = 0;
  started_ = true;
}

void FortuneWheelManager::OnUpdate() {
  if (!started_) return;
  rotationTime_ = std::min(rotationTime_ + engine::Time().Delta(), kTurnSeconds);
  // Anticlockwise.
  Circle->rotation = -engine::Lerp(startAngle_, finalAngle_, SmootherStep(rotationTime_ / kTurnSeconds));
  if (rotationTime_ < kTurnSeconds) return;
  started_ = false;
  startAngle_ = std::fmod(finalAngle_, kFullTurn);
  Complete(Result);
}

}  // namespace shell
