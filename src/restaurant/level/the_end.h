// Lirra's thanks, in place of the level panel once the last restaurant is finished.
#pragma once

#include "engine/scene/object.h"

namespace restaurant {

class The_end : public engine::Component {
 public:
  void OnHide();
};

extern const engine::Template kTheEnd;

}  // namespace restaurant
