// Makes every change of scene, one at a time and in real time: from a built-in scene behind the loading screen's bar,
// and from a playable one behind the curtain. A change that arrives ends by sending OnLoadingCompleted; one whose scene
// fails to load is logged and only frees the loader.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/singleton.h"

namespace shell {

// These three are loaded by asset key ("addressable"); "Reset" and the launch scene are built in.
inline constexpr std::string_view kMergeScene = "Merge";
inline constexpr std::string_view kDecorationScene = "Decoration";
inline constexpr std::string_view kLoadingScene = "Loading";
inline constexpr std::string_view kResetScene = "Reset";

class SceneController : public engine::Singleton<SceneController> {
 public:
  struct SceneInstance {
    std::string name;
    engine::Ref<engine::Object> root;
  };

  engine::Ref<engine::Object> loadCanvas;   // the loading screen
  engine::Ref<engine::Object> progressBar;  // built at its full width
  // While it answers true, the first change waits for consent however long that takes.
  std::function<bool()> isConsentFormShown;

  bool isLoading = false;
  // The playable scene last arrived in. Its name outlasts it until the next one arrives.
  SceneInstance currentScene;

  // Dropped while a change runs. The flags say whether the scene left and the scene wanted are loaded by asset key.
  void LoadScene(std::string_view sceneName, bool currentAddressable, bool nextAddressable);
  // Abandons a running change, and does not wait for consent.
  void ForceLoadScene(std::string_view sceneName, bool currentAddressable, bool nextAddressable);

  bool IsGDPRLoaded() const { return isGDPRLoaded_; }
  void SetIsGDPRLoaded(bool settled) { isGDPRLoaded_ = settled; }

 private:
  using SceneRequest = engine::Request<engine::Ref<engine::Object>>;

  void OnStart() override;
  void Begin(std::string_view sceneName, bool currentAddressable, bool nextAddressable, bool needsConsent);
  engine::Sequence IncreaseProgressBarFirstQuater();
  engine::Sequence ILoadScene(std::string sceneName, bool currentAddressable, bool nextAddressable, bool needsConsent);
  engine::Sequence WaitForConsent();
  engine::Sequence _LoadAddressableSceneFromNormal(std::string sceneName);
  engine::Sequence _LoadAddressableScene(std::string sceneName);
  engine::Sequence _LoadNormalFromAddressable(std::string sceneName);

  engine::Sequence LeaveBehindCurtain();
  engine::Sequence OpenCurtain();
  engine::Sequence UnloadOldest(size_t count);
  SceneRequest Load(std::string sceneName);
  void Finish(std::string_view sceneName, bool arrived);
  void ShowProgress(float progress) { progressBar->size = {progress * originWidth_, originHeight_}; }

  float originWidth_ = 0, originHeight_ = 0;
  bool isFirstLoaded_ = false;
  bool isGDPRLoaded_ = false;
  // Every scene that is loaded or on its way, so that an abandoned change leaves none behind.
  std::vector<SceneRequest> scenes_;
  std::optional<SceneRequest> curtain_;
};

}  // namespace shell
