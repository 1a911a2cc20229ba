#include "shell/animation/movers.h"

#include "engine/random.h"
#include "engine/time.h"

namespace shell {
namespace {

using engine::kUnit;
using engine::Vec2;

constexpr float kSpinDegreesPerSecond = 100;
constexpr float kWidestBow = 6 * kUnit;
constexpr float kArrivalDistance = kUnit;
constexpr double kLandingSeconds = 0.05;

// To the left of the straight way, and drawn towards the middle height of the screen.
Vec2 BendBetween(Vec2 start, Vec2 goal) {
  const float horizon = engine::Root().ScreenRect().Centre().y;
  return {engine::Random().Between(-kWidestBow, 0) + (start.x + goal.x) / 2,
          horizon + (start.y - horizon + goal.y - horizon) / 3};
}

}  // namespace

void Rotate::OnUpdate() {
  Owner().rotation = std::fmod(Owner().rotation + kSpinDegreesPerSecond * engine::Time().Delta(), 360.f);
}

void DropItemFly::DOMove(Vec2 pos, float speed, std::function<void()> callback) {
  Run(Fly(pos, speed, std::move(callback)));
}

engine::Sequence DropItemFly::Fly(Vec2 goal, float speed, std::function<void()> callback) {
  const Vec2 start = Owner().ScreenPosition(), bend = BendBetween(start, goal);
  for (float t = 0; Distance(Owner().ScreenPosition(), goal) > kArrivalDistance;) {
    Owner().SetScreenPosition(Lerp(Lerp(start, bend, t), Lerp(bend, goal, t), t));
    if (t == 1) break;
    // Held at the end, or one long frame would carry it past the goal and away for ever.
    t = std::min(t + engine::Time().Delta() * speed * 2, 1.f);
    co_await engine::NextFrame();
  }
  co_await engine::GameSeconds(kLandingSeconds);
  if (callback) callback();
  Owner().Destroy();
}

}  // namespace shell
