// One value moving over time, made by Component::Animate:
//
//   Animate(icon).MoveTo({0, -80}, 0.3f).With(Ease::kOutBack).After(0.1f).Then([this] { Land(); });
//
// A tween reads its start value when its delay is over. It runs in game time and eases out unless told otherwise, goes
// on while its object is inactive, and ends with its owner or its target. co_await waits for its end.
#pragma once

#include <functional>

#include "engine/geometry.h"
#include "engine/motion/ease.h"
#include "engine/motion/sequence.h"
#include "engine/ref.h"

namespace engine {

class Component;
class Object;

class Tween : public Tracked {
 public:
  Tween(Component& owner, Object& target);

  // What moves: one of these for each tween.
  Tween& MoveTo(Vec2 position, float seconds);
  Tween& MoveBy(Vec2 offset, float seconds);
  Tween& MoveToScreen(Vec2 point, float seconds);
  // Along a cubic curve of screen points that starts where the target stands.
  Tween& CurveToScreen(Vec2 control1, Vec2 control2, Vec2 point, float seconds);
  Tween& ScaleTo(Vec2 scale, float seconds);
  Tween& ScaleTo(float scale, float seconds) { return ScaleTo({scale, scale}, seconds); }
  // Swings the scale out by `amount` and back to where it was.
  Tween& Punch(Vec2 amount, float seconds, int vibrations = 1);
  Tween& RotateTo(float degrees, float seconds);
  Tween& FadeTo(float alpha, float seconds);
  Tween& Value(float from, float to, float seconds, std::function<void(float)> apply);

  Tween& With(Ease ease);
  Tween& After(float delaySeconds);
  Tween& InRealTime();
  Tween& Looping();
  // There and back again, for ever.
  Tween& PingPong();
  // Runs when the tween arrives, not when it is stopped.
  Tween& Then(std::function<void()> arrived);

  // Leaves the value where it is.
  void Stop();

  auto operator co_await() {
    return Until([tween = Ref<Tween>(this)] { return !tween; });
  }

 private:
  friend class Scheduler;
  enum class Repeat { kOnce, kLoop, kPingPong };
  using Step = std::function<void(Object&, float progress)>;

  Tween& Does(float seconds, std::function<Step(Object&)> begin);
  void Advance();

  Ref<Component> owner_;
  Ref<Object> target_;
  std::function<Step(Object&)> begin_;
  Step step_;
  std::function<void()> arrived_;
  double elapsed_ = 0;
  float seconds_ = 0, delay_ = 0;
  Ease ease_ = Ease::kOut;
  Repeat repeat_ = Repeat::kOnce;
  uint64_t createdOnFrame_;
  bool realTime_ = false, stopped_ = false;
};

}  // namespace engine
