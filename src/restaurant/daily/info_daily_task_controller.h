// The pop-up that explains daily orders.
#pragma once

#include "engine/scene/object.h"

namespace restaurant {

class InfoDailyTaskController : public engine::Component {
 public:
  void OnHide();
};

extern const engine::Template kInfoDailyTask;

}  // namespace restaurant
