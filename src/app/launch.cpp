#include "app/launch.h"

#include "engine/scene/scenes.h"
#include "shell/scenes/loading_screen_view.h"

namespace app {

void Launch() {
  engine::Scenes().LoadNow(
      {"Launch", [](engine::Object& scene) { shell::BuildLoadingScreen(scene.Child("LoadCanvas")); }});
}

}  // namespace app
