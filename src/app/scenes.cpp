#include "app/scenes.h"

#include "board/items/item_view.h"
#include "board/merge_scene.h"
#include "data/data_controller.h"
#include "data/resource_helper.h"
#include "engine/graphics/graphic.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/scenes.h"
#include "restaurant/scene/restaurant_scene.h"
#include "shell/scenes/auto_load_scene.h"
#include "shell/scenes/loading_scene_controller.h"
#include "shell/scenes/loading_screen_view.h"
#include "shell/scenes/scene_controller.h"
#include "tutorial/dialogs/dialog_view.h"
#include "tutorial/ids.h"

namespace app {
namespace {

using engine::Object;

// A scene starts before the loader hears that it has loaded. What it makes meanwhile must not go to the curtain.
class ActivateOnStart : public engine::Component {
  void OnStart() override { engine::Scenes().SetActive(Owner()); }
};

// What the board and the restaurant have in common.
void BeginPlayableScene(Object& scene) {
  scene.Add<ActivateOnStart>();
  scene.Add<data::ResourceHelper>();
  tutorial::AddDialogs(scene);
}

void BuildMergeScene(Object& scene) {
  BeginPlayableScene(scene);
  board::BuildMergeScene(scene);
}

void BuildDecorationScene(Object& scene) {
  BeginPlayableScene(scene);
  restaurant::BuildRestaurantScene(scene);
}

// A still copy of the loading screen, which the real one covers a moment after the curtain has opened on it.
void BuildResetScene(Object& scene) {
  Object& screen = scene.Child("StillLoadCanvas");
  shell::BuildLoadingScreen(screen).SetActive(false);
  --screen.Get<engine::Canvas>()->order;
  scene.Add<shell::AutoLoadScene>().sceneName = FirstPlayableScene();
}

void Register(std::string_view name, void (*build)(Object&)) {
  engine::Catalogue().Add(std::string(name), {std::string(name), build});
}

}  // namespace

void RegisterScenes() {
  board::RegisterAnimatedIcons();
  Register(shell::kMergeScene, BuildMergeScene);
  Register(shell::kDecorationScene, BuildDecorationScene);
  Register(shell::kLoadingScene, shell::BuildLoadingScene);
  Register(shell::kResetScene, BuildResetScene);
}

std::string_view FirstPlayableScene() {
  return data::Hub().IsDoneTutorial(tutorial::kFirstGame) ? shell::kDecorationScene : shell::kMergeScene;
}

}  // namespace app
