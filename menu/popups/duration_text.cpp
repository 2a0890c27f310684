/*
 * Turns seconds into a short two-part text: the value is cut to whole seconds and split by integer
 * division, and the largest unit present picks the pair shown.
 */
#include "menu/popups/duration_text.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace duration_text {

namespace {

std::string TwoDigits(std::int64_t v) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(v));
  return buffer;
}

}  // namespace

std::string Format(double seconds, std::string_view dayUnit, std::string_view hourUnit, std::string_view minUnit) {
  // Whole seconds; NaN, negative and out-of-range values read as 0.
  const double whole = std::isfinite(seconds) && seconds > 0 ? std::floor(std::min(seconds, 1e15)) : 0;
  // The cap of 1e15 above keeps this cast inside the 64-bit range.
  const auto total = static_cast<std::int64_t>(whole);
  const std::int64_t days = total / 86400;
  const std::int64_t hours = total / 3600 % 24;
  const std::int64_t minutes = total / 60 % 60;
  const std::int64_t secs = total % 60;
  // 93784 s is 1 day, 2 h, 3 min and 4 s, so the unit "d" gives "1d 02".
  if (days > 0) return std::to_string(days) + std::string(dayUnit) + " " + TwoDigits(hours);
  // 59 s gives "00min59" with the unit "min"; from 3600 s on, the line below takes over with
  // "01h00".
  if (hours <= 0) return TwoDigits(minutes) + std::string(minUnit) + TwoDigits(secs);
  return TwoDigits(hours) + std::string(hourUnit) + TwoDigits(minutes);
}

}  // namespace duration_text
