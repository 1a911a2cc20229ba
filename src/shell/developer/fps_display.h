// The smoothed frame time and the version, in the top left corner of the screen.
#pragma once

#include "engine/graphics/label.h"

namespace shell {

class FPSDisplay : public engine::Component {
 public:
  std::string Version;

 private:
  void OnStart() override;
  void OnUpdate() override;

  float deltaTime = 0;
  engine::Ref<engine::Label> rate_;
};

}  // namespace shell
