// Owns the scene tree and takes its components through their life cycle, one phase of the frame at a time.
// Objects and components are only ever freed in Bury(), when no game code is on the stack.
#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace engine {

class World {
 public:
  World();

  Object& Root() { return root_; }

  Object& Instantiate(const Template& recipe, Object& parent);
  void Enlist(Component& component);
  void Doom(Object& object) { doomedObjects_.emplace_back(object); }
  void Doom(Component& component) { doomedComponents_.emplace_back(component); }

  void StartNewcomers();
  void Update();
  void LateUpdate();
  void Bury();

  void TellFocus(bool focused);
  void TellPause(bool paused);
  void TellQuit();
  // Destroys everything, newest first.
  void Clear();

 private:
  void Tell(const std::function<void(Component&)>& news);

  Object root_{"Root"};
  std::vector<Ref<Component>> newcomers_, running_;
  std::vector<Ref<Object>> doomedObjects_;
  std::vector<Ref<Component>> doomedComponents_;
};

World& TheWorld();

}  // namespace engine
