#pragma once
// The duration text of chest timers: days and hours, hours and minutes, or
// minutes and seconds, with the given unit texts ("d", "h", "min" by default).
#include <string>
#include <string_view>

namespace duration_text {

// A negative duration reads as 0.
std::string Format(double seconds, std::string_view dayUnit, std::string_view hourUnit, std::string_view minUnit);

}  // namespace duration_text
