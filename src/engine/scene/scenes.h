// Scenes are top-level objects as large as the screen, built from the catalogue's template of the same name.
// Loading is additive and answers on a later frame.
#pragma once

#include "engine/scene/object.h"

namespace engine {

class SceneManager {
 public:
  SceneManager();

  // The answer is the scene's object, or empty when the scene is unknown or could not be built.
  Request<Ref<Object>> Load(std::string name);
  // For the first scene of the app, which is active at once.
  Object& LoadNow(const Template& scene);
  // Answers whether there was such a scene, once it is gone.
  Request<bool> Unload(Ref<Object> scene);

  // Empty when no scene of that name is loaded.
  Ref<Object> Named(std::string_view name) const;
  // Where objects made without a parent go. When it is unloaded, the newest scene takes over.
  Object& Active();
  void SetActive(Object& scene) { active_ = scene; }
  // The home of objects that outlive every scene.
  Object& Persistent() { return *persistent_; }

 private:
  Object& Build(const Template& scene);

  Ref<Object> persistent_, active_;
};

SceneManager& Scenes();

}  // namespace engine
