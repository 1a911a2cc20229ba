/*
 * Plays the curtain's two animations and reports how long callers should wait for them.
 */
#include "shell/scenes/loading_scene_controller.h"

#include "core/message_manager.h"

namespace shell {
namespace {

constexpr float kOpeningSpeed = 2;
constexpr float kIntervalSeconds = 2;
constexpr double kWholeShowSeconds = 2.8;

}  // namespace

float LoadingSceneController::FadeIn() {
  loadingAnimation->PlayAnimation("close", false);
  return kFadeSeconds;
}

float LoadingSceneController::FadeOut() {
  // The 0.8 second clip at double speed takes 0.4 seconds, which is kFadeSeconds.
  loadingAnimation->PlayAnimation("open", false, kOpeningSpeed);
  return kFadeSeconds;
}

void LoadingSceneController::FadeInOut() {
  loadingAnimation->Owner().SetActive(true);
  FadeIn();
  // Queued behind "close" with its delay; the timer below ends the show.
  loadingAnimation->AddAnimation("open", false, kIntervalSeconds);
  AfterRealSeconds(kWholeShowSeconds, [this] {
    core::Send(core::KeshMessageType::OnLoadingCompleted);
    loadingAnimation->Owner().SetActive(false);
  });
}

}  // namespace shell
