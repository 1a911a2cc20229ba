/*
 * Builds a tween from chained setters and moves its target on each Advance. A motion setter only
 * stores a duration and a factory. Once the delay has passed, Advance calls the factory with the
 * target, which captures the start value and yields the step that this and later frames feed with
 * eased progress. A second motion setter replaces the first.
 */
#include "engine/motion/tween.h"

#include "engine/scene/object.h"
#include "engine/time.h"

namespace engine {
namespace {

// Moves one field of the target from wherever it is to `to`.
template <class T>
auto Towards(T Object::* field, T to) {
  return [=](Object& start) {
    // At t == 1 the field gets `to` itself, free of any rounding in Lerp.
    return [=, from = start.*field](Object& target, float t) { target.*field = t == 1 ? to : Lerp(from, to, t); };
  };
}

}  // namespace

Tween::Tween(Component& owner, Object& target) : owner_(owner), target_(target), createdOnFrame_(Time().Frame()) {}

Tween& Tween::Does(float seconds, std::function<Step(Object&)> begin) {
  seconds_ = seconds;
  begin_ = std::move(begin);
  return *this;
}

Tween& Tween::MoveTo(Vec2 position, float seconds) { return Does(seconds, Towards(&Object::position, position)); }
Tween& Tween::ScaleTo(Vec2 scale, float seconds) { return Does(seconds, Towards(&Object::scale, scale)); }
Tween& Tween::RotateTo(float degrees, float seconds) { return Does(seconds, Towards(&Object::rotation, degrees)); }
Tween& Tween::FadeTo(float alpha, float seconds) { return Does(seconds, Towards(&Object::alpha, alpha)); }

Tween& Tween::MoveBy(Vec2 offset, float seconds) {
  // The end point is worked out when the delay is over, so moves made meanwhile count.
  return Does(seconds, [=](Object& start) { return Towards(&Object::position, start.position + offset)(start); });
}

Tween& Tween::MoveToScreen(Vec2 point, float seconds) {
  return Does(seconds, [=](Object& start) {
    return
        [=, from = start.ScreenPosition()](Object& target, float t) { target.SetScreenPosition(Lerp(from, point, t)); };
  });
}

Tween& Tween::CurveToScreen(Vec2 control1, Vec2 control2, Vec2 point, float seconds) {
  return Does(seconds, [=](Object& start) {
    return [=, from = start.ScreenPosition()](Object& target, float t) {
      // Three rounds of Lerp. With 0, 0, 1, 1 along one axis and t = 0.5, the first gives 0, 0.5,
      // 1, the second 0.25 and 0.75, the last 0.5.
      const Vec2 a = Lerp(from, control1, t), b = Lerp(control1, control2, t), c = Lerp(control2, point, t);
      target.SetScreenPosition(Lerp(Lerp(a, b, t), Lerp(b, c, t), t));
    };
  });
}

Tween& Tween::Punch(Vec2 amount, float seconds, int vibrations) {
  return Does(seconds, [=](Object& start) {
    return [=, from = start.scale](Object& target, float t) {
      const float swings = t * static_cast<float>(vibrations);
      // Strength drops after each swing. With two vibrations, t = 0.25 adds the full amount and t
      // = 0.75 takes away half of it; at t = 1 strength is 0, so the scale is back at `from`.
      const float strength = 1 - std::floor(swings) / static_cast<float>(vibrations);
      target.scale = from + amount * (std::sin(swings * std::numbers::pi_v<float>) * strength);
    };
  });
}

Tween& Tween::Value(float from, float to, float seconds, std::function<void(float)> apply) {
  return Does(seconds, [=](Object&) { return [=](Object&, float t) { apply(t == 1 ? to : Lerp(from, to, t)); }; });
}

Tween& Tween::With(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::After(float delaySeconds) {
  delay_ = delaySeconds;
  return *this;
}

Tween& Tween::InRealTime() {
  realTime_ = true;
  return *this;
}

Tween& Tween::Looping() {
  repeat_ = Repeat::kLoop;
  return *this;
}

Tween& Tween::PingPong() {
  repeat_ = Repeat::kPingPong;
  return *this;
}

Tween& Tween::Then(std::function<void()> arrived) {
  arrived_ = std::move(arrived);
  return *this;
}

void Tween::Stop() {
  stopped_ = true;
  Expire();
}

void Tween::Advance() {
  if (!owner_ || !target_) return Stop();
  if (createdOnFrame_ == Time().Frame()) return;
  elapsed_ += realTime_ ? Time().RealDelta() : Time().Delta();
  if (elapsed_ < delay_) return;
  if (!step_ && begin_) step_ = begin_(*target_);

  // The tiny addition keeps rounding in the summed deltas from putting off arrival by a frame. A
  // duration of zero counts as one finished round.
  const double rounds = seconds_ > 0 ? (elapsed_ - delay_ + 1e-6) / seconds_ : 1;
  double progress = std::min(rounds, 1.0);
  if (repeat_ == Repeat::kLoop) progress = std::fmod(rounds, 1.0);
  // Rounds of 0.5, 1, 1.5 and 2 give 0.5, 1, 0.5 and 0.
  if (repeat_ == Repeat::kPingPong) progress = 1 - std::abs(std::fmod(rounds, 2.0) - 1);
  if (step_) step_(*target_, Eased(ease_, static_cast<float>(progress)));

  // The step may itself have called Stop, and then `arrived_` must not run.
  if (repeat_ != Repeat::kOnce || rounds < 1 || stopped_) return;
  Stop();
  if (arrived_) arrived_();
}

}  // namespace engine
