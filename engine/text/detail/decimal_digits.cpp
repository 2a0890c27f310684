/*
 * Turns integers and doubles into a decimal digit string with a scale, and rounds that string in
 * place. Both builders end by stripping trailing zeros, FromFloating by way of RoundDigits, so a
 * zero comes out as empty digits with scale 0 and no sign.
 */
#include "engine/text/detail/decimal_digits.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace eng::text::detail {

namespace {

void StripTrailingZeros(DecimalDigits& number) {
  while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
  if (number.digits.empty()) {
    number.scale = 0;
    number.negative = false;
  }
}

}  // namespace

DecimalDigits FromInteger(std::uint64_t magnitude, bool negative) {
  DecimalDigits number;
  number.digits = std::to_string(magnitude);
  // The scale is taken before trailing zeros go: 1200 becomes "12" with scale 4, that is 0.12 x
  // 10^4.
  number.scale = static_cast<int>(number.digits.size());
  number.negative = negative;
  if (magnitude == 0) number.digits.clear();
  StripTrailingZeros(number);
  return number;
}

DecimalDigits FromFloating(double value, int precision) {
  DecimalDigits number;
  if (value == 0 || !std::isfinite(value)) return number;
  number.negative = std::signbit(value);
  // Print well past the wanted precision, then round the digit string itself,
  // so ties are decided on decimal digits (halves away from zero).
  const int printed = std::clamp(precision, 1, 40) + 20;
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "%.*e", printed - 1, std::fabs(value));
  const char* p = buffer;
  for (; *p != 'e' && *p != '\0'; ++p) {
    if (*p >= '0' && *p <= '9') number.digits.push_back(*p);
  }
  const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
  number.scale = exponent + 1;
  RoundDigits(number, precision);
  return number;
}

void RoundDigits(DecimalDigits& number, int count) {
  // A negative count puts the rounding position more than one place left of the first digit, so
  // the value is under half a unit and becomes zero.
  if (count < 0) {
    number.digits.clear();
  } else if (static_cast<std::size_t>(count) < number.digits.size()) {
    const bool up = number.digits[static_cast<std::size_t>(count)] >= '5';
    number.digits.resize(static_cast<std::size_t>(count));
    if (up) {
      std::size_t keep = number.digits.size();
      while (keep > 0 && number.digits[keep - 1] == '9') --keep;
      // No kept digit can take the carry. 0.996 cut to two digits leaves "99", which becomes "1"
      // with the scale raised from 0 to 1, so 1.
      if (keep == 0) {
        number.digits = "1";
        ++number.scale;
      } else {
        number.digits.resize(keep);
        ++number.digits[keep - 1];
      }
    }
  }
  StripTrailingZeros(number);
}

}  // namespace eng::text::detail
