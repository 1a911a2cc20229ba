// A manager reached through Instance(). The tree still owns it: the instance reads as empty before it wakes and after
// it is gone, so a second app in the same process starts clean.
#pragma once

#include "engine/scene/object.h"

namespace engine {

template <class Self>
class Singleton : public Component {
 public:
  static const Ref<Self>& Instance() { return instance_; }

 protected:
  virtual void OnRegistration() {}
  // Called on a latecomer while the first instance lives. By default it takes the first one's place.
  virtual void OnSecondInstance() { Register(); }

  void Register() {
    instance_ = static_cast<Self*>(this);
    OnRegistration();
  }

 private:
  void OnAwake() final {
    if (instance_) {
      OnSecondInstance();
    } else {
      Register();
    }
  }

  static inline Ref<Self> instance_;
};

}  // namespace engine
