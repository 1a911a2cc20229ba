// The game's time base. A time stamp is the seconds since the device's wall clock showed 2000-01-01 00:00, so it moves
// with that clock and with the time zone.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace core {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

// A reading of the wall clock, in the years 1 to 9999.
struct DateTime {
  int year = 2000, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0, millisecond = 0;

  static DateTime Now();

  // The start of the same day.
  DateTime Date() const { return {year, month, day}; }
  // 1 on the first of January.
  int DayOfYear() const;
  int SecondsOfDay() const { return hour * kSecondsPerHour + minute * kSecondsPerMinute + second; }

  auto operator<=>(const DateTime&) const = default;
};

namespace Utils {

double ConvertToUnixTime(const DateTime& time);
// Throws std::out_of_range for a stamp that no DateTime holds.
DateTime ConvertFromUnixTime(double stamp);

// The parts of a duration: all its hours, the minutes within the hour, the seconds within the minute.
int GetHours(float seconds);
int GetMinutes(float seconds);
int GetSeconds(float seconds);

// "1:02:05" from an hour up, else "02:05".
std::string FormatTime(int timeMinute);
std::string FormatTimeSecond(int timeSecond);

}  // namespace Utils

namespace ToolHelper {

using Utils::ConvertToUnixTime;
using Utils::GetHours;
using Utils::GetMinutes;
using Utils::GetSeconds;

double ConvertToUnixTimeNow();
// A stamp out of range is reported and answers the start of the time base.
DateTime ConvertFromUnixTime(double stamp);
// The UTC reading of a server's milliseconds since 1970.
DateTime UnixTimeStampSeverToDateTime(int64_t milliseconds);

// Whether the year, the month or the day of the month is earlier than today's. Each is judged alone.
bool IsPassNextDay(const DateTime& date);
bool IsPassNextDay(double stamp);
// Until that time of day, which is tomorrow's once its hour is over.
int GetSecondsLeft(int hours, int minutes, int seconds);

// "01:02:05", or "02:05" with `ignoreHour00`. Whole days are dropped; a negative duration gives "".
std::string GetTextTime(double sec, bool ignoreHour00);
// The same with hours beyond a day; a negative duration shows as zero.
std::string GetTextTimeLarge(double sec, bool ignoreHour00);

}  // namespace ToolHelper

}  // namespace core
