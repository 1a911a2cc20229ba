// Zooms the camera on its object with two fingers or the wheel. A pinch may overshoot; on release the view settles
// back within narrower limits. Fingers that come down on the interface take no part.
#pragma once

#include <set>

#include "engine/scene/camera.h"

namespace restaurant {

class VirtualCameraPinchScale : public engine::Component {
 public:
  // The power to which a pinch is raised: below zero, spreading the fingers brings things closer.
  float sensitivity = 1;
  float damping = 1;  // the settling takes 1 / damping seconds

  // Lets a finger take part although it came down on the interface.
  void AddFinger(int finger) { addedFingers_.insert(finger); }
  void RemoveFinger(int finger) { addedFingers_.erase(finger); }
  void RemoveAllFingers() { addedFingers_.clear(); }

 private:
  void OnAwake() override;
  void OnUpdate() override;
  void Aim(float size, float least, float most);

  engine::Ref<engine::Camera> virtualCamera_;
  float originCameraSize_ = 10, targetCameraSize_ = 10;
  double timeStamp_ = 0;
  std::set<int> addedFingers_;
  size_t lastFingerCount_ = 0;
};

}  // namespace restaurant
