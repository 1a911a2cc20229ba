/*
 * Runs the life cycle of the components in the tree. Instantiate() builds an object asleep and
 * then wakes it; Enlist() fills the lists from which StartNewcomers(), Update() and LateUpdate()
 * call components. The updates skip a component until StartNewcomers() has marked it started.
 * Whatever is doomed waits in lists of its own until Bury() retires and frees it.
 */
#include "engine/scene/world.h"

namespace engine {

World::World() {
  root_.pivot = kTopLeft;
  root_.active_ = true;
}

Object& World::Instantiate(const Template& recipe, Object& parent) {
  Object& object = parent.Child(recipe.name);
  // Dormant, the object stays asleep while the recipe adds to it, so nothing wakes in a half-built
  // tree; RefreshActive() below does the waking.
  object.dormant_ = true;
  object.active_ = false;
  try {
    if (recipe.build) recipe.build(object);
  } catch (...) {
    object.Destroy();
    throw;
  }
  object.Arrange();
  object.dormant_ = false;
  object.RefreshActive();
  return object;
}

void World::Enlist(Component& component) {
  if (!component.started_) newcomers_.emplace_back(component);
  // Without listed_, a component enlisted again would be updated twice a frame.
  if ((component.updates_ || component.lateUpdates_) && !std::exchange(component.listed_, true)) {
    running_.emplace_back(component);
  }
}

// These loops go by index because a callback may add to the list.
void World::StartNewcomers() {
  for (size_t i = 0; i < newcomers_.size(); ++i) {
    Component* component = newcomers_[i].Get();
    // A component may be queued twice: started_ is set before the call, so the second entry does
    // nothing.
    if (component && component->live_ && !std::exchange(component->started_, true)) {
      Guarded([&] { component->OnStart(); });
    }
  }
  newcomers_.clear();
}

void World::Update() {
  for (size_t i = 0; i < running_.size(); ++i) {
    Component* c = running_[i].Get();
    if (c && c->updates_ && c->live_ && c->started_) Guarded([&] { c->OnUpdate(); });
  }
}

void World::LateUpdate() {
  for (size_t i = 0; i < running_.size(); ++i) {
    Component* c = running_[i].Get();
    if (c && c->lateUpdates_ && c->live_ && c->started_) Guarded([&] { c->OnLateUpdate(); });
  }
  // Resetting listed_ as the entry goes lets Enlist() add the component again later.
  std::erase_if(running_, [](const Ref<Component>& c) {
    if (c) c->listed_ = c->live_ && (c->updates_ || c->lateUpdates_);
    return !c || !c->listed_;
  });
}

void World::Bury() {
  // A farewell may doom more, or move something into an object that is going: repeat until all is quiet.
  for (bool again = true; again;) {
    again = false;
    for (size_t i = 0; i < doomedObjects_.size(); ++i) {
      if (Object* object = doomedObjects_[i].Get()) again |= object->Retire();
    }
    for (size_t i = 0; i < doomedComponents_.size(); ++i) {
      if (Component* component = doomedComponents_[i].Get()) again |= component->Retire();
    }
  }
  // The lists are emptied first, so what is doomed from here on waits for the next Bury().
  const auto objects = std::exchange(doomedObjects_, {});
  const auto components = std::exchange(doomedComponents_, {});

  // Sequences go first: their locals may still look at their owners.
  Schedule().Sweep();
  for (const Ref<Component>& component : components) {
    if (component) component->Owner().Free(*component);
  }
  for (const Ref<Object>& object : objects) {
    if (object) object->Detach();
  }
}

void World::Tell(const std::function<void(Component&)>& news) {
  for (const Ref<Component>& component : root_.GetAllInChildren<Component>()) {
    if (component->live_) Guarded([&] { news(*component); });
  }
}

void World::TellFocus(bool focused) {
  Tell([=](Component& component) { component.OnApplicationFocus(focused); });
}

void World::TellPause(bool paused) {
  Tell([=](Component& component) { component.OnApplicationPause(paused); });
}

void World::TellQuit() {
  Tell([](Component& component) { component.OnApplicationQuit(); });
}

void World::Clear() {
  // A farewell may put new objects under the root, so the rounds go on until it is empty.
  while (!root_.children_.empty()) {
    for (size_t i = root_.children_.size(); i-- > 0;) root_.children_[i]->Destroy();
    Bury();
  }
}

}  // namespace engine
