// Moves the camera on its object to whatever the game wants looked at. A move takes a second at most, and replaces
// the one before it.
#pragma once

#include "engine/scene/camera.h"

namespace restaurant {

class CameraFurnitureFocus : public engine::Component {
 public:
  float speed = 1;  // world units a second

  void FocusImmediately(const engine::Object& target);
  // These two answer how many seconds the move takes.
  float Focus(const engine::Object& target) { return MoveTo(Rig().WorldPositionOf(target)); }
  float FocusPosition(engine::Vec2 point);

 private:
  engine::Camera& Rig() const { return *Owner().Get<engine::Camera>(); }
  float MoveTo(engine::Vec2 point);
  void PlaceAt(engine::Vec2 point);
};

// Makes the camera on its object follow the chef.
class CharacterVirtualCameraAssign : public engine::Component {
 private:
  void OnStart() override;
};

}  // namespace restaurant
