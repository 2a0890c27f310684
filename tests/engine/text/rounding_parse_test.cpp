/*
 * Checks how floating values become integers and how text becomes numbers. Rounding comes in five
 * modes, and conversion in two families: one clamps whatever does not fit, the other returns an
 * empty result. The range is judged after rounding, so the mode can decide whether a value near
 * the limit fits. Parsing likewise returns an empty result on failure, and a style argument
 * selects which signs, spaces, separators and fractions are accepted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/text/number_parse.hpp"
#include "engine/text/rounding.hpp"

namespace eng::text {
namespace rounding_parse_test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(TextRounding, TiesAndModes) {
  // One row holds a value and its result in the five modes, in the order of the checks below.
  struct Row {
    double value;
    int even, away, zero, up, down;
  };
  // The modes differ most at halves and below zero: -2.5 gives -2, -3, -2, -2 and -3. The last
  // value is the largest double below 0.5; rounding by adding 0.5 and flooring would wrongly reach
  // 1, as the sum itself rounds to 1.
  const Row rows[] = {
      {0.5, 0, 1, 0, 1, 0},
      {1.5, 2, 2, 1, 2, 1},
      {2.5, 2, 3, 2, 3, 2},
      {-0.5, 0, -1, 0, 0, -1},
      {-2.5, -2, -3, -2, -2, -3},
      {3.5, 4, 4, 3, 4, 3},
      {2.7, 3, 3, 2, 3, 2},
      {-2.7, -3, -3, -2, -2, -3},
      {2.1, 2, 2, 2, 3, 2},
      {-2.1, -2, -2, -2, -2, -3},
      {0.49999999999999994, 0, 0, 0, 1, 0},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(ToInt32(r.value, Rounding::HalfToEven), r.even) << r.value;
    EXPECT_EQ(ToInt32(r.value, Rounding::HalfAwayFromZero), r.away) << r.value;
    EXPECT_EQ(ToInt32(r.value, Rounding::TowardZero), r.zero) << r.value;
    EXPECT_EQ(ToInt32(r.value, Rounding::Up), r.up) << r.value;
    EXPECT_EQ(ToInt32(r.value, Rounding::Down), r.down) << r.value;
    const auto f = static_cast<float>(r.value);
    // Rows that change when narrowed are skipped for the float overload, as their expected results
    // belong to the double value.
    if (f != r.value) continue;  // 0.49999999999999994 is 0.5 as a float
    EXPECT_EQ(Round(f, Rounding::HalfToEven), static_cast<float>(r.even)) << r.value;
    EXPECT_EQ(Round(f, Rounding::HalfAwayFromZero), static_cast<float>(r.away)) << r.value;
  }
}

TEST(TextRounding, FloatCeilingStaysInSinglePrecision) {
  // 0.1f * 30 is exactly 3 in single precision but above 3 when widened first.
  const float product = 0.1f * 30.0f;
  EXPECT_EQ(ToInt32(Round(product, Rounding::Up)), 3);
  // Widened first, 0.1f is about 0.1000000015, so the product lies just above 3 and rounding up
  // gives 4.
  EXPECT_EQ(ToInt32(static_cast<double>(0.1f) * 30.0, Rounding::Up), 4);
  // The literal is the next float above 2, so even the smallest excess has to reach 3.
  EXPECT_EQ(Round(2.0000002f, Rounding::Up), 3.0f);
}

TEST(TextRounding, ConversionsSaturateAndNeverTrap) {
  EXPECT_EQ(ToInt32(kNaN), 0);
  EXPECT_EQ(ToInt32(kInf), INT32_MAX);
  EXPECT_EQ(ToInt32(-kInf), INT32_MIN);
  EXPECT_EQ(ToInt32(1e10), INT32_MAX);
  EXPECT_EQ(ToInt32(-1e10), INT32_MIN);
  // 2147483647.4 rounds back into range, while .5 on the next line rounds to 2147483648 and is
  // clamped; both end at the maximum.
  EXPECT_EQ(ToInt32(2147483647.4, Rounding::HalfToEven), INT32_MAX);
  EXPECT_EQ(ToInt32(2147483647.5, Rounding::HalfAwayFromZero), INT32_MAX);
  EXPECT_EQ(ToInt64(9.3e18), INT64_MAX);
  EXPECT_EQ(ToInt64(-9.3e18), INT64_MIN);

  EXPECT_FALSE(TryToInt32(kNaN));
  EXPECT_FALSE(TryToInt32(2147483648.0));
  EXPECT_EQ(TryToInt32(-2147483648.0), INT32_MIN);
  // Rounding away from zero gives -2147483649, which does not fit. Cutting toward zero on the next
  // line gives exactly the minimum, which does.
  EXPECT_FALSE(TryToInt32(-2147483648.6, Rounding::HalfAwayFromZero));
  EXPECT_EQ(TryToInt32(-2147483648.6, Rounding::TowardZero), INT32_MIN);
  // This double is 2^63, one more than INT64_MAX. INT64_MAX itself has no exact double, so a
  // comparison against it after conversion would let this value through.
  EXPECT_FALSE(TryToInt64(9223372036854775808.0));
  EXPECT_EQ(TryToInt64(-9223372036854775808.0), INT64_MIN);
  EXPECT_EQ(TryToInt64(2.5, Rounding::HalfToEven), 2);
}

TEST(TextNumberParse, Integers) {
  EXPECT_EQ(ParseInt32(" 42 "), 42);
  EXPECT_EQ(ParseInt32("+7"), 7);
  EXPECT_EQ(ParseInt32("00012"), 12);
  // The minimum's magnitude is one larger than the maximum, so reading the digits as a positive
  // int32 and negating afterwards would overflow.
  EXPECT_EQ(ParseInt32("-2147483648"), INT32_MIN);
  EXPECT_EQ(ParseInt64("9223372036854775807"), INT64_MAX);
  EXPECT_EQ(ParseInt64("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(ParseInt32("42", NumberStyle::DigitsOnly), 42);
  // The Float style admits group commas for integers too, but a fraction still fails, as "1.5"
  // shows at the end.
  EXPECT_EQ(ParseInt32("1,000", NumberStyle::Float), 1000);
  for (const char* bad : {"", " ", "-", "2147483648", "-2147483649", "4 2", "1.0", "0x10", "1e3", "++1", "12a"}) {
    EXPECT_FALSE(ParseInt32(bad)) << bad;
  }
  // DigitsOnly turns down the spaces and signs that the default style accepts.
  for (const char* bad : {" 42", "-1", "+1", "1,000"}) EXPECT_FALSE(ParseInt32(bad, NumberStyle::DigitsOnly)) << bad;
  EXPECT_FALSE(ParseInt64("9223372036854775808"));
  EXPECT_FALSE(ParseInt64("99999999999999999999999"));
  EXPECT_FALSE(ParseInt32("1.5", NumberStyle::Float));
}

TEST(TextNumberParse, FloatingValues) {
  struct Row {
    const char* text;
    double value;
  };
  // Digits may be missing on one side of the point. An exponent too small for a double gives 0,
  // while one too large, 1e400 below, is a failure.
  const Row good[] = {{"1,234.5", 1234.5}, {" -0.5 ", -0.5}, {"1e3", 1000}, {"1.5E-2", 0.015},
                      {".5", 0.5},         {"5.", 5},        {"+2", 2},     {"1e-400", 0}};
  for (const Row& r : good) EXPECT_EQ(ParseDouble(r.text), r.value) << r.text;
  // A group comma needs a digit before it, an exponent needs digits after it, and hexadecimal or
  // "inf" is not read, although "-Infinity" is.
  for (const char* bad : {"", "abc", "1e", "1e+", "1e400", ",", ",5", "1.2.3", "--1", "1 000", "0x1p3", "inf"}) {
    EXPECT_FALSE(ParseDouble(bad)) << bad;
  }
  // NaN is unequal to itself, so it has to be tested with isnan instead of being compared.
  EXPECT_TRUE(std::isnan(*ParseDouble("NaN")));
  EXPECT_EQ(ParseDouble("-Infinity"), -kInf);
  EXPECT_EQ(ParseFloat("0.1"), 0.1f);
  // The value fits a double but lies above the largest float, about 3.4e38, so the limit is that
  // of the requested type.
  EXPECT_FALSE(ParseFloat("3.5e38"));
  EXPECT_EQ(ParseDouble("12", NumberStyle::Integer), 12.0);
  EXPECT_FALSE(ParseDouble("1.5", NumberStyle::Integer));
}

}  // namespace
}  // namespace rounding_parse_test
}  // namespace eng::text
