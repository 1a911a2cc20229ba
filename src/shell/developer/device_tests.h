// Components to drop into a scene when trying out a new device: one for its touch screen and one for its storage.
#pragma once

#include "engine/input/input.h"
#include "engine/scene/object.h"

namespace shell {

// Logs taps and swipes. A swipe up or down moves `player`, and one sideways turns it about its upright axis.
class NVEasyController : public engine::Component {
 public:
  engine::Ref<engine::Object> player;

  float Yaw() const { return yaw_; }

 private:
  void OnUpdate() override;
  void Swipe(engine::Vec2 fp, engine::Vec2 lp);
  void Turn(float degrees);

  float yaw_ = 0;
};

// Writes a file that tells whether it has been written before.
class TestFile : public engine::Component {
 private:
  void OnStart() override;
};

}  // namespace shell
