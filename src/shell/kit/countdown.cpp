/*
 * Runs a count as a coroutine that asks for the time left, writes it and waits a second, until the
 * time or the owner is gone. As the rule is asked afresh on each pass, late wake-ups do not add
 * up.
 */
#include "shell/kit/countdown.h"

#include <fmt/core.h>

namespace kit {

std::string ClockText(double seconds) {
  constexpr double kLongest = 1e9;
  // The cap comes before the cast, because a double beyond the range of int has no defined
  // conversion. NaN fails the comparison and reads as zero.
  const int whole = seconds > 0 ? static_cast<int>(std::min(seconds, kLongest)) : 0;
  return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

void Countdown::Start(engine::Component& owner, Rule rule) {
  Stop();
  // A count that ends at once may start the next from its `ended`; that one is then the one to remember.
  if (const engine::Ref<engine::Task> task = RunAsync(Count(owner, std::move(rule)))) counting_ = task;
}

void Countdown::Stop() {
  if (counting_) counting_->Stop();
}

engine::Sequence Countdown::Count(engine::Ref<engine::Component> owner, Rule rule) {
  while (owner) {
    const double left = rule.secondsLeft();
    label->SetText(rule.format(std::max(left, 0.0)));
    if (!(left > 0)) break;
    if (rule.realTime) {
      co_await engine::RealSeconds(1);
    } else {
      co_await engine::GameSeconds(1);
    }
  }
  // The owner may have gone during the wait, and then `ended` is not called.
  if (owner && rule.ended) rule.ended();
}

Part<Countdown> CountdownPill(Object& parent, Vec2 size) {
  Object& pill = Pill(parent, size).Named("Countdown");
  Countdown& countdown = pill.Add<Countdown>();
  countdown.label = LabelOf(pill);
  return countdown;
}

}  // namespace kit
