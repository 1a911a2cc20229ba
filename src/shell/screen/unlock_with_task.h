// Hides its object, when it starts, unless the player has done a task or reached a level.
#pragma once

#include <string>

#include "engine/scene/object.h"

namespace shell {

class UnlockWithTask : public engine::Component {
 public:
  std::string taskId = "0_1_1";
  bool WithLevel = false;  // goes by `Level` instead of the task
  int Level = 0;

 protected:
  void OnStart() override;
};

}  // namespace shell
