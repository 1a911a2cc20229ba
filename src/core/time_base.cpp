/*
 * Converts between calendar readings and time stamps, and turns durations into clock text. Both
 * directions go through the day arithmetic of std::chrono, which takes care of leap years. The
 * conversion in Utils throws for a stamp outside the supported years, while the one in ToolHelper
 * catches that, notifies the global timer and answers a default DateTime. DateTime::Now and the
 * check for a passed day use the second, the server conversion the first.
 */
#include "core/time_base.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

#include "core/global_timer.h"
#include "core/saturate.h"
#include "engine/services.h"

namespace core {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days DayOf(const DateTime& time) { return chrono::year{time.year} / time.month / time.day; }

constexpr chrono::sys_days kEpoch = DayOf({});
// 10957 days of 86400 seconds, which is 946684800. Subtracting it turns seconds since 1970 into a
// stamp of this time base.
constexpr double kEpochSince1970 = chrono::seconds(kEpoch.time_since_epoch()).count();
constexpr double kFirstStamp = chrono::seconds(DayOf({.year = 1}) - kEpoch).count();
constexpr double kEndOfStamps = chrono::seconds(DayOf({.year = 10000}) - kEpoch).count();

void ReportBadStamp() {
  if (const auto& timer = GlobalTimer::Instance()) timer->conversionFailed();
}

std::string ClockText(int hours, int minutes, int seconds, bool ignoreHour00) {
  if (hours == 0 && ignoreHour00) return fmt::format("{:02}:{:02}", minutes, seconds);
  return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

}  // namespace

DateTime DateTime::Now() { return ToolHelper::ConvertFromUnixTime(ToolHelper::ConvertToUnixTimeNow()); }

// The first of February lies 31 days after the first of January, and the added 1 makes it day 32.
int DateTime::DayOfYear() const { return static_cast<int>((DayOf(*this) - DayOf({.year = year})).count()) + 1; }

namespace Utils {

double ConvertToUnixTime(const DateTime& time) {
  return chrono::duration<double>(DayOf(time) - kEpoch).count() + time.SecondsOfDay() + time.millisecond / 1000.0;
}

DateTime ConvertFromUnixTime(double stamp) {
  // Written as a negated range test so that not-a-number, which fails both comparisons, is
  // rejected too.
  if (!(stamp >= kFirstStamp && stamp < kEndOfStamps)) throw std::out_of_range("The time stamp is not a date.");
  // Rounding comes before the split into parts, so 59.9996 carries over into minute 1, second 0.
  const auto moment = kEpoch + chrono::round<chrono::milliseconds>(chrono::duration<double>(stamp));
  // Rounds toward the earlier day, which keeps the time of day from going negative: a stamp of -1
  // is 1999-12-31 23:59:59.
  const auto midnight = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date{midnight};
  const chrono::hh_mm_ss time{moment - midnight};
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(unsigned{date.month()}),
          .day = static_cast<int>(unsigned{date.day()}),
          .hour = static_cast<int>(time.hours().count()),
          .minute = static_cast<int>(time.minutes().count()),
          .second = static_cast<int>(time.seconds().count()),
          .millisecond = static_cast<int>(time.subseconds().count())};
}

int GetHours(float seconds) { return Saturate(seconds / kSecondsPerHour); }
// 3725 seconds are about 62.08 minutes; the remainder by 60 leaves 2.
int GetMinutes(float seconds) { return Saturate(std::fmod(seconds / kSecondsPerMinute, 60.0f)); }
int GetSeconds(float seconds) { return Saturate(std::fmod(seconds, float{kSecondsPerMinute})); }

// The product is formed in 64 bits, so a huge number of minutes ends at the largest int instead of
// overflowing.
std::string FormatTime(int timeMinute) { return FormatTimeSecond(Saturate(int64_t{timeMinute} * kSecondsPerMinute)); }

std::string FormatTimeSecond(int timeSecond) {
  const int hours = timeSecond / kSecondsPerHour;
  // Passing 0 hours makes ClockText give minutes and seconds only, and the hours go in front
  // without padding: 3725 gives "02:05", then "1:02:05".
  const std::string rest = ClockText(0, timeSecond / kSecondsPerMinute % 60, timeSecond % kSecondsPerMinute, true);
  return hours > 0 ? fmt::format("{}:{}", hours, rest) : rest;
}

}  // namespace Utils

namespace ToolHelper {

double ConvertToUnixTimeNow() { return engine::Platform().clock.LocalSeconds() - kEpochSince1970; }

DateTime ConvertFromUnixTime(double stamp) {
  try {
    return Utils::ConvertFromUnixTime(stamp);
  } catch (const std::out_of_range&) {
    ReportBadStamp();
    return {};
  }
}

DateTime UnixTimeStampSeverToDateTime(int64_t milliseconds) {
  return Utils::ConvertFromUnixTime(static_cast<double>(milliseconds) / 1000 - kEpochSince1970);
}

bool IsPassNextDay(const DateTime& date) {
  const DateTime today = DateTime::Now();
  return date.year < today.year || date.month < today.month || date.day < today.day;
}

// A stamp out of range becomes the start of the time base, which is long past.
bool IsPassNextDay(double stamp) { return IsPassNextDay(ConvertFromUnixTime(stamp)); }

int GetSecondsLeft(int hours, int minutes, int seconds) {
  const DateTime now = DateTime::Now();
  const DateTime target{.hour = hours, .minute = minutes, .second = seconds};
  // At 22:00:00 with a target of 01:00:00 this is 3600 - 79200 + 86400 = 10800 seconds, three
  // hours.
  return target.SecondsOfDay() - now.SecondsOfDay() + (hours < now.hour ? kSecondsPerDay : 0);
}

std::string GetTextTime(double sec, bool ignoreHour00) {
  if (sec < 0) return "";
  // Rounding to milliseconds comes first, so 59.9999 shows as a full minute and not as 59 seconds.
  // Only then are whole days removed, so a value just under a day wraps to zero.
  const int whole = Saturate(std::fmod(std::round(sec * 1000) / 1000, kSecondsPerDay));
  return ClockText(whole / kSecondsPerHour, whole / kSecondsPerMinute % 60, whole % kSecondsPerMinute, ignoreHour00);
}

std::string GetTextTimeLarge(double sec, bool ignoreHour00) {
  const auto duration = static_cast<float>(std::max(sec, 0.0));
  return ClockText(GetHours(duration), GetMinutes(duration), GetSeconds(duration), ignoreHour00);
}

}  // namespace ToolHelper

}  // namespace core
