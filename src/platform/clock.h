// Where the game learns the time. Nothing else may ask the operating system, so a script can own the clock.
#pragma once

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;

  // Seconds since some fixed moment; never goes back.
  virtual double Monotonic() const = 0;
  // What the wall clock shows, as seconds since it showed 1970-01-01 00:00. The player can move it.
  virtual double LocalSeconds() const = 0;
  // How far the wall clock is ahead of UTC.
  virtual int UtcOffsetSeconds() const = 0;
};

}  // namespace platform
