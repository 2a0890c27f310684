/*
 * Turns text into integers and floating values along two routes picked by the style. The digit
 * styles go to ParseInteger, which builds an unsigned magnitude and applies the sign last. The
 * Float style goes to ParseDouble, which checks the grammar itself and hands from_chars a cleaned
 * copy. The integer functions borrow ParseDouble for Float, and ParseDouble borrows ParseInteger
 * for the other styles, so a call crosses over once and does not loop.
 */
#include "engine/text/number_parse.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace eng::text {

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Narrows the view without copying; text made only of blanks comes back empty, which the parsers
// then reject.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

template <class I>
std::optional<I> ParseInteger(std::string_view text, NumberStyle style) {
  bool negative = false;
  // DigitsOnly skips both trimming and the sign, so " 12" and "+12" fail at their first character.
  // Otherwise one sign is taken, and "+-5" fails at the '-'.
  if (style != NumberStyle::DigitsOnly) {
    text = Trim(text);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
      negative = text.front() == '-';
      text.remove_prefix(1);
    }
  }
  if (text.empty()) return std::nullopt;
  std::uint64_t magnitude = 0;
  for (char c : text) {
    if (!IsDigit(c)) return std::nullopt;
    // Checked before multiplying: up to this bound, magnitude * 10 + 9 still fits in 64 bits. A
    // larger magnitude with one more digit is already beyond int64, so no valid number is lost.
    if (magnitude > (std::numeric_limits<std::uint64_t>::max() - 9) / 10) return std::nullopt;
    magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
  }
  constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<I>::max());
  if (negative) {
    // The negative side reaches one further than the positive. For int32, "-2147483648" has
    // magnitude kMax + 1 and returns min() directly, because that magnitude has no positive int32
    // to negate.
    if (magnitude > kMax + 1) return std::nullopt;
    return magnitude == kMax + 1 ? std::numeric_limits<I>::min() : static_cast<I>(-static_cast<I>(magnitude));
  }
  if (magnitude > kMax) return std::nullopt;
  return static_cast<I>(magnitude);
}

}  // namespace

std::optional<std::int32_t> ParseInt32(std::string_view text, NumberStyle style) {
  if (style == NumberStyle::Float) {
    auto v = ParseDouble(text, style);
    // NaN fails because it differs from itself, and the infinities fail the range tests. "1,234.0"
    // gives 1234, while "1.5" is refused rather than rounded.
    if (!v || *v != std::trunc(*v) || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(*v);
  }
  return ParseInteger<std::int32_t>(text, style);
}

std::optional<std::int64_t> ParseInt64(std::string_view text, NumberStyle style) {
  if (style == NumberStyle::Float) {
    auto v = ParseDouble(text, style);
    // The upper bound is exclusive because INT64_MAX has no exact double, whereas 2^63 has one and
    // is the first value too large to cast.
    if (!v || *v != std::trunc(*v) || *v < -0x1p63 || *v >= 0x1p63) return std::nullopt;
    return static_cast<std::int64_t>(*v);
  }
  return ParseInteger<std::int64_t>(text, style);
}

std::optional<double> ParseDouble(std::string_view text, NumberStyle style) {
  if (style != NumberStyle::Float) {
    auto v = ParseInteger<std::int64_t>(text, style);
    if (!v) return std::nullopt;
    return static_cast<double>(*v);
  }
  text = Trim(text);
  if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
  if (text == "Infinity" || text == "+Infinity") return std::numeric_limits<double>::infinity();
  if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
  // Rebuild the number without groups in the form from_chars reads.
  std::string clean;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') clean += '-';
    ++i;
  }
  bool anyDigit = false;
  // A comma counts once a digit has been seen, and group sizes are not checked: "1,234" and
  // "12,34" both read as 1234, but ",5" fails.
  for (; i < text.size() && (IsDigit(text[i]) || (text[i] == ',' && anyDigit)); ++i) {
    if (text[i] != ',') {
      clean += text[i];
      anyDigit = true;
    }
  }
  if (i < text.size() && text[i] == '.') {
    clean += '.';
    for (++i; i < text.size() && IsDigit(text[i]); ++i) {
      clean += text[i];
      anyDigit = true;
    }
  }
  // One digit on either side of the point is enough, so ".5" and "5." pass while "." and "-" do
  // not.
  if (!anyDigit) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    clean += 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) clean += text[i++];
    const std::size_t start = i;
    for (; i < text.size() && IsDigit(text[i]); ++i) clean += text[i];
    if (i == start) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
  if (end != clean.data() + clean.size()) return std::nullopt;
  if (error == std::errc::result_out_of_range) {
    // Tell underflow (reads as zero) from overflow (fails) by the magnitude.
    const bool negative = clean.front() == '-';
    const std::size_t firstDigit = clean.find_first_of("123456789");
    const std::size_t point = clean.find('.');
    const std::size_t e = clean.find('e');
    const std::size_t intEnd = std::min(point, e);
    long long exponent = 0;
    if (e != std::string::npos) {
      // The integer form of from_chars does not accept a leading '+', so it is stepped over.
      // Reading clean[e + 1] is in bounds because an exponent without digits was refused above.
      std::from_chars(clean.data() + e + 1 + (clean[e + 1] == '+' ? 1 : 0), clean.data() + clean.size(), exponent);
    }
    const bool tiny = firstDigit == std::string::npos || firstDigit > intEnd ||
                      exponent < -static_cast<long long>(intEnd - firstDigit);
    if (!tiny) return std::nullopt;
    return negative ? -0.0 : 0.0;
  }
  if (error != std::errc()) return std::nullopt;
  return value;
}

std::optional<float> ParseFloat(std::string_view text, NumberStyle style) {
  const auto value = ParseDouble(text, style);
  if (!value) return std::nullopt;
  // Tested before the cast, since converting a finite double beyond the float range is undefined.
  // "1e39" fails here, while a spelled-out infinity or NaN passes through.
  if (std::isfinite(*value) && std::fabs(*value) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(*value);
}

}  // namespace eng::text
