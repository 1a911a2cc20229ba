// The curtain of the "Loading" scene, which hides one scene giving way to the next. It closes as soon as it appears,
// plays in real time, and lets no finger through.
#pragma once

#include "shell/animation/skeleton_controllers.h"

namespace shell {

class LoadingSceneController : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 0.4f;

  // Has the animations "close" and "open".
  engine::Ref<SpineGraphicAnimationController> loadingAnimation;

  // Each answers the seconds it takes.
  float FadeIn();
  float FadeOut();
  // Closes, opens again by itself, and announces that as the end of a load.
  void FadeInOut();

 private:
  void OnAwake() override { FadeIn(); }
};

void BuildLoadingScene(engine::Object& scene);

}  // namespace shell
