#include "restaurant/scene/gestures.h"

#include "engine/input/input.h"
#include "engine/time.h"

namespace restaurant {

namespace {

constexpr float kLongestTapSeconds = 0.5f;
constexpr float kFurthestTapSlip = 40;

}  // namespace

void FingerTap::OnUpdate() {
  const auto down = std::ranges::count(engine::Input().Fingers(), false, &engine::Finger::ended);
  heldSeconds_ = down > 0 ? heldSeconds_ + engine::Time().RealDelta() : 0;
  pinched_ = down > 1 || (pinched_ && down > 0);
}

void FingerTap::OnPointerClick(const engine::PointerEvent& event) {
  if (pinched_ || heldSeconds_ > kLongestTapSeconds) return;
  if (Distance(event.position, event.pressPosition) <= kFurthestTapSlip) onTap(event.position);
}

}  // namespace restaurant
