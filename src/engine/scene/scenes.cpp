/*
 * Builds scenes as children of the root and keeps track of the active one. Load() does its work in
 * a queued job and Unload() answers from one, while LoadNow() builds on the spot. Both ways of
 * loading go through Build(), which lends active_ to the newcomer meanwhile.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/catalogue.h"
#include "engine/services.h"

namespace engine {

SceneManager::SceneManager() : persistent_(Root().Child("Persistent").Stretched()) {}

// While a scene is built and wakes, whatever it makes without a parent belongs to it.
Object& SceneManager::Build(const Template& scene) {
  const Ref<Object> before = active_;
  Object& built = Instantiate({scene.name,
                               [&](Object& root) {
                                 active_ = root.Stretched();
                                 if (scene.build) scene.build(root);
                               }},
                              Root());
  // With no scene active before, the new one keeps the role.
  if (before) active_ = before;
  return built;
}

Object& SceneManager::LoadNow(const Template& scene) {
  active_ = Build(scene);
  return *active_;
}

Request<Ref<Object>> SceneManager::Load(std::string name) {
  Request<Ref<Object>> request;
  Jobs().Post([this, request, name = std::move(name)] {
    // This empty answer stands if the name is unknown or Build() throws; a built scene replaces
    // it.
    request.Resolve(nullptr);
    if (const std::optional<Template> recipe = Catalogue().Find(name)) {
      request.Resolve(Build({name, recipe->build}));
    } else {
      LogError("There is no scene \"{}\"", name);
    }
  });
  return request;
}

Request<bool> SceneManager::Unload(Ref<Object> scene) {
  Request<bool> request;
  if (scene) scene->Destroy();
  Jobs().Post([request, existed = static_cast<bool>(scene)] { request.Resolve(existed); });
  return request;
}

Ref<Object> SceneManager::Named(std::string_view name) const {
  for (const auto& scene : Root().Children()) {
    // An unloaded scene stays among the children until Bury(), so doomed ones are passed over.
    if (scene->name == name && !scene->Doomed()) return *scene;
  }
  return nullptr;
}

Object& SceneManager::Active() { return active_ ? *active_ : *Root().Children().back(); }

}  // namespace engine
