/*
 * Logs taps and swipes and moves a figure by them, and tries out file storage. A tap is judged
 * when the finger lands and a swipe when it lifts, so one touch can log both.
 */
#include "shell/developer/device_tests.h"

#include "engine/services.h"

namespace shell {
namespace {

using engine::LogInfo;

constexpr float kShortestSwipe = 40;
constexpr float kTurnDegrees = 45, kStride = 2 * engine::kUnit;
constexpr std::string_view kTestFile = "TestText.dat";

}  // namespace

void NVEasyController::OnUpdate() {
  for (const engine::Finger& finger : engine::Input().Fingers()) {
    if (finger.began && finger.tapCount == 1) LogInfo("Single tap..");
    if (finger.began && finger.tapCount == 2) LogInfo("Double tap..");
    if (finger.ended) Swipe(finger.start, finger.position);
  }
}

void NVEasyController::Swipe(engine::Vec2 fp, engine::Vec2 lp) {
  const float swipeDistanceX = std::abs(lp.x - fp.x), swipeDistanceY = std::abs(lp.y - fp.y);
  // 0 is up and 90 is right.
  const float angle = std::atan2(lp.x - fp.x, fp.y - lp.y) / engine::kRadiansPerDegree;
  const float fromUp = std::abs(angle);
  // Diagonals between the two ranges do nothing. A move of 50 right and 10 up gives about 79
  // degrees, so it counts as a swipe to the right.
  if (fromUp > 60 && fromUp < 120 && swipeDistanceX > kShortestSwipe) {
    LogInfo("{} swipe...", angle > 0 ? "right" : "left ");
    Turn(std::copysign(kTurnDegrees, angle));
  } else if ((fromUp < 30 || fromUp > 150) && swipeDistanceY > kShortestSwipe) {
    LogInfo("{}  swipe...", fromUp < 30 ? "up" : "down");
    player->position.y += fromUp < 30 ? -kStride : kStride;
  }
}

// Seen from the front, a flat thing that turns grows narrower.
void NVEasyController::Turn(float degrees) {
  // Turns add up: two to the right make 90 degrees and a width of about 0, four make 180 and a
  // mirrored figure.
  yaw_ += degrees;
  player->scale.x = std::cos(yaw_ * engine::kRadiansPerDegree);
}

void TestFile::OnStart() {
  platform::Files& files = engine::Platform().data;
  // The check comes before the write, so the text tells whether an earlier start left the file
  // behind.
  files.Write(kTestFile, files.Exists(kTestFile) ? "This is second time" : "Hello and Welcome");
}

}  // namespace shell
