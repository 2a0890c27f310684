/*
 * Builds, combines and prints time spans held as one signed tick count. Whole parts go through the
 * saturating helpers, fractional units through FromScaled, which settles on whole milliseconds
 * before making ticks. Both ToText forms split the unsigned magnitude into days and a rest shorter
 * than a day, then derive the clock fields from that rest.
 */
#include "engine/text/time_span.hpp"

#include <cmath>
#include <limits>

namespace eng::text {

namespace {

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t out = 0;
  // A sum overflows only when both operands have the same sign, so the sign of b tells which limit
  // was passed.
  if (__builtin_add_overflow(a, b, &out)) return b > 0 ? INT64_MAX : INT64_MIN;
  return out;
}

std::int64_t SaturatingMul(std::int64_t a, std::int64_t b) {
  std::int64_t out = 0;
  if (__builtin_mul_overflow(a, b, &out)) return (a < 0) != (b < 0) ? INT64_MIN : INT64_MAX;
  return out;
}

TimeSpan FromScaled(double value, double millisecondsPerUnit) {
  if (std::isnan(value)) return TimeSpan();
  // Adding half a unit away from zero lets the truncating cast below do the rounding: 1.5 ms
  // becomes 2.0 and gives 2, and -1.5 gives -2.
  const double millis = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
  // Staying strictly inside this limit means the multiplication back to ticks cannot overflow.
  // Infinities are caught by the same two tests.
  constexpr double kMaxMillis = static_cast<double>(INT64_MAX / TimeSpan::kTicksPerMillisecond);
  if (millis >= kMaxMillis) return TimeSpan::Max();
  if (millis <= -kMaxMillis) return TimeSpan::Min();
  return TimeSpan(static_cast<std::int64_t>(millis) * TimeSpan::kTicksPerMillisecond);
}

// The width is a minimum: 5 at width 2 gives "05", and 123 stays "123".
void AppendPadded(std::string& out, std::int64_t value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) out.append(static_cast<std::size_t>(width) - digits.size(), '0');
  out += digits;
}

int RepeatCount(std::string_view format, std::size_t at) {
  std::size_t end = at;
  while (end < format.size() && format[end] == format[at]) ++end;
  return static_cast<int>(end - at);
}

}  // namespace

TimeSpan TimeSpan::FromParts(std::int64_t days, std::int64_t hours, std::int64_t minutes, std::int64_t seconds,
                             std::int64_t milliseconds) {
  // Parts may have mixed signs, so 1 day and -1 hour make 23 hours. Saturation happens at each
  // step, so a later part of opposite sign moves the total back from the limit.
  std::int64_t ticks = SaturatingMul(days, kTicksPerDay);
  ticks = SaturatingAdd(ticks, SaturatingMul(hours, kTicksPerHour));
  ticks = SaturatingAdd(ticks, SaturatingMul(minutes, kTicksPerMinute));
  ticks = SaturatingAdd(ticks, SaturatingMul(seconds, kTicksPerSecond));
  ticks = SaturatingAdd(ticks, SaturatingMul(milliseconds, kTicksPerMillisecond));
  return TimeSpan(ticks);
}

