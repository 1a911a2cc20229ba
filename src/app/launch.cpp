#include "app/launch.h"

#include "app/scenes.h"
#include "app/wiring.h"
#include "data/table.h"
#include "engine/scene/scenes.h"
#include "tutorial/scripts/catalogue.h"

namespace app {

void Launch() {
  data::RequireWellFormedTables();
  RegisterScenes();
  tutorial::InstallTutorials();
  // It is empty: the managers and the loading screen outlive it.
  engine::Scenes().LoadNow({"Launch"});
  CreateManagers();
  ConnectHooks();
}

}  // namespace app
