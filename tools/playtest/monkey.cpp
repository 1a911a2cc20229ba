#include "playtest/monkey.h"

#include "engine/input/pointer.h"
#include "playtest/invariants.h"

namespace playtest {
namespace {

using engine::Vec2;
using Kind = platform::InputEvent::Kind;

constexpr int kDay = 86400;

}  // namespace

Monkey::Monkey(Driver& driver)
    : driver_(driver),
      dice_(driver.Seed() * 7919 + static_cast<uint64_t>(driver.Machine().clock.elapsed / Driver::kFrameSeconds)) {}

void Monkey::Run(int inputs) {
  for (int i = 0; i < inputs; ++i) Act();
  if (const std::vector<std::string> broken = BrokenPromises(); !broken.empty()) throw Failure(broken.front());
}

Vec2 Monkey::Anywhere() {
  const float x = dice_.Between(0, 1);
  return engine::Root().size * Vec2{x, dice_.Between(0, 1)};
}

// Tries a few at random, which is far cheaper than testing them all for cover.
template <class Handler>
Vec2 Monkey::SomewhereWith() {
  constexpr int kTries = 24;
  const auto handlers = engine::FindAll<Handler>();
  for (int i = 0; i < kTries && !handlers.empty(); ++i) {
    // Pop-ups come late in the tree and cover the rest, so later tries look nearer its end.
    const int count = static_cast<int>(handlers.size());
    const Handler& handler = *handlers[dice_.Range(count * i / kTries, count)];
    const engine::Object& object = dynamic_cast<const engine::Component&>(handler).Owner();
    if (Reachable(object)) return MiddleOf(object);
  }
  return Anywhere();
}

void Monkey::Act() {
  int roll = dice_.Range(0, 1000);
  const auto chance = [&roll](int perMille) { return (roll -= perMille) < 0; };
  if (chance(430)) return driver_.Tap(SomewhereWith<engine::ClickHandler>());
  if (chance(80)) {
    const Vec2 point = SomewhereWith<engine::ClickHandler>();
    driver_.Tap(point);
    return driver_.Tap(point);
  }
  if (chance(220)) {
    const Vec2 from = SomewhereWith<engine::DragHandler>();
    return driver_.Drag(
        from, dice_.Range(0, 2) ? SomewhereWith<engine::DragHandler>() : SomewhereWith<engine::DropHandler>());
  }
  if (chance(50)) return driver_.Tap(Anywhere());
  if (chance(30)) return FumbleDrag();
  if (chance(8)) return driver_.Hold(Anywhere(), 1.7);
  if (chance(15)) return driver_.Wheel(Anywhere(), dice_.Range(0, 2) ? 3 : -3);
  if (chance(5)) return driver_.Type(dice_.Range(0, 2) ? "12" : "é<x");
  if (chance(6)) return driver_.MoveClock(dice_.Range(-kDay / 24, kDay));
  if (chance(1)) return driver_.Restart();
  if (chance(1)) return driver_.Kill();
  driver_.Wait(dice_.Between(0.1f, 1.2f));
}

// A drag with something happening in the middle of it.
void Monkey::FumbleDrag() {
  driver_.Press(SomewhereWith<engine::DragHandler>());
  const Vec2 to = Anywhere();
  driver_.MoveTo(to);
  switch (dice_.Range(0, 3)) {
    case 0:
      driver_.Send({.kind = Kind::kFocus, .on = false});
      driver_.Send({.kind = Kind::kFocus, .on = true});
      break;
    case 1: {
      const Vec2 other = SomewhereWith<engine::ClickHandler>();
      driver_.Press(other, 1);
      driver_.Release(other, 1);
      break;
    }
    default: driver_.Wait(2);
  }
  driver_.Release(to);
}

}  // namespace playtest
