// The pop-up that presents the hourglasses.
#pragma once

#include "shell/kit/motion.h"

namespace shop {

class HourglassCanvas : public engine::Component {
 public:
  void OnHide() { kit::Dismiss(*this); }
};

extern const engine::Template kHourglassCanvas;

}  // namespace shop
