// Icons that fly from where a reward was earned to where it went. They only show: the reward is granted already.
#pragma once

#include "shell/rewards/grant.h"
#include "shell/widgets/display_item.h"

namespace shell {

// A point up to one world unit from `point` on each axis, so that flights from one place fan out.
engine::Vec2 Scattered(engine::Vec2 point);

// The hub's flying icon: it pops up, drifts, flies to its target and goes.
class ItemDoneTaskController : public engine::Component {
 public:
  static ItemDoneTaskController& Spawn(engine::Vec2 point);

  // `ItemID` may also be "Coin", "Gem", "Energy" or "Exp". `callback` runs on landing and may be empty.
  void SetUpData(std::string_view ItemID, engine::Ref<engine::Object> FunitureTarget, std::function<void()> callback,
                 bool ajustSpawnPos);

 private:
  engine::Sequence Fly(engine::Ref<engine::Object> target, std::function<void()> landed, engine::Vec2 drift);
};

extern const engine::Template kItemDoneTask;

// A bare item icon above everything else.
class ItemProp : public engine::Component {
 public:
  std::string itemId;
  engine::Ref<engine::Image> icon;

  static ItemProp& Spawn(engine::Vec2 spawnPos, std::string itemId);

  // After `delay`, flies for a second while it shrinks to `endScale`, and goes.
  void FlyTo(engine::Vec2 target, float endScale, float delay = 0);
};

// Shows a claim's payout: a currency flies to the top bar, anything else to `itemTarget`.
void FlyPayout(const Payout& payout, engine::Vec2 from, engine::Vec2 itemTarget, float itemEndScale);

}  // namespace shell
