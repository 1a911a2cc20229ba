/*
 * Input, waits and clock jumps all go through Frame(), which advances the virtual clock, runs one
 * engine update and turns a newly reported error into a Failure. Events are queued on the
 * machine's display before that update. The machine and the collected events outlive each engine:
 * Restart and Kill replace only the engine, so the clock and settings carry over from launch to
 * launch.
 */
#include "playtest/driver.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <thread>

#include "engine/services.h"
#include "sandbox/event_log.h"

namespace playtest {
namespace {

using engine::Vec2;
using Kind = platform::InputEvent::Kind;

constexpr int kDragFrames = 6;

double ParseStart(const std::string& text) {
  std::tm time{};
  // strptime answers null when the text does not match, and otherwise the first character it did
  // not use, so trailing text is refused too. timegm takes the fields as UTC, which keeps the
  // result independent of the host's time zone.
  const char* end = strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &time);
  if (!end || *end) throw Failure(fmt::format("\"{}\" is not a time like 2026-03-02 10:00:00", text));
  return static_cast<double>(timegm(&time));
}

}  // namespace

Driver::Driver(Options options)
    : options_(std::move(options)),
      machine_(options_.dataDir, options_.settingsFile),
      errorsSeen_(engine::ReportedErrorCount()) {
  // Settings, clock and screen size must be in place before Start(), which boots the engine from
  // them.
  machine_.settings.Overlay(options_.settings, "the script's options");
  machine_.clock.start = ParseStart(options_.start);
  machine_.display.size = options_.size;
  Start();
}

Driver::~Driver() {
  // The engine is absent if booting threw during Restart or Kill.
  if (engine_) engine_->Quit();
}

// Each launch rolls different dice, or a restart would deal out the same item ids again. So does a second script on a
// folder that holds a game, as long as it starts at another time.
void Driver::Start() {
  const auto moment = static_cast<uint64_t>(machine_.clock.LocalSeconds());
  // With seed 1 the first launch multiplies 1000003 and the second 1000004, so neighbouring seeds
  // stay apart for a million launches. The unsigned product may wrap without harm.
  engine_.emplace(machine_.Boot((options_.seed * 1000003 + launches_++) * 2654435761 + moment), machine_.settings);
  if (options_.launch) options_.launch();
  if (const auto& log = sandbox::EventLog::Instance()) {
    log->written.Connect(*log, [this](const std::string& line) { events_.push_back(line); });
  }
}

std::vector<std::string> Driver::TakeNewEvents() {
  // Moves the mark to the end and starts at the old one: with 5 events of which 3 were taken, it
  // answers the last two.
  const auto first = static_cast<std::ptrdiff_t>(std::exchange(eventsTaken_, events_.size()));
  return {events_.begin() + first, events_.end()};
}

void Driver::CheckForExceptions() {
  // The count is brought up to date even when errors are tolerated, so the same error is never
  // raised by a later check.
  const int before = std::exchange(errorsSeen_, engine::ReportedErrorCount());
  if (errorsSeen_ != before && !toleratesExceptions_) throw Failure("an exception reached the frame loop");
}

void Driver::Frame() {
  // Web work takes real time, so a real pause here keeps the virtual clock from racing past it.
  if (machine_.web->Busy()) std::this_thread::sleep_for(std::chrono::duration<double>(kFrameSeconds));
  machine_.clock.elapsed += frameSeconds_;
  engine_->Update();
  CheckForExceptions();
}

void Driver::Wait(double seconds) {
  // Rounds to whole frames: 0.2 s at 60 frames a second is 12, and 0 s is none, so a tap is just a
  // press and a release in successive frames.
  for (long frames = std::lround(seconds / frameSeconds_); frames > 0; --frames) Frame();
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, double limitSeconds) {
  // The condition is tested before the first frame, so one that already holds costs no time. The
  // limit counts virtual seconds.
  for (const double limit = machine_.clock.elapsed + limitSeconds; !condition(); Frame()) {
    if (machine_.clock.elapsed > limit) throw Failure(fmt::format("waited {} s in vain for {}", limitSeconds, what));
  }
}

