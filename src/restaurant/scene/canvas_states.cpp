#include "restaurant/scene/canvas_states.h"

#include "ads/ads_controller.h"
#include "engine/scene/scenes.h"
#include "shell/scenes/scene_controller.h"

namespace restaurant {

engine::StateMachine& MainCanvasStates() {
  const engine::Ref<engine::Object> canvas = engine::Scenes().Named(shell::kDecorationScene)->Find(kMainCanvas);
  return *canvas->Get<engine::StateMachine>();
}

void CanvasState::OnBannerAdsStateChange(bool bannerState) {
  for (const auto& region : bottomRegions) region->position.y = -(bannerState ? withBanner_ : withoutBanner_);
}

void CanvasState::FollowBanner() { OnBannerAdsStateChange(ads::Ads().IsBannerShowwed()); }

}  // namespace restaurant
