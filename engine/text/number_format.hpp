#pragma once
// Numbers as text in the one fixed English culture of the game ("." decimal
// point, "," group separator, "-" sign, "Infinity"/"NaN").
//
// Format strings follow the platform's numeric formats:
// - standard: a letter and an optional precision: "D2", "N0", "F1", "G", "E3",
//   "P1", "X4", "R"; empty is "G";
// - custom: "00", "0.0", "#,##0.00", "0.00%", "0;(0);zero", "0.###E+00",
//   with quoted or backslash-escaped literal text.
// A float keeps 7 significant digits and a double 15 before any rounding, and
// rounding is on those decimal digits, halves away from zero, so 0.25 with
// "0.0" is "0.3". The general form of a float is 0.1f -> "0.1",
// 1e-5f -> "1E-05", 123456789f -> "1.234568E+08". A value that rounds to zero
// shows no minus sign. A letter format that does not apply (for example "D2"
// for a float) gives the general form; formatting never throws.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace eng::text {

// byteWidth is the width of the integer's type; it matters only for "X" of a
// negative value (two's complement of that width).
std::string FormatInteger(std::int64_t value, std::string_view format = {}, int byteWidth = 8);
std::string FormatUnsigned(std::uint64_t value, std::string_view format = {});
std::string FormatFloat(float value, std::string_view format = {});
std::string FormatDouble(double value, std::string_view format = {});

// ToText(x) and ToText(x, "0.00") for any arithmetic type.
template <class T>
requires std::is_arithmetic_v<T> std::string ToText(T value, std::string_view format = {}) {
  if constexpr (std::same_as<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::same_as<T, float>) {
    return FormatFloat(value, format);
  } else if constexpr (std::floating_point<T>) {
    return FormatDouble(static_cast<double>(value), format);
  } else if constexpr (std::signed_integral<T>) {
    return FormatInteger(value, format, static_cast<int>(sizeof(T)));
  } else {
    return FormatUnsigned(value, format);
  }
}

// A float as the platform's decimal type would hold it (7 significant digits,
// no trailing zeros), rounded to at most `decimals` places with halves to
// even, as the decimal writes itself: (31428.57f, 0) -> "31429",
// (1.4142857f, 3) -> "1.414", (1.5f, 3) -> "1.5", (1.2996f, 3) -> "1.300".
std::string FormatAsDecimal(float value, int decimals);

}  // namespace eng::text
