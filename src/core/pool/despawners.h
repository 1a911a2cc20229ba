// Components that put their object away once it has done its job, and one that stocks the pool in advance.
#pragma once

#include <string>

#include "engine/motion/animator.h"
#include "engine/motion/particles.h"

namespace core {

// Back to the pool `delay` game seconds after each activation.
class AutoDeActiveAfterDelay : public engine::Component {
 public:
  explicit AutoDeActiveAfterDelay(float seconds) : delay(seconds) {}

  float delay;

 private:
  void OnEnable() override;
};

// Plays an animation on each activation, then goes back to the pool.
class AutoDespawnAfterFinishAnimation : public engine::Component {
 public:
  explicit AutoDespawnAfterFinishAnimation(std::string animation) : animationName(std::move(animation)) {}

  float delay = 0;  // 0 becomes the length of the animation
  std::string animationName;
  bool PlayOnAwake = true;

 private:
  void OnEnable() override;

  engine::Ref<engine::Animator> animator_;
};

// Acts once the particles on or below its object have died out.
class ParticleWatcher : public engine::Component {
 public:
  bool isGotParrent = false;  // puts the parent away instead

 private:
  virtual void PutAway(engine::Object& object) = 0;
  void OnStart() override { particles_ = Owner().GetInChildren<engine::Particles>(); }
  void OnUpdate() override;

  engine::Ref<engine::Particles> particles_;
};

class AutoDespawnParticle : public ParticleWatcher {
  void PutAway(engine::Object& object) override;
};

class AutoDeactiveParticle : public ParticleWatcher {
  void PutAway(engine::Object& object) override { object.SetActive(false); }
};

// Loads a template from the catalogue and leaves one copy of it in the pool.
class PoolPreloader : public engine::Component {
 public:
  explicit PoolPreloader(std::string key) : item(std::move(key)) {}

  std::string item;

 private:
  void OnStart() override { RunAsync(Preload()); }
  engine::Sequence Preload();
};

// Destroys `Go` some real time after each activation.
class DelayDestroy : public engine::Component {
 public:
  DelayDestroy(engine::Object& target, int milliseconds) : Go(target), DelayMilisec(milliseconds) {}

  engine::Ref<engine::Object> Go;
  int DelayMilisec;

 private:
  void OnEnable() override;
};

}  // namespace core