TimeSpan TimeSpan::FromDays(double days) { return FromScaled(days, 86'400'000.0); }
TimeSpan TimeSpan::FromHours(double hours) { return FromScaled(hours, 3'600'000.0); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromScaled(minutes, 60'000.0); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return FromScaled(seconds, 1000.0); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return FromScaled(milliseconds, 1.0); }

// The most negative count has no positive counterpart, so it maps to the maximum, one tick short
// of its true magnitude.
TimeSpan TimeSpan::operator-() const { return TimeSpan(ticks_ == INT64_MIN ? INT64_MAX : -ticks_); }
TimeSpan TimeSpan::operator+(TimeSpan other) const { return TimeSpan(SaturatingAdd(ticks_, other.ticks_)); }
TimeSpan TimeSpan::operator-(TimeSpan other) const {
  std::int64_t out = 0;
  // Subtracts directly instead of adding the negation, which would saturate too early: -1 minus
  // INT64_MIN is exactly INT64_MAX. Overflow needs operands of opposite sign, so a negative other
  // means the result was too large.
  if (__builtin_sub_overflow(ticks_, other.ticks_, &out)) out = other.ticks_ < 0 ? INT64_MAX : INT64_MIN;
  return TimeSpan(out);
}

std::string TimeSpan::ToText() const {
  std::string out;
  // Work on the magnitude as unsigned so the most negative span is safe.
  const bool negative = ticks_ < 0;
  const std::uint64_t magnitude =
      negative ? ~static_cast<std::uint64_t>(ticks_) + 1 : static_cast<std::uint64_t>(ticks_);
  const std::uint64_t days = magnitude / kTicksPerDay;
  const std::uint64_t rest = magnitude % kTicksPerDay;
  if (negative) out += '-';
  if (days != 0) out += std::to_string(days) + '.';
  AppendPadded(out, static_cast<std::int64_t>(rest / kTicksPerHour), 2);
  out += ':';
  AppendPadded(out, static_cast<std::int64_t>(rest / kTicksPerMinute % 60), 2);
  out += ':';
  AppendPadded(out, static_cast<std::int64_t>(rest / kTicksPerSecond % 60), 2);
  // The fraction is left out when zero and otherwise has seven digits, one per tick place:
  // -15,000,000 ticks print as "-00:00:01.5000000".
  if (const auto fraction = static_cast<std::int64_t>(rest % kTicksPerSecond); fraction != 0) {
    out += '.';
    AppendPadded(out, fraction, 7);
  }
  return out;
}

std::string TimeSpan::ToText(std::string_view format) const {
  const bool negative = ticks_ < 0;
  const std::uint64_t magnitude =
      negative ? ~static_cast<std::uint64_t>(ticks_) + 1 : static_cast<std::uint64_t>(ticks_);
  const auto days = static_cast<std::int64_t>(magnitude / kTicksPerDay);
  const std::uint64_t rest = magnitude % kTicksPerDay;
  const auto fraction = static_cast<std::int64_t>(rest % kTicksPerSecond);
  std::string out;
  for (std::size_t i = 0; i < format.size();) {
    const char c = format[i];
    // Length of the run of equal characters starting here. Every branch below must move i forward,
    // or the loop would not end.
    const int count = RepeatCount(format, i);
    switch (c) {
      case 'd':
        // The run length is the minimum width, so "ddd" prints 5 days as "005". The clock fields
        // below stop at two digits however long the run is.
        AppendPadded(out, days, count);
        i += static_cast<std::size_t>(count);
        break;
      case 'h':
        AppendPadded(out, static_cast<std::int64_t>(rest / kTicksPerHour), count >= 2 ? 2 : 1);
        i += static_cast<std::size_t>(count);
        break;
      case 'm':
        AppendPadded(out, static_cast<std::int64_t>(rest / kTicksPerMinute % 60), count >= 2 ? 2 : 1);
        i += static_cast<std::size_t>(count);
        break;
      case 's':
        AppendPadded(out, static_cast<std::int64_t>(rest / kTicksPerSecond % 60), count >= 2 ? 2 : 1);
        i += static_cast<std::size_t>(count);
        break;
      case 'f':
      case 'F': {
        const int width = count > 7 ? 7 : count;
        std::int64_t value = fraction;
        // Drops the places not asked for, truncating rather than rounding: 1,234,567 ticks with
        // "fff" give "123".
        for (int k = width; k < 7; ++k) value /= 10;
        std::string digits;
        // Padding comes before the zeros are trimmed so that leading zeros survive: 500,000 ticks
        // with "FF" give "05". A zero fraction with 'F' leaves nothing.
        AppendPadded(digits, value, width);
        if (c == 'F') {
          while (!digits.empty() && digits.back() == '0') digits.pop_back();
        }
        out += digits;
        i += static_cast<std::size_t>(count);
        break;
      }
      case '\'':
      case '"': {
        const std::size_t close = format.find(c, i + 1);
        // An unclosed quote runs to the end of the format. Inside quotes a backslash is plain
        // text.
        const std::size_t end = close == std::string_view::npos ? format.size() : close;
        out.append(format.substr(i + 1, end - i - 1));
        i = end + 1;
        break;
      }
      case '\\':
        // A backslash at the very end writes nothing, and i then passes the end, which the loop
        // condition allows.
        if (i + 1 < format.size()) out += format[i + 1];
        i += 2;
        break;
      case '%': ++i; break;
      default:
        out += c;
        ++i;
        break;
    }
  }
  return out;
}

}  // namespace eng::text
