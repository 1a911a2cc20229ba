// How the game drives its jointed figures: by a queue of animations (the curtain, the tutorial hand) or by an
// animator's parameters (the restaurant's characters).
#pragma once

#include <string>

#include "engine/motion/animator.h"
#include "engine/motion/skeleton.h"

namespace shell {

// Shares an object with a Skeleton.
class SpineGraphicAnimationController : public engine::Component {
 public:
  std::string currentAnim;
  float originTimeScale = 1;

  // Replaces what is playing and what is queued.
  void PlayAnimation(std::string_view anim, bool isLoop, float timeScale = 1);
  void AddAnimation(std::string_view anim, bool isLoop, float delay) { Figure().AddAnimation(anim, isLoop, delay); }
  void SetMachineSkin(std::string_view skinName) { Figure().SetSkin(skinName); }
  void Pause() { Figure().timeScale = 0; }
  void Resume() { Figure().timeScale = originTimeScale; }

 private:
  engine::Skeleton& Figure() const { return *Owner().Get<engine::Skeleton>(); }
};

class SpineMecanimController : public engine::Component {
 public:
  engine::Ref<engine::Animator> skeletonAnimator;  // on the figure's own object
  bool isFlip = false;
  float originTimeScale = 1;

  void SetFlip(bool flipped);
  void SetTrigger(std::string_view triggerName) { skeletonAnimator->SetTrigger(triggerName); }
  void SetFloat(std::string_view name, float value) { skeletonAnimator->SetFloat(name, value); }
  // Clears every trigger and no other parameter.
  void ResetTrigger() { skeletonAnimator->ResetTriggers(); }
  void SetSortingOrder(int sortingOrder);
  void PlayAnimation(std::string_view anim) { skeletonAnimator->Play(anim); }
};

// Rests its object's animator while the figure is off the screen.
class MeshVisibleHandle : public engine::Component {
 public:
  bool shouldDisableSkeleton = false;

 private:
  void OnStart() override;
  void OnUpdate() override;
  bool OnScreen() const;

  engine::Ref<engine::Animator> animator_;
  engine::Ref<engine::Skeleton> mecanim_;
  bool visible_ = true;
};

}  // namespace shell
