#pragma once
// Rounding modes the game's arithmetic names, and conversions of floating
// values to integers that are defined for every input.
#include <cstdint>
#include <optional>

namespace eng::text {

enum class Rounding {
  HalfToEven,        // 2.5 -> 2, 3.5 -> 4, -2.5 -> -2 (the platform's default rounding)
  HalfAwayFromZero,  // 2.5 -> 3, -2.5 -> -3
  TowardZero,        // truncation: 2.7 -> 2, -2.7 -> -2
  Up,                // ceiling: 2.1 -> 3, -2.7 -> -2
  Down,              // floor: 2.7 -> 2, -2.1 -> -3
};

// Worked in the argument's own precision: the float overload never widens,
// so a ceiling of a single-precision product is the single-precision one.
float Round(float value, Rounding mode);
double Round(double value, Rounding mode);

// Rounded, then clamped to the integer's range; NaN gives 0.
std::int32_t ToInt32(double value, Rounding mode = Rounding::TowardZero);
std::int64_t ToInt64(double value, Rounding mode = Rounding::TowardZero);
// Rounded; nullopt for NaN, infinities and results outside the range.
std::optional<std::int32_t> TryToInt32(double value, Rounding mode = Rounding::TowardZero);
std::optional<std::int64_t> TryToInt64(double value, Rounding mode = Rounding::TowardZero);

}  // namespace eng::text
