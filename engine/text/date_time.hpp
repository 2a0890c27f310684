#pragma once
// A wall-clock date and time (no time zone: the device's local time, or
// whatever the text it was read from said) in 100-nanosecond ticks since
// 0001-01-01 00:00:00, from year 1 to 9999 of the Gregorian calendar.
// Arithmetic that would leave that range saturates at its ends.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/time_span.hpp"

namespace eng::text {

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
 public:
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  constexpr DateTime() = default;  // 0001-01-01 00:00:00
  static std::optional<DateTime> FromTicks(std::int64_t ticks);
  static DateTime FromTicksClamped(std::int64_t ticks);
  // nullopt for a date or time that does not exist (Feb 30, hour 24, ...).
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                           int millisecond = 0);
  // Seconds since 1970-01-01 00:00:00 of the same clock (pass local seconds
  // to get local time, e.g. FrameClock::LocalUnixSeconds()).
  static DateTime FromUnixSeconds(std::int64_t seconds);
  static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
  static constexpr DateTime MinValue() { return DateTime(); }
  static constexpr DateTime MaxValue() { return DateTime(kMaxTicks); }
  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);  // 0 for a month outside 1..12

  constexpr std::int64_t Ticks() const { return ticks_; }
  std::int64_t ToUnixSeconds() const;  // rounded down
  std::int64_t ToUnixMilliseconds() const;
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  Weekday DayOfWeek() const;
  int Hour() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerSecond % 60); }
  int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMillisecond % 1000); }
  DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::kTicksPerDay); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }

  DateTime Add(TimeSpan span) const;
  DateTime AddTicks(std::int64_t ticks) const { return Add(TimeSpan(ticks)); }
  // Fractions are rounded to the nearest millisecond, as on the platform.
  DateTime AddMilliseconds(double value) const { return Add(TimeSpan::FromMilliseconds(value)); }
  DateTime AddSeconds(double value) const { return Add(TimeSpan::FromSeconds(value)); }
  DateTime AddMinutes(double value) const { return Add(TimeSpan::FromMinutes(value)); }
  DateTime AddHours(double value) const { return Add(TimeSpan::FromHours(value)); }
  DateTime AddDays(double value) const { return Add(TimeSpan::FromDays(value)); }
  // The day is kept, or cut to the last day of the new month.
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const {
    return AddMonths(years > 800'000 ? 9'600'000 : years < -800'000 ? -9'600'000 : years * 12);
  }

  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  DateTime operator+(TimeSpan span) const { return Add(span); }
  DateTime operator-(TimeSpan span) const { return Add(-span); }
  constexpr auto operator<=>(const DateTime&) const = default;

  // The default text of the fixed culture: "M/d/yyyy h:mm:ss tt".
  std::string ToText() const;
  // See FormatDateTime.
  std::string ToText(std::string_view format) const;

 private:
  constexpr explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}
  std::int64_t ticks_ = 0;
};

}  // namespace eng::text
