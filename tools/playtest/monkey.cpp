/*
 * Each input is one weighted roll of the dice in Act(), played through the Driver, after which the
 * invariants are checked. Targets are picked among the live handlers of the scene tree, with a
 * random point as the fallback. All choices draw on one random source, so adding, removing or
 * reordering a draw changes everything that follows for a given seed.
 */
#include "playtest/monkey.h"

#include "engine/input/pointer.h"
#include "playtest/invariants.h"

namespace playtest {
namespace {

using engine::Vec2;
using Kind = platform::InputEvent::Kind;

constexpr int kDay = 86400, kYear = 365 * kDay;

struct Service {
  std::string_view setting;
  std::vector<std::string_view> outcomes;
};

// An outcome listed twice is twice as likely: a rewarded video succeeds in 2 of 5 picks.
const Service kServices[] = {
    {"ads.rewardedVideo", {"succeed", "succeed", "noFill", "showFails", "stall"}},
    {"ads.interstitial", {"succeed", "noFill", "showFails", "stall"}},
    {"ads.banner", {"succeed", "noFill", "showFails", "stall"}},
    {"consent.outcome", {"notRequired", "form", "refused", "updateFails", "formFails", "stall"}},
    {"accounts.signIn", {"succeed", "succeed", "fail", "cancel", "stall"}},
    {"accounts.read", {"succeed", "succeed", "fail", "cancel", "stall"}},
    {"accounts.write", {"succeed", "fail", "cancel", "stall"}},
    {"accounts.remove", {"succeed", "fail", "cancel", "stall"}},
    {"signIn.dialog", {"ask", "ask", "fail", "cancel"}},
    {"store.outcome", {"succeed", "succeed", "late", "nextLaunch", "fail", "cancel", "stall"}},
    {"cloud.fetch", {"succeed", "fail", "stall"}},
};

}  // namespace

Monkey::Monkey(Driver& driver)
    : driver_(driver),
      dice_(driver.Seed() * 7919 + static_cast<uint64_t>(driver.Machine().clock.elapsed / Driver::kFrameSeconds)) {}

void Monkey::Run(int inputs) {
  const engine::SettingsFile settings = driver_.Machine().settings;
  for (int i = 1; i <= inputs; ++i) {
    Act();
    if (const std::vector<std::string> broken = BrokenPromises(); !broken.empty()) {
      throw Failure(fmt::format("after input {}, {}", i, broken.front()));
    }
  }
  // Both copies are put back: the one the running game reads and the one the next launch boots
  // from.
  engine::Settings() = driver_.Machine().settings = settings;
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
    // With 48 handlers the first try draws from all, the thirteenth from the last 24 and the final
    // one from the last two.
    const Handler& handler = *handlers[dice_.Range(count * i / kTries, count)];
    const engine::Object& object = dynamic_cast<const engine::Component&>(handler).Owner();
    if (Reachable(object)) return MiddleOf(object);
  }
  return Anywhere();
}

void Monkey::Act() {
  int roll = dice_.Range(0, 1000);
  // Each call takes its share off the roll, so the order of the calls does not alter the odds. A
  // roll of 500 leaves 70 after the first test, and the second takes it to -10, which picks the
  // double tap. The shares add up to 862, so the wait at the end gets the other 138 in a thousand.
  const auto chance = [&roll](int perMille) { return (roll -= perMille) < 0; };
  if (chance(430)) return driver_.Tap(SomewhereWith<engine::ClickHandler>());
  if (chance(80)) {
    // The point is looked up once, so the second tap hits the same spot even if the first has
    // changed what lies there.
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
  // From an hour back to a day ahead.
  if (chance(6)) return driver_.MoveClock(dice_.Range(-kDay / 24, kDay));
  if (chance(1)) return driver_.Restart();
  if (chance(1)) return driver_.Kill();
  if (chance(1)) return driver_.MoveClock(dice_.Range(-kYear, kYear));
  if (chance(15)) return UpsetService();
  driver_.Wait(dice_.Between(0.1f, 1.2f));
}

// The change holds for this launch and the next.
void Monkey::UpsetService() {
  const auto anyOf = [this](const auto& list) { return list[dice_.Range(0, static_cast<int>(std::size(list)))]; };
  const Service service = anyOf(kServices);
  const std::string change = fmt::format(R"({{"sandbox.{}": "{}"}})", service.setting, anyOf(service.outcomes));
  // Changes pile up on the machine's settings until Run() ends, so several services can be upset
  // at once.
  driver_.Machine().settings.Overlay(change, "the monkey's change");
  engine::Settings() = driver_.Machine().settings;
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
      // The second finger taps while the first is still down.
      driver_.Press(other, 1);
      driver_.Release(other, 1);
      break;
    }
    default: driver_.Wait(2);
  }
  // Every case ends with the first finger lifted, so no touch leaks into the next input.
  driver_.Release(to);
}

}  // namespace playtest
