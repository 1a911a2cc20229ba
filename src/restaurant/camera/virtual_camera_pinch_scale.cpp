/*
 * Zooms a camera by pinch or wheel. Both set targetCameraSize through Aim, which also restarts the
 * clock for easing; each update then moves the real size part of the way there. Limits are
 * multiples of the size found in OnAwake, which must run first.
 */
#include "restaurant/camera/virtual_camera_pinch_scale.h"

#include "engine/input/input.h"
#include "engine/time.h"

namespace restaurant {

using engine::Finger;

namespace {

// Times the starting size.
constexpr float kLeastPinched = 0.5f, kMostPinched = 1.75f;
constexpr float kLeastAtRest = 0.6f, kMostAtRest = 1.4f;
constexpr float kPinchCatchUp = 0.25f;
constexpr float kSizePerWheelNotch = 0.88f;

// A finger that went down over the UI counts only if its id is in `added`.
std::vector<const Finger*> FingersTakingPart(const std::set<int>& added) {
  std::vector<const Finger*> fingers;
  for (const Finger& finger : engine::Input().Fingers()) {
    if (!finger.ended && (!finger.startedOverUi || added.contains(finger.id))) fingers.push_back(&finger);
  }
  return fingers;
}

// Fingers going from 100 to 110 apart give 1.1. A zero distance gives 1, which OnUpdate takes as
// no pinch.
float PinchScale(const Finger& one, const Finger& other) {
  const float before = Distance(one.previous, other.previous), now = Distance(one.position, other.position);
  return before > 0 && now > 0 ? now / before : 1;
}

}  // namespace

void VirtualCameraPinchScale::OnAwake() {
  virtualCamera = Owner().Get<engine::Camera>();
  originCameraSize = targetCameraSize = virtualCamera->orthographicSize;
}

void VirtualCameraPinchScale::OnUpdate() {
  const std::vector<const Finger*> fingers = FingersTakingPart(addedFingers_);
  const bool pinching = fingers.size() == 2, wasPinching = lastFingerCount == 2;
  lastFingerCount = fingers.size();
  float& size = virtualCamera->orthographicSize;

  if (const float pinch = pinching ? PinchScale(*fingers[0], *fingers[1]) : 1; pinch != 1) {
    Aim(targetCameraSize * std::pow(pinch, sensitivity), kLeastPinched, kMostPinched);
    size = engine::Lerp(size, targetCameraSize, kPinchCatchUp);
    return;
  }
  const float notches = engine::Input().WorldWheel();
  // When a pinch ends without wheel movement the power is 1, so Aim merely pulls the target into
  // the narrower resting range: 1.7 times the starting size becomes 1.4.
  if ((wasPinching && !pinching) || notches != 0) {
    Aim(targetCameraSize * std::pow(kSizePerWheelNotch, notches), kLeastAtRest, kMostAtRest);
  }
  // The share of the remaining gap closed in this update grows with the time since the last Aim:
  // with damping 2, it is 0.5 after 0.25 seconds. From 1 on, the size is left alone.
  const float settled = static_cast<float>(engine::Time().Game() - timeStamp) * damping;
  if (settled < 1) size = engine::Lerp(size, targetCameraSize, std::max(settled, 0.f));
}

void VirtualCameraPinchScale::Aim(float size, float least, float most) {
  targetCameraSize = std::clamp(size, least * originCameraSize, most * originCameraSize);
  timeStamp = engine::Time().Game();
}

}  // namespace restaurant
