/*
 * Turns the listed entries into recipes in the asset catalogue, filed under the keys that Start
 * looks up.
 */
#include "tutorial/scripts/catalogue.h"

#include "engine/scene/catalogue.h"
#include "tutorial/scripts/script.h"
#include "tutorial/start.h"

namespace tutorial {

void InstallTutorials() {
  for (const auto& entries : {BoardScripts(), ProgressScripts(), RestaurantScripts(), ShopScripts()}) {
    for (const Entry& entry : entries) {
      // Only the function pointer is captured, because the lists do not outlive this loop.
      const auto build = [write = entry.write](engine::Object& root) { Script::Build(root, write); };
      engine::Catalogue().Add(KeyOf(entry.id), {std::string(entry.id), build});
    }
  }
}

}  // namespace tutorial
