// A developer's pop-up that asks before wiping the game. Only "No" is connected: saying yes wipes nothing.
#pragma once

#include "engine/scene/object.h"

namespace shell {

class ClearAllDataController : public engine::Component {
 public:
  void OnClickYes() {}
  void OnClickNo();
};

engine::Template ClearAllDataTemplate();

}  // namespace shell