void Driver::Await(std::string_view target) {
  // Some buttons throb for ever, so only the middle has to hold still, and only roughly.
  constexpr int kStillFrames = 3;
  int still = 0;
  Vec2 before;
  WaitUntil(
      [&] {
        const engine::Object* object = FindOnScreen(target);
        if (!object || !Reachable(*object)) return (still = 0) != 0;
        // Counts successive checks in which the middle moved by less than one unit. A larger move,
        // or a target that cannot be reached, starts the count again.
        still = Distance(std::exchange(before, MiddleOf(*object)), MiddleOf(*object)) < 1 ? still + 1 : 0;
        return still >= kStillFrames;
      },
      fmt::format("\"{}\"", target));
}

Vec2 Driver::Locate(std::string_view target) const {
  // A written point is taken as it is, without a test for cover.
  if (const std::optional<Vec2> point = ParsePoint(target)) return *point;
  const engine::Object* object = FindOnScreen(target);
  if (!object) throw Failure(fmt::format("\"{}\" is not on screen", target));
  if (const engine::Object* cover = CoverOf(*object)) {
    throw Failure(fmt::format("\"{}\" is covered by {}", target, PathOf(*cover)));
  }
  return MiddleOf(*object);
}

void Driver::Send(platform::InputEvent event) {
  machine_.display.events.push_back(std::move(event));
  Frame();
}

void Driver::Touch(Kind kind, Vec2 point, int finger, float wheel) {
  // The width alone sets the scale for both axes. If the root were 1080 wide on a 540 pixel
  // screen, (200, 400) would become pixel (100, 200).
  const Vec2 pixel = point * (static_cast<float>(machine_.display.size.width) / engine::Root().size.x);
  Send({kind, finger, pixel.x, pixel.y, wheel});
}

void Driver::Press(Vec2 point, int finger) { Touch(Kind::kFingerDown, point, finger); }
void Driver::MoveTo(Vec2 point, int finger) { Touch(Kind::kFingerMove, point, finger); }
void Driver::Release(Vec2 point, int finger) { Touch(Kind::kFingerUp, point, finger); }
void Driver::Wheel(Vec2 point, float notches) { Touch(Kind::kWheel, point, 0, notches); }

void Driver::Hold(Vec2 point, double seconds) {
  Press(point);
  Wait(seconds);
  Release(point);
}

void Driver::Drag(Vec2 from, Vec2 to) {
  Press(from);
  // The sixth move lands exactly on the goal, so the release happens where the finger already is.
  for (int i = 1; i <= kDragFrames; ++i) MoveTo(Lerp(from, to, static_cast<float>(i) / kDragFrames));
  Release(to);
}

void Driver::Type(std::string_view text) { Send({.kind = Kind::kText, .text = std::string(text)}); }

void Driver::MoveClock(double seconds) {
  Send({.kind = Kind::kPause, .on = true});
  // Shifting the start instead of the elapsed time changes the date but leaves the limits of
  // WaitUntil alone.
  machine_.clock.start += seconds;
  Send({.kind = Kind::kPause, .on = false});
}

void Driver::Restart(const std::function<void()>& meanwhile) {
  engine_->Quit();
  engine_.reset();
  CheckForExceptions();
  if (meanwhile) meanwhile();
  Start();
}

void Driver::Kill() {
  // There is no Quit() here, and the data stays unwritable while the engine is torn down, so that
  // nothing is saved on the way out. The flag must be back before the next launch.
  const bool writable = std::exchange(machine_.data.writable, false);
  engine_.reset();
  machine_.data.writable = writable;
  CheckForExceptions();
  Start();
}

platform::Bitmap Driver::Capture() {
  platform::Bitmap shot = engine_->Capture();
  CheckForExceptions();
  return shot;
}

void Driver::Shot(const std::filesystem::path& file) {
  // Flushing inside the test makes a failed write show up here and not unnoticed in the stream's
  // destructor.
  if (!(std::ofstream(file, std::ios::binary) << machine_.rasteriser->EncodePng(Capture()) << std::flush)) {
    throw Failure("cannot write " + file.string());
  }
}

}  // namespace playtest
