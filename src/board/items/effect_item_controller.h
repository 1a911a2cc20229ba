// Everything that shows on an item but its picture: badges, the recharge clock, animation states and pulses.
// Badges come from the pool when shown and go back when hidden, so an item has at most one of each.
#pragma once

#include <array>

#include "board/items/item.h"
#include "engine/graphics/image.h"
#include "engine/motion/animator.h"

namespace board {

class EffectItemController : public engine::Component {
 public:
  engine::Template pfClock;
  // Its object holds the picture, and the bubble, cobweb or carton that moves with it.
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Object> skeletonParent;

  // While the clock's time skip plays, nothing new shows but the selection.
  void SetActiveItemEff(ITEM_EFFECT effect, bool active);
  void SetDelayActiveItemEff(ITEM_EFFECT effect, bool active, float seconds);
  // Shows a badge, and hides it again a while later.
  void Flash(ITEM_EFFECT effect, float seconds);
  bool Shows(ITEM_EFFECT effect) const { return static_cast<bool>(ItemsEffect[static_cast<size_t>(effect)]); }
  // Also the clock, the animated icon and whatever was still to happen.
  void HideAllEffect();

  void SetActiveMax(bool active) { SetActiveItemEff(ITEM_EFFECT::goMax, active); }
  void SetActiveCanOpenChest(bool active) { SetActiveItemEff(ITEM_EFFECT::goCanOpen, active); }
  void SetActiveTaskComplete(bool active) { SetActiveItemEff(ITEM_EFFECT::goTask, active); }
  void SetActiveDailyTaskComplete(bool active) { SetActiveItemEff(ITEM_EFFECT::goDailyTask, active); }
  void SetActiveSelecting(bool active) { SetActiveItemEff(ITEM_EFFECT::goSelected, active); }
  void SetEnableCanOpenChest(bool active, int UnlockStart);
  bool TaskRequired() const { return Shows(ITEM_EFFECT::goTask); }
  bool DailyGameTaskRequired() const { return Shows(ITEM_EFFECT::goDailyTask); }
  void SetImgEffect(std::string_view picture);

  // `percent` is the part of the wait that is over, from 0 to 1. With `showEffect` the clock races there.
  void ShowClock(float percent, bool showEffect);
  void HideClock();

  void DOSelectAnimation(bool irgnoreDOKill);
  void DOSpawnAnimation();
  void PlayAnimationDefault() { Play("Default"); }
  void PlayAnimationItemBubble() { Play("ItemBubble"); }
  void PlayAnimationItemMergeOn() { Play("ItemMergeOn"); }
  void PlayAnimationItemTouchIdle() { Play("ItemTouchIdle"); }

  // An icon that fails to load shows nothing.
  void SpawnSkeletonGraphic(std::string ID);
  void RemoveSkeletonGraphic();
  void SkeletonGraphicPlayAnimation(int /*index*/) {}

 private:
  void Play(std::string_view state);
  void StopPulse();
  engine::Sequence SetLater(ITEM_EFFECT effect, bool active, float seconds);
  engine::Sequence LoadSkeletonGraphic(std::string ID);
  engine::Sequence SkipTime(float percent);
  engine::Image& ClockMask() const;

  std::array<engine::Ref<engine::Object>, kItemEffectCount> ItemsEffect;
  engine::Ref<engine::Object> Clock, SkeletonGraphic;
  engine::Ref<engine::Tween> pulse_;
  bool ignoreChangeClock = false;
};

// Gives a pooled object back, if there is one, and forgets it.
void Release(engine::Ref<engine::Object>& pooled);

}  // namespace board
