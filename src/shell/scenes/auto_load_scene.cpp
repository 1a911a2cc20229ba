/*
 * Waits for the end of a load, then asks SceneController for the scene named in its fields.
 */
#include "shell/scenes/auto_load_scene.h"

#include "core/message_manager.h"
#include "shell/scenes/scene_controller.h"

namespace shell {
namespace {

constexpr double kPauseSeconds = 0.1;

}  // namespace

void AutoLoadScene::OnStart() { core::Subscribe(core::KeshMessageType::OnLoadingCompleted, *this); }

void AutoLoadScene::OnDestroy() { core::Unsubscribe(core::KeshMessageType::OnLoadingCompleted, *this); }

void AutoLoadScene::Handle(const core::Message&) {
  // Counts real seconds, so a stopped game clock does not hold the change back.
  AfterRealSeconds(kPauseSeconds, [this] {
    SceneController::Instance()->LoadScene(sceneName, isCurrentAddressable, isNextAddressable);
  });
}

}  // namespace shell
