/*
 * Carries out scene changes as sequences. LoadScene and ForceLoadScene both go through Begin,
 * which stops whatever runs and starts ILoadScene; that picks one of three routes, and each route
 * ends in Finish. Requests queue up in scenes_ from oldest to newest, so leaving means unloading
 * from the front, while the curtain is kept apart in curtain_. Both outlive a stopped sequence,
 * and the next change clears up from them.
 */
#include "shell/scenes/scene_controller.h"

#include "core/message_manager.h"
#include "engine/scene/scenes.h"
#include "engine/services.h"
#include "engine/time.h"
#include "shell/scenes/loading_scene_controller.h"

namespace shell {
namespace {

using engine::Object;
using engine::RealSeconds;
using engine::Ref;
using engine::Scenes;

// The bar fills a quarter while the app starts, reaches half with the scene, and the rest while that scene settles.
constexpr float kEmptyBarWidth = 10;
constexpr float kStartUpShare = 0.25f;
constexpr float kLoadedShare = 0.5f;
constexpr float kFillSeconds = 1.5f;
constexpr float kStartUpStep = 0.05f;
constexpr int kSettleSteps = 15;

constexpr double kSettleBehindCurtainSeconds = 0.25;
constexpr double kConsentPatienceSeconds = 30;

}  // namespace

void SceneController::OnStart() {
  // The full size must be read before the bar is shrunk, since ShowProgress scales from it.
  originWidth_ = progressBar->size.x;
  originHeight_ = progressBar->size.y;
  progressBar->size.x = kEmptyBarWidth;
  // Enters the launch scene as a request already answered, so that UnloadOldest can treat it like
  // any other.
  scenes_.emplace_back().Resolve(Scenes().Active());
  Run(IncreaseProgressBarFirstQuater());
}

engine::Sequence SceneController::IncreaseProgressBarFirstQuater() {
  for (float remaining = kFillSeconds; remaining > 0;) {
    co_await RealSeconds(kStartUpStep);
    remaining -= kStartUpStep;
    // Halfway, with 0.75 seconds remaining, this gives 0.75 * 0.25 / 1.5 = 0.125 of the full
    // width.
    ShowProgress((kFillSeconds - remaining) * kStartUpShare / kFillSeconds);
  }
}

void SceneController::LoadScene(std::string_view sceneName, bool currentAddressable, bool nextAddressable) {
  if (!isLoading) Begin(sceneName, currentAddressable, nextAddressable, !isFirstLoaded_);
}

void SceneController::ForceLoadScene(std::string_view sceneName, bool currentAddressable, bool nextAddressable) {
  Begin(sceneName, currentAddressable, nextAddressable, false);
}

void SceneController::Begin(std::string_view sceneName, bool currentAddressable, bool nextAddressable,
                            bool needsConsent) {
  // Checked before anything is stopped, so a refused request leaves a running change alone.
  if (!currentAddressable && !nextAddressable) {
    return engine::LogError("There is no way from a built-in scene to the built-in scene {}", sceneName);
  }
  isLoading = true;
  // A forced change does not set this, so the first LoadScene after it still waits for consent.
  isFirstLoaded_ |= needsConsent;
  StopSequences();
  Run(ILoadScene(std::string(sceneName), currentAddressable, nextAddressable, needsConsent));
}

engine::Sequence SceneController::ILoadScene(std::string sceneName, bool currentAddressable, bool nextAddressable,
                                             bool needsConsent) {
  if (needsConsent) co_await WaitForConsent();
  if (!currentAddressable) {
    co_await _LoadAddressableSceneFromNormal(sceneName);
  } else if (nextAddressable) {
    co_await _LoadAddressableScene(sceneName);
  } else {
    co_await _LoadNormalFromAddressable(sceneName);
  }
}

engine::Sequence SceneController::WaitForConsent() {
  const double deadline = engine::Time().Real() + kConsentPatienceSeconds;
  // Ends when consent is settled, or after 30 seconds if no form is open. An unset
  // isConsentFormShown counts as no form.
  co_await engine::Until([this, deadline] {
    return isGDPRLoaded_ || (engine::Time().Real() >= deadline && !(isConsentFormShown && isConsentFormShown()));
  });
}

engine::Sequence SceneController::_LoadAddressableSceneFromNormal(std::string sceneName) {
  // Counted before Load appends the new scene, so that UnloadOldest removes the old ones and keeps
  // the new one.
  const size_t leaving = scenes_.size();
  loadCanvas->SetActive(true);
  ShowProgress(kStartUpShare);
  const Ref<Object> scene = co_await Load(sceneName);
  if (!scene) co_return Finish(sceneName, false);
  Scenes().SetActive(*scene);
  currentScene = {sceneName, scene};

  for (int step = 1; step <= kSettleSteps; ++step) {
    co_await RealSeconds(kFillSeconds / kSettleSteps);
    // Runs from a half to the whole: step 3 of 15 shows 0.5 + 0.5 * 0.2 = 0.6.
    ShowProgress(engine::Lerp(kLoadedShare, 1, static_cast<float>(step) / kSettleSteps));
  }
  co_await UnloadOldest(leaving);
  co_await OpenCurtain();  // only an abandoned change leaves one hanging here
  loadCanvas->SetActive(false);
  Finish(sceneName, true);
}

engine::Sequence SceneController::_LoadAddressableScene(std::string sceneName) {
  co_await LeaveBehindCurtain();
  const Ref<Object> scene = co_await Load(sceneName);
  if (scene) {
    Scenes().SetActive(*scene);
    co_await RealSeconds(kSettleBehindCurtainSeconds);
    currentScene = {sceneName, scene};
  }
  // Opens after a failed load as well, or the curtain would stay shut.
  co_await OpenCurtain();
  co_await engine::NextFrame();
  Finish(sceneName, static_cast<bool>(scene));
}

engine::Sequence SceneController::_LoadNormalFromAddressable(std::string sceneName) {
  co_await LeaveBehindCurtain();
  const Ref<Object> scene = co_await Load(sceneName);
  if (scene) Scenes().SetActive(*scene);
  co_await engine::NextFrame();
  co_await OpenCurtain();
  Finish(sceneName, static_cast<bool>(scene));
}

engine::Sequence SceneController::LeaveBehindCurtain() {
  // A new curtain closes by itself on awaking, and one left by an abandoned change is told to
  // close again. One still loading is only waited for.
  if (!curtain_) {
    curtain_ = Scenes().Load(std::string(kLoadingScene));
  } else if (curtain_->Done() && curtain_->Result()) {
    curtain_->Result()->GetInChildren<LoadingSceneController>()->FadeIn();
  }
  co_await *curtain_;
  // The drapes must have met before the old scenes go, or their removal would be seen.
  co_await RealSeconds(LoadingSceneController::kFadeSeconds);
  loadCanvas->SetActive(false);
  co_await UnloadOldest(scenes_.size());
}

engine::Sequence SceneController::OpenCurtain() {
  if (!curtain_) co_return;
  if (const Ref<Object> scene = co_await *curtain_) {
    co_await RealSeconds(scene->GetInChildren<LoadingSceneController>()->FadeOut());
    Scenes().Unload(scene);
  }
  // Forgotten only after unloading, so a change that is stopped while the curtain opens leaves it
  // for the next one to find.
  curtain_.reset();
}

engine::Sequence SceneController::UnloadOldest(size_t count) {
  for (; count > 0; --count) {
    // The scene may still be on its way, so its load is awaited first; a failed one gives nothing
    // to unload and is just dropped from the list.
    const Ref<Object> scene = co_await scenes_.front();
    if (scene) co_await Scenes().Unload(scene);
    scenes_.erase(scenes_.begin());
  }
}

SceneController::SceneRequest SceneController::Load(std::string sceneName) {
  return scenes_.emplace_back(Scenes().Load(std::move(sceneName)));
}

void SceneController::Finish(std::string_view sceneName, bool arrived) {
  // Cleared before the message goes out, so a handler that asks for the next scene is not turned
  // away by LoadScene.
  isLoading = false;
  if (arrived) {
    core::Send(core::KeshMessageType::OnLoadingCompleted);
  } else {
    engine::LogError("The scene {} could not be loaded", sceneName);
  }
}

}  // namespace shell
