/*
 * Checks the text produced for numbers by composite format strings, by a direct conversion and by
 * a separate decimal-style formatter. The tables hold finished strings beside expected ones, and a
 * shared helper compares them row by row. Formatting first reduces a floating value to a limited
 * number of decimal digits and then rounds those, which explains results that the binary value
 * alone would not give. Format strings that cannot be resolved are returned as written instead of
 * failing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/text/format.hpp"
#include "engine/text/number_format.hpp"

namespace eng::text {
namespace number_format_test {
namespace {

// Holds the finished text, so the formatting has already run by the time the rows are compared.
struct Case {
  std::string got;
  const char* expected;
};

// A failing row is reported by its index from zero, as the rows carry no other label.
void ExpectAll(const std::vector<Case>& cases) {
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "row " << i;
}

// A sign does not count toward the minimum digits, so -5 with two digits is "-05", and longer
// numbers are never cut. The percent sign multiplies by 100 before rounding: 0.12345 becomes
// 12.345 and then 12.35.
TEST(TextFormat, GameFormats) {
  ExpectAll({
      {Format("{0:00}:{1:00}", 2, 59), "02:59"},
      {Format("{0:00}:{1:00}", 0, 5), "00:05"},
      {Format("{0:D2}H{1:D2}:{2:D2}", 3, 4, 59), "03H04:59"},
      {Format("{0:D2}", -5), "-05"},
      {Format("{0:D2}", 123), "123"},
      {Format("{0:D1}d {1:D2}", 0, 7), "0d 07"},
      {Format("0:{0:D2}", 9), "0:09"},
      {Format("{0:0.0}s", 0.25), "0.3s"},  // halves away from zero on decimal digits
      {Format("{0:0.0}", 0.05f), "0.1"},
      {Format("{0:0.0}", 10.0f / 3.0f), "3.3"},
      {Format("{0:0.0}", -0.04), "0.0"},  // no "-0.0"
      {Format("{0:0.00%}", 0.5), "50.00%"},
      {Format("{0:0.00%}", 0.12345), "12.35%"},
      {Format("{0:0.00%}", 2.0f / 3.0f), "66.67%"},
      {Format("{0:00} hours", 7), "07 hours"},
      {Format("{0:00} hours", -3), "-03 hours"},
      {Format("{0:00} hours", 123), "123 hours"},
      {Format("{0:00}", 2.5), "03"},
  });
}

// Without a precision, N writes two decimals and e writes six. X shows the two's complement at the
// width of the argument's type, so -1 has 8 or 16 digits. G3 turns to scientific form for 12345
// because the number needs more than three digits before the point.
TEST(TextFormat, StandardNumberFormats) {
  ExpectAll({
      {Format("{0:N0}", 1234567), "1,234,567"},
      {Format("{0:N2}", -1234.5), "-1,234.50"},
      {Format("{0:N0}", 0.5), "1"},
      {Format("{0:N}", 1000), "1,000.00"},
      {Format("{0:F0}", 2.5), "3"},
      {Format("{0:F1}", 0.05), "0.1"},
      {Format("{0:F2}", 1.005), "1.01"},             // 15 digits first: 1.00500000000000
      {Format("{0:F2}", 123456.789f), "123456.80"},  // a float keeps 7 digits
      {Format("{0:F2}", -0.001), "0.00"},
      {Format("{0:E2}", 12345.678), "1.23E+004"},
      {Format("{0:e}", 0.0), "0.000000e+000"},
      {Format("{0:P1}", 0.1234), "12.3 %"},
      {Format("{0:X}", -1), "FFFFFFFF"},
      {Format("{0:X}", std::int64_t{-1}), "FFFFFFFFFFFFFFFF"},
      {Format("{0:x4}", 255), "00ff"},
      {Format("{0:D3}", 5.5), "5.5"},  // D does not apply to floating values
      {Format("{0:G3}", 12345), "1.23E+04"},
      {Format("{0:R}", 0.1), "0.1"},
      {Format("{0:R}", 0.1 + 0.2), "0.30000000000000004"},
  });
}

// A comma between digit places groups thousands, while commas at the end divide by 1000 each:
// 1234567 with two of them is 1.23, written as 1. "#" writes no digit for a bare zero, so the text
// can be empty. Up to three sections serve positive, negative and zero values, and a negative
// section writes no sign of its own.
TEST(TextFormat, CustomNumberFormats) {
  ExpectAll({
      {Format("{0:#,##0.00}", 1234567.891), "1,234,567.89"},
      {Format("{0:#,#}", 1234), "1,234"},
      {Format("{0:#,,}", 1234567), "1"},
      {Format("{0:0.###}", 1.5), "1.5"},
      {Format("{0:0.###}", 2.0), "2"},
      {Format("{0:#}", 0), ""},
      {Format("{0:#.##}", 0.004), ""},
      {Format("{0:000.0}", 1.25), "001.3"},
      {Format("{0:0;(0);zero}", -5), "(5)"},
      {Format("{0:0;(0);zero}", 0), "zero"},
      {Format("{0:0;(0);zero}", 5), "5"},
      {Format("{0:0.0;minus 0.0}", -0.01), "0.0"},  // rounds to zero: first section, no sign
      {Format("{0:0.0E+00}", 12345), "1.2E+04"},
      {Format("{0:0.0e0}", 0.00012), "1.2e-4"},
      {Format("{0:0 'pts' \\#}", 12), "12 pts #"},
      {Format("{0:00}", std::int64_t{9'000'000'000}), "9000000000"},
  });
}

TEST(TextFormat, GeneralFormOfFloatsAndIntegers) {
  ExpectAll({
      {Format("{0}", 0.1f), "0.1"},
      {Format("{0}", 1.5f), "1.5"},
      {Format("{0}", 11.0f), "11"},
      {Format("{0}", 1e-5f), "1E-05"},
      {Format("{0}", 0.0001f), "0.0001"},
      {Format("{0}", 123456789.0f), "1.234568E+08"},
      {Format("{0}", 1234567.0f), "1234567"},
      {Format("{0}", 12345678.0f), "1.234568E+07"},
      {Format("{0}", 3.14159274f), "3.141593"},
      {Format("{0}", -0.0f), "0"},
      {Format("{0}", -2.5f), "-2.5"},
      {Format("{0}", 0.1), "0.1"},
      {Format("{0}", 1.0 / 3.0), "0.333333333333333"},
      {Format("{0}", 1e15), "1E+15"},
      {Format("{0}", 123456789012345.0), "123456789012345"},
      {Format("{0}", std::numeric_limits<double>::quiet_NaN()), "NaN"},
      {Format("{0}", -std::numeric_limits<float>::infinity()), "-Infinity"},
      {Format("{0}", std::numeric_limits<std::int64_t>::max()), "9223372036854775807"},
      {Format("{0}", std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
      {Format("{0}", std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
      {ToText(0.1f), "0.1"},
      {ToText(42, "D4"), "0042"},
  });
}

TEST(TextFormat, CompositeSyntax) {
  const std::string name = "Ann";
  // A positive width pads on the left and a negative one on the right. In "{{{0}}}" the outer
  // pairs are escaped braces around an ordinary item.
  ExpectAll({
      {Format("{0,5}|", 42), "   42|"},
      {Format("{0,-5}|", 42), "42   |"},
      {Format("{0,4}|", "ổ"), "   ổ|"},  // width in UTF-16 units
      {Format("{{{0}}}", 1), "{1}"},
      {Format("{1} {0}", name, 'x'), "x Ann"},
      {Format("{0} {1}", true, false), "True False"},
      {Format("{1}", 1), "{1}"},          // no such argument: kept as written
      {Format("{0", 1), "{0"},            // malformed: kept as written
      {Format("a}b{x}c", 1), "a}b{x}c"},  // stray braces survive
      {Format("no items"), "no items"},
  });
}

// Halves go to the even neighbour here, so 2.5 gives 2, while "F0" in the composite formats gives
// 3. The second argument is an upper limit on decimals: 1.5 is not padded, but a value that had to
// be rounded keeps its zeros, so 1.2996 gives 1.300.
TEST(TextFormatAsDecimal, RoundsLikeTheDecimalType) {
  ExpectAll({
      {FormatAsDecimal(22000.0f / 0.7f, 0), "31429"},
      {FormatAsDecimal(0.99f / 0.7f, 3), "1.414"},
      {FormatAsDecimal(1.5f, 3), "1.5"},
      {FormatAsDecimal(100.0f, 3), "100"},
      {FormatAsDecimal(2.5f, 0), "2"},
      {FormatAsDecimal(3.5f, 0), "4"},
      {FormatAsDecimal(1.2996f, 3), "1.300"},
      {FormatAsDecimal(9.9996f, 3), "10.000"},
  });
}

}  // namespace
}  // namespace number_format_test
}  // namespace eng::text
