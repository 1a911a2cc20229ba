// A label that counts down, for every offer, cool-down and daily renewal.
#pragma once

#include "shell/kit/widgets.h"

namespace kit {

// Hours, minutes and seconds as "07:05:09". The hours may pass 24; a negative time reads as zero.
std::string ClockText(double seconds);

class Countdown : public engine::Component {
 public:
  struct Rule {
    // Asked at once and then every second.
    std::function<double()> secondsLeft;
    // Runs once, when no time is left.
    std::function<void()> ended = {};
    std::function<std::string(double)> format = ClockText;
    bool realTime = false;
  };

  engine::Ref<engine::Label> label;

  // Replaces the running count. It goes on while the label is hidden, and ends with `owner`.
  void Start(engine::Component& owner, Rule rule);
  void Stop();

 private:
  engine::Sequence Count(engine::Ref<engine::Component> owner, Rule rule);

  engine::Ref<engine::Task> counting_;
};

// A dark pill with a countdown in it.
Part<Countdown> CountdownPill(Object& parent, Vec2 size = {160, 42});

}  // namespace kit
