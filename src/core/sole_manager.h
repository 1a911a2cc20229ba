// A manager of which an app has exactly one: the first outlives every scene, and a latecomer destroys its own object.
// Give each an object of its own.
#pragma once

#include "engine/scene/scenes.h"
#include "engine/scene/singleton.h"

namespace core {

template <class Self>
class SoleManager : public engine::Singleton<Self> {
 protected:
  void OnRegistration() override {
    engine::Object& home = engine::Scenes().Persistent();
    if (!this->Owner().IsWithin(home)) this->Owner().SetParent(home);
  }

  void OnSecondInstance() override {
    this->SetEnabled(false);
    this->Owner().Destroy();
  }
};

}  // namespace core
