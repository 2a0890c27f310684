#pragma once
// A number as a string of significant decimal digits, the form every numeric
// format works on. Value = 0.d1d2d3... x 10^scale.
#include <cstdint>
#include <string>

namespace eng::text::detail {

struct DecimalDigits {
  std::string digits;  // '0'..'9', no leading or trailing zeros; empty for zero
  int scale = 0;
  bool negative = false;

  bool IsZero() const { return digits.empty(); }
};

DecimalDigits FromInteger(std::uint64_t magnitude, bool negative);
// Rounds a finite value to `precision` significant digits (halves away from
// zero on the decimal digits, as the platform's number formatter does).
DecimalDigits FromFloating(double value, int precision);
// Keeps the first `count` digits, rounding halves away from zero; a zero
// result loses its sign.
void RoundDigits(DecimalDigits& number, int count);

}  // namespace eng::text::detail
