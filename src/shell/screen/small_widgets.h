// Components that set one thing up on their object when it appears.
#pragma once

#include <string>

#include "engine/scene/object.h"

namespace shell {

// Puts its object back on its anchor whenever it becomes active.
class AutoFitImage : public engine::Component {
  void OnEnable() override { Owner().At(0.5, 0); }
};

// Gives its object's Canvas its place in front of the camera.
class CanvasCameraAssign : public engine::Component {
 public:
  bool shouldOverrideSorting = false;
  std::string sortingLayerName = "Default";  // or "Background" or "Overlay"
  int sortingOrder = 1;
  int planeDistance = 7;

 private:
  void OnEnable() override;
};

// On a camera: the direction in which things of its world come nearer. The default, straight out of the screen, has
// no part along it and leaves them in the order of the tree.
class CameraSortingAxis : public engine::Component {
 public:
  engine::Vec2 renderAxis;

 private:
  void OnEnable() override;
};

// Writes the game's version into its object's Label.
class VersionText : public engine::Component {
  void OnStart() override;
};

}  // namespace shell
