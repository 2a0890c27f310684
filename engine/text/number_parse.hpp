#pragma once
// Reading numbers in the fixed English culture. Failures (empty text, stray
// characters, values out of the type's range) give nullopt, never throw.
#include <cstdint>
#include <optional>
#include <string_view>

namespace eng::text {

enum class NumberStyle {
  DigitsOnly,  // "0123": decimal digits and nothing else
  Integer,     // the platform's integer parse: blanks around, a leading + or -
  Float,       // blanks, sign, digits with "," groups, ".", exponent,
               // "Infinity", "-Infinity", "NaN"
};

std::optional<std::int32_t> ParseInt32(std::string_view text, NumberStyle style = NumberStyle::Integer);
std::optional<std::int64_t> ParseInt64(std::string_view text, NumberStyle style = NumberStyle::Integer);
// Integer style also reads "12.5"-free integers only; Float style is the default.
std::optional<double> ParseDouble(std::string_view text, NumberStyle style = NumberStyle::Float);
// Parsed as a double and narrowed; a finite text beyond the float range fails.
std::optional<float> ParseFloat(std::string_view text, NumberStyle style = NumberStyle::Float);

}  // namespace eng::text
