#pragma once
// A signed length of time in 100-nanosecond ticks, with the platform's
// components (days, hours, minutes, seconds, milliseconds: each truncated
// toward zero and carrying the span's sign) and totals. Arithmetic saturates
// at the representable range instead of overflowing.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace eng::text {

class TimeSpan {
 public:
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
  // Whole parts; overflow saturates.
  static TimeSpan FromParts(std::int64_t days, std::int64_t hours, std::int64_t minutes, std::int64_t seconds,
                            std::int64_t milliseconds = 0);
  // Like the platform: the value is rounded to the nearest millisecond (halves
  // away from zero). NaN gives zero; values out of range saturate.
  static TimeSpan FromDays(double days);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMilliseconds(double milliseconds);
  static constexpr TimeSpan Zero() { return TimeSpan(); }
  static constexpr TimeSpan Max() { return TimeSpan(INT64_MAX); }
  static constexpr TimeSpan Min() { return TimeSpan(INT64_MIN); }

  constexpr std::int64_t Ticks() const { return ticks_; }
  int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
  int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }
  double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
  double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }

  TimeSpan operator-() const;
  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

  // The platform's default text: "[-][d.]hh:mm:ss[.fffffff]", e.g. "1.02:03:04".
  std::string ToText() const;
  // Custom span format: d..dddddddd, h/hh, m/mm, s/ss, f..fffffff, F..FFFFFFF,
  // 'quoted' or \-escaped literals; no sign is written (as on the platform).
  // An unknown specifier character is written as it stands.
  std::string ToText(std::string_view format) const;

 private:
  std::int64_t ticks_ = 0;
};

}  // namespace eng::text
