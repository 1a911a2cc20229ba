// Zooms the camera on its object with two fingers or the wheel. A pinch may overshoot; on release the view settles
// back within narrower limits. Fingers that come down on the interface take no part.
#pragma once

#include <set>

#include "engine/scene/camera.h"

namespace restaurant {

class VirtualCameraPinchScale : public engine::Component {
 public:
  // The power to which a pinch is raised: below zero, spreading the fingers brings things closer.
  float Sensitivity() const { return sensitivity; }
  void SetSensitivity(float power) { sensitivity = power; }
  // The settling takes 1 / Damping() seconds.
  float Damping() const { return damping; }
  void SetDamping(float rate) { damping = rate; }

  // Lets a finger take part although it came down on the interface.
  void AddFinger(int finger) { addedFingers_.insert(finger); }
  void RemoveFinger(int finger) { addedFingers_.erase(finger); }
  void RemoveAllFingers() { addedFingers_.clear(); }

 private:
  void OnAwake() override;
  void OnUpdate() override;
  void Aim(float size, float least, float most);

  float sensitivity = 1, damping = 1;
  engine::Ref<engine::Camera> virtualCamera;
  float originCameraSize = 10, targetCameraSize = 10;
  double timeStamp = 0;
  std::set<int> addedFingers_;
  size_t lastFingerCount = 0;
};

}  // namespace restaurant
