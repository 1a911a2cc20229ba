/*
 * Gives the time in seconds from two sources: a steady clock, fit only for measuring intervals,
 * and the system clock, shifted to local time by the offset in force at that moment.
 */
#include <chrono>
#include <ctime>

#include "platform/desktop/desktop.h"

namespace platform::desktop {
namespace {

template <class Source>
double SecondsOn() {
  return std::chrono::duration<double>(Source::now().time_since_epoch()).count();
}

// Seconds east of UTC, daylight saving included: 7200 for UTC+2. A failed conversion counts as
// UTC.
int UtcOffsetAt(double utcSeconds) {
  const auto moment = static_cast<std::time_t>(utcSeconds);
  std::tm local{};
  return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

class SystemClock : public Clock {
 public:
  double Monotonic() const override { return SecondsOn<std::chrono::steady_clock>(); }

  double LocalSeconds() const override {
    // One reading serves both uses, so the offset belongs to the very instant it is added to.
    const double utc = SecondsOn<std::chrono::system_clock>();
    return utc + UtcOffsetAt(utc);
  }

  int UtcOffsetSeconds() const override { return UtcOffsetAt(SecondsOn<std::chrono::system_clock>()); }
};

}  // namespace

std::unique_ptr<Clock> MakeClock() { return std::make_unique<SystemClock>(); }

}  // namespace platform::desktop
