/*
 * Takes a component through waking, enabling and retiring, and passes its sequences and tweens to
 * the scheduler. Wake and Retire each take effect once, while Refresh compares the flags with
 * `live_` and calls back only on a change.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace engine {
namespace {

template <class Seconds>
Sequence CallAfter(double seconds, std::function<void()> call) {
  co_await Seconds(seconds);
  call();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

void Component::Remove() { TheWorld().Doom(*this); }

Ref<Task> Component::Start(Sequence sequence, bool survivesInactivity) {
  if (retired_) return nullptr;
  // Never cleared again; it spares components that never used the scheduler the stop calls.
  scheduled_ = true;
  return Schedule().Start(*this, std::move(sequence), survivesInactivity);
}

Ref<Task> Component::Run(Sequence sequence) { return Owner().Active() ? Start(std::move(sequence), false) : nullptr; }

Ref<Task> Component::RunAsync(Sequence sequence) { return Start(std::move(sequence), true); }

void Component::StopSequences() {
  if (scheduled_) Schedule().StopSequences(*this);
}

Ref<Task> Component::AfterGameSeconds(double seconds, std::function<void()> call) {
  return RunAsync(CallAfter<GameSeconds>(seconds, std::move(call)));
}

Ref<Task> Component::AfterRealSeconds(double seconds, std::function<void()> call) {
  return RunAsync(CallAfter<RealSeconds>(seconds, std::move(call)));
}

Tween& Component::Animate(Object& target) {
  scheduled_ = true;
  return Schedule().NewTween(*this, target);
}

void Component::StopOwnTweens() {
  if (scheduled_) Schedule().StopTweensOf(*this);
}

void Component::Wake() {
  if (awake_ || retired_ || !Owner().Active()) return;
  awake_ = true;
  Guarded([this] { OnAwake(); });
}

void Component::Refresh() {
  const bool live = awake_ && enabled_ && !retired_ && Owner().Active();
  if (live == live_) return;
  // Set before the callback, so an OnEnable that calls SetEnabled(false) gets one OnDisable and no
  // endless recursion.
  live_ = live;
  if (live) TheWorld().Enlist(*this);
  Guarded([&] { live ? OnEnable() : OnDisable(); });
}

bool Component::Retire() {
  if (retired_) return false;
  // Set first, so that Refresh sees the component as no longer live and OnDisable comes before
  // OnDestroy. Stopping comes last and so also covers a tween that either callback starts.
  retired_ = true;
  Refresh();
  if (awake_) Guarded([this] { OnDestroy(); });
  if (scheduled_) Schedule().StopEverythingOf(*this);
  return true;
}

}  // namespace engine
