// Plays the game on a virtual clock, as fast as it can, through the same input and hit testing as a finger.
// Whatever goes wrong (a missing or covered target, an exception reaching the frame loop) throws Failure.
#pragma once

#include <functional>
#include <stdexcept>
#include <utility>

#include "app/launch.h"
#include "engine/engine.h"
#include "playtest/screen.h"
#include "playtest/virtual_machine.h"

namespace playtest {

struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Options {
  std::filesystem::path dataDir;
  std::filesystem::path settingsFile;
  std::string settings = "{}";  // JSON, laid over the file's
  uint64_t seed = 1;
  std::string start = "2026-03-02 10:00:00";
  platform::PixelSize size{540, 960};
  std::function<void()> launch = app::Launch;
};

class Driver {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  // Makes every frame last that long, for as long as it lives.
  class [[nodiscard]] Pace {
   public:
    Pace(Driver& driver, double frameSeconds)
        : driver_(driver), before_(std::exchange(driver.frameSeconds_, frameSeconds)) {}
    ~Pace() { driver_.frameSeconds_ = before_; }
    Pace(const Pace&) = delete;
    Pace& operator=(const Pace&) = delete;

   private:
    Driver& driver_;
    double before_;
  };

  explicit Driver(Options options);
  ~Driver();

  VirtualMachine& Machine() { return machine_; }
  engine::Engine& Engine() { return *engine_; }
  uint64_t Seed() const { return options_.seed; }
  double FrameSeconds() const { return frameSeconds_; }
  // For tests that provoke exceptions on purpose.
  void TolerateExceptions() { toleratesExceptions_ = true; }

  void Frame();
  void Wait(double seconds);
  void WaitUntil(const std::function<bool()>& condition, std::string_view what, double limitSeconds = 30);
  // Waits until a target can be tapped and has stopped moving.
  void Await(std::string_view target);

  // Targets are written as screen.h describes.
  engine::Vec2 Locate(std::string_view target) const;
  void Tap(std::string_view target) { Tap(Locate(target)); }
  void Tap(engine::Vec2 point) { Hold(point, 0); }
  void Hold(engine::Vec2 point, double seconds);
  void Drag(std::string_view from, std::string_view to) { Drag(Locate(from), Locate(to)); }
  void Drag(engine::Vec2 from, engine::Vec2 to);
  void Wheel(engine::Vec2 point, float notches);
  void Type(std::string_view text);

  // The parts of a gesture; each takes one frame.
  void Press(engine::Vec2 point, int finger = 0);
  void MoveTo(engine::Vec2 point, int finger = 0);
  void Release(engine::Vec2 point, int finger = 0);
  void Send(platform::InputEvent event);

  // Pauses the app, moves the device's clock and resumes.
  void MoveClock(double seconds);
  // `meanwhile` runs while no app does.
  void Restart(const std::function<void()>& meanwhile = {});
  void Kill();

  // Everything the game has told analytics and attribution, over all its launches: one JSON object each.
  const std::vector<std::string>& ReportedEvents() const { return events_; }
  // Those that this has not answered before.
  std::vector<std::string> TakeNewEvents();

  platform::Bitmap Capture();
  void Shot(const std::filesystem::path& file);

 private:
  void Start();
  void Touch(platform::InputEvent::Kind kind, engine::Vec2 point, int finger, float wheel = 0);
  void CheckForExceptions();

  Options options_;
  VirtualMachine machine_;
  std::vector<std::string> events_;
  size_t eventsTaken_ = 0;
  std::optional<engine::Engine> engine_;
  double frameSeconds_ = kFrameSeconds;
  uint64_t launches_ = 0;
  int errorsSeen_;
  bool toleratesExceptions_ = false;
};

}  // namespace playtest
