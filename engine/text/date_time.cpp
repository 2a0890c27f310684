/*
 * Does the calendar arithmetic for DateTime, whose whole state is one tick count. DaysBeforeDate
 * turns a date into days and ToCivil turns ticks back into a date; the two must stay exact
 * inverses. The private constructor checks nothing, so each function here refuses, clamps or
 * saturates its value before calling it. Year, Month, Day and DayOfYear each repeat the full
 * ToCivil conversion.
 */
#include "engine/text/date_time.hpp"

#include <algorithm>

namespace eng::text {

namespace {

// Entry m - 1 holds the days before month m. The thirteenth entry is the length of the year, which
// gives December its length and ends the month search in ToCivil.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr int kDaysPer400Years = 146'097;
constexpr int kDaysPer100Years = 36'524;
constexpr int kDaysPer4Years = 1'461;

// Counts from 0 for 0001-01-01 and expects a valid month. For 1970-01-01, y is 1969: 718685 + 492
// - 19 + 4 = 719162 days, which matches kUnixEpochTicks.
std::int64_t DaysBeforeDate(int year, int month, int day) {
  const int* table = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  const std::int64_t y = year - 1;
  return y * 365 + y / 4 - y / 100 + y / 400 + table[month - 1] + day - 1;
}

struct Civil {
  int year, month, day, dayOfYear;
};

// Peels off whole 400-year, 100-year, 4-year and single-year blocks; n keeps the days that remain.
// The ticks must not be negative.
Civil ToCivil(std::int64_t ticks) {
  auto n = static_cast<int>(ticks / TimeSpan::kTicksPerDay);
  const int y400 = n / kDaysPer400Years;
  n -= y400 * kDaysPer400Years;
  int y100 = n / kDaysPer100Years;
  // The last day of a 400-year cycle is day 146096, and 146096 / 36524 is 4. It still belongs to
  // the fourth century, index 3. The cap on y1 does the same for the last day of a leap year.
  if (y100 == 4) y100 = 3;
  n -= y100 * kDaysPer100Years;
  const int y4 = n / kDaysPer4Years;
  n -= y4 * kDaysPer4Years;
  int y1 = n / 365;
  if (y1 == 4) y1 = 3;
  n -= y1 * 365;
  // The fourth year of a group is a leap year unless it ends a century that is not the fourth:
  // 1900 has y4 = 24 and y100 = 2, so it is not; 2000 has y100 = 3, so it is.
  const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
  const int* table = leap ? kDaysToMonth366 : kDaysToMonth365;
  // No month is longer than 32 days, so n / 32 cannot overshoot and the loop needs to search
  // upwards only. Day 59 of a common year starts at month 2 and moves on to March.
  int month = (n >> 5) + 1;
  while (n >= table[month]) ++month;
  return {y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1, month, n - table[month - 1] + 1, n + 1};
}

// Plain division rounds towards zero, which would put the last moment before 1970 in second 0;
// this gives -1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) return 0;
  const int* table = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  return table[month] - table[month - 1];
}

std::optional<DateTime> DateTime::FromTicks(std::int64_t ticks) {
  if (ticks < 0 || ticks > kMaxTicks) return std::nullopt;
  return DateTime(ticks);
}

DateTime DateTime::FromTicksClamped(std::int64_t ticks) {
  return DateTime(std::clamp<std::int64_t>(ticks, 0, kMaxTicks));
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
    return std::nullopt;
  }
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999) {
    return std::nullopt;
  }
  const std::int64_t ticks = DaysBeforeDate(year, month, day) * TimeSpan::kTicksPerDay +
                             hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute +
                             second * TimeSpan::kTicksPerSecond + millisecond * TimeSpan::kTicksPerMillisecond;
  return DateTime(ticks);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
  constexpr std::int64_t kMinSeconds = -kUnixEpochTicks / TimeSpan::kTicksPerSecond;
  constexpr std::int64_t kMaxSeconds = (kMaxTicks - kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
  // Clamping before the multiplication keeps the product from overflowing.
  return DateTime(kUnixEpochTicks + std::clamp(seconds, kMinSeconds, kMaxSeconds) * TimeSpan::kTicksPerSecond);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
  constexpr std::int64_t kMin = -kUnixEpochTicks / TimeSpan::kTicksPerMillisecond;
  constexpr std::int64_t kMax = (kMaxTicks - kUnixEpochTicks) / TimeSpan::kTicksPerMillisecond;
  return DateTime(kUnixEpochTicks + std::clamp(milliseconds, kMin, kMax) * TimeSpan::kTicksPerMillisecond);
}

std::int64_t DateTime::ToUnixSeconds() const { return FloorDiv(ticks_ - kUnixEpochTicks, TimeSpan::kTicksPerSecond); }
std::int64_t DateTime::ToUnixMilliseconds() const {
  return FloorDiv(ticks_ - kUnixEpochTicks, TimeSpan::kTicksPerMillisecond);
}

int DateTime::Year() const { return ToCivil(ticks_).year; }
int DateTime::Month() const { return ToCivil(ticks_).month; }
int DateTime::Day() const { return ToCivil(ticks_).day; }
int DateTime::DayOfYear() const { return ToCivil(ticks_).dayOfYear; }
// Day 0 was a Monday, hence the + 1 with Sunday as 0. For 1970-01-01, 719163 % 7 is 4, a Thursday.
Weekday DateTime::DayOfWeek() const { return static_cast<Weekday>((ticks_ / TimeSpan::kTicksPerDay + 1) % 7); }

DateTime DateTime::Add(TimeSpan span) const {
  // ticks_ is within 0..kMaxTicks (< 2^62), so only the span can overflow.
  if (span.Ticks() > kMaxTicks - ticks_) return MaxValue();
  if (span.Ticks() < -ticks_) return MinValue();
  return DateTime(ticks_ + span.Ticks());
}

// Works on a running month number: 2021-01-31 plus one month is 2021 * 12 + 0 + 1 = 24253, which
// is month 2 of 2021, and the day is cut to 28. The 64-bit index has room for every int, and the
// time of day is kept.
DateTime DateTime::AddMonths(int months) const {
  const Civil c = ToCivil(ticks_);
  const std::int64_t index = std::int64_t{c.year} * 12 + (c.month - 1) + months;
  const std::int64_t year = FloorDiv(index, 12);
  const int month = static_cast<int>(index - year * 12) + 1;
  if (year < 1) return MinValue();
  if (year > 9999) return MaxValue();
  const int day = std::min(c.day, DaysInMonth(static_cast<int>(year), month));
  return DateTime(DaysBeforeDate(static_cast<int>(year), month, day) * TimeSpan::kTicksPerDay +
                  ticks_ % TimeSpan::kTicksPerDay);
}

}  // namespace eng::text
