/*
 * Makes the catalogue key of a tutorial and instantiates its recipe, unless an object of that name
 * that is not doomed is already in the active scene.
 */
#include "tutorial/start.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/data_controller.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/scenes.h"

namespace tutorial {

std::string KeyOf(std::string_view id) { return fmt::format("{}/{}", kFolder, id); }

void Start(std::string_view id) {
  const auto isTwin = [id](const auto& object) { return object->name == id && !object->Doomed(); };
  if (std::ranges::any_of(engine::Scenes().Active().Children(), isTwin)) return;
  if (const auto recipe = engine::Catalogue().Find(KeyOf(id))) engine::Instantiate(*recipe);
}

bool StartOnce(std::string_view id) {
  if (data::Hub().IsDoneTutorial(id)) return false;
  // Recorded before it starts, so a later call answers false even if the tutorial was broken off
  // halfway.
  data::Hub().AddDoneTutorial(id);
  Start(id);
  return true;
}

}  // namespace tutorial
