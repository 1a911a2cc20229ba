// Decoration mode: while it lasts, every renovated piece with a choice of skins shows its renovate bubble.
#pragma once

#include "core/message.h"
#include "restaurant/scene/canvas_states.h"

namespace restaurant {

class MenuDecorationState : public CanvasState, public core::IMessageHandle {
 public:
  MenuDecorationState() : CanvasState(165, 265) {}

  void Handle(const core::Message& message) override { OnBannerAdsStateChange(message.Bool(0)); }
  void OnClickMenuBtn();
  // Has no control and no effect.
  void OnClickCaptureBtn() {}

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace restaurant
