// A behaviour attached to an object. It wakes when its object is first active, is enabled, starts once the creating
// call has returned, updates every frame, is disabled and is destroyed at the end of a frame. Its sequences, tweens
// and bound callbacks end with it. The constructor runs before it has an object: do set-up in OnAwake or OnStart.
#pragma once

#include <functional>

#include "engine/errors.h"
#include "engine/motion/scheduler.h"
#include "engine/motion/sequence.h"
#include "engine/motion/tween.h"
#include "engine/ref.h"

namespace engine {

class Object;

class Component : public Tracked {
 public:
  Object& Owner() const { return *owner_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an active object.
  bool Live() const { return live_; }
  // Takes the component off its object at the end of the frame.
  void Remove();

  // Runs a sequence at once, up to its first wait. It stops when the object becomes inactive, and does not start on an
  // inactive one. The result is empty once the sequence has ended.
  Ref<Task> Run(Sequence sequence);
  // The same, but inactivity does not stop it, nor does StopSequences().
  Ref<Task> RunAsync(Sequence sequence);
  void StopSequences();

  // Calls back later, active or not.
  Ref<Task> AfterGameSeconds(double seconds, std::function<void()> call);
  Ref<Task> AfterRealSeconds(double seconds, std::function<void()> call);

  Tween& Animate(Object& target);
  Tween& Animate() { return Animate(Owner()); }
  // Stops the tweens this component started; Object::StopTweens stops those that move an object.
  void StopOwnTweens();

  // Makes a callback safe to hand to anyone: it does nothing once this component is gone, and never throws.
  template <class Call>
  auto Bind(Call call) {
    return [self = Ref<Component>(this), call = std::move(call)](auto&&... args) {
      if (self) Guarded([&] { call(std::forward<decltype(args)>(args)...); });
    };
  }

 protected:
  virtual void OnAwake() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  // A component that leaves these two alone is dropped from the frame's lists.
  virtual void OnUpdate() { updates_ = false; }
  virtual void OnLateUpdate() { lateUpdates_ = false; }
  virtual void OnDisable() {}
  // Only for a component that has woken.
  virtual void OnDestroy() {}

  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Object;
  friend class World;

  void Wake();
  // Brings `live_` in line with the switch and the object, telling the component of a change.
  void Refresh();
  // Answers false when it was retired already.
  bool Retire();
  Ref<Task> Start(Sequence sequence, bool survivesInactivity);

  Object* owner_ = nullptr;
  bool enabled_ = true, live_ = false, awake_ = false, started_ = false, retired_ = false;
  bool updates_ = true, lateUpdates_ = true, listed_ = false;
  bool scheduled_ = false;  // has ever run a sequence or a tween
};

}  // namespace engine
