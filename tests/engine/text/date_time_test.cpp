/*
 * Checks a calendar date type, its time span companion, and the code that writes and reads both as
 * text. The small builder at the top makes the expected values, so most tests here compare two
 * date-times rather than single fields. Arithmetic tests cover month clamping, rounding to whole
 * milliseconds and saturation at both ends of the range. Text tests go from writing, through
 * strict reading with a given format, to reading without one. Failed construction or parsing shows
 * up as an empty result, while arithmetic that leaves the range gives the nearest end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/text/date_format.hpp"
#include "engine/text/date_time.hpp"
#include "engine/text/format.hpp"

namespace eng::text {
namespace date_time_test {
namespace {

// Unwraps the result of FromParts without checking it, so pass only parts that form a real date.
// Refused parts are tested by calling FromParts directly.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  return *DateTime::FromParts(y, mo, d, h, mi, s, ms);
}

TEST(TextDateTime, CalendarFields) {
  const DateTime t = At(2021, 3, 5, 15, 7, 9, 250);
  EXPECT_EQ(t.Year(), 2021);
  EXPECT_EQ(t.Month(), 3);
  EXPECT_EQ(t.Day(), 5);
  EXPECT_EQ(t.Hour(), 15);
  EXPECT_EQ(t.Minute(), 7);
  EXPECT_EQ(t.Second(), 9);
  EXPECT_EQ(t.Millisecond(), 250);
  EXPECT_EQ(t.DayOfWeek(), Weekday::Friday);
  EXPECT_EQ(t.Date(), At(2021, 3, 5));
  EXPECT_EQ(t.TimeOfDay(), TimeSpan::FromParts(0, 15, 7, 9, 250));
  // 2020 is a leap year, so its last day is number 366; counting starts at 1.
  EXPECT_EQ(At(2020, 12, 31).DayOfYear(), 366);
  // The first representable day pins down the weekday calculation: an offset error there would
  // shift the weekday of later dates as well.
  EXPECT_EQ(At(1, 1, 1).DayOfWeek(), Weekday::Monday);
  EXPECT_EQ(At(9999, 12, 31).Year(), 9999);
  EXPECT_EQ(At(2000, 2, 29).Day(), 29);
}

TEST(TextDateTime, InvalidPartsAreRefused) {
  // Leap years follow the Gregorian rule: 2021 is not divisible by 4, 1900 is divisible by 100 but
  // not by 400, and 2000 is divisible by 400. Only the last has a 29 February.
  EXPECT_FALSE(DateTime::FromParts(2021, 2, 29));
  EXPECT_FALSE(DateTime::FromParts(1900, 2, 29));
  EXPECT_TRUE(DateTime::FromParts(2000, 2, 29));
  EXPECT_FALSE(DateTime::FromParts(0, 1, 1));
  EXPECT_FALSE(DateTime::FromParts(10000, 1, 1));
  EXPECT_FALSE(DateTime::FromParts(2021, 13, 1));
  EXPECT_FALSE(DateTime::FromParts(2021, 4, 31));
  // Hour 24 and minute 60 are refused, not carried into the next day or hour.
  EXPECT_FALSE(DateTime::FromParts(2021, 1, 1, 24));
  EXPECT_FALSE(DateTime::FromParts(2021, 1, 1, 0, 60));
  // One tick beyond either end is refused. This differs from the arithmetic methods, which clamp
  // to the end instead.
  EXPECT_FALSE(DateTime::FromTicks(-1));
  EXPECT_FALSE(DateTime::FromTicks(DateTime::kMaxTicks + 1));
}

TEST(TextDateTime, UnixSeconds) {
  EXPECT_EQ(DateTime::FromUnixSeconds(0), At(1970, 1, 1));
  EXPECT_EQ(DateTime::FromUnixSeconds(0).DayOfWeek(), Weekday::Thursday);
  // 1614956829 is 18691 whole days of 86400 seconds plus 54429 seconds, and 54429 = 15 * 3600 + 7
  // * 60 + 9, which gives 15:07:09.
  EXPECT_EQ(DateTime::FromUnixSeconds(1614956829), At(2021, 3, 5, 15, 7, 9));
  EXPECT_EQ(At(2021, 3, 5, 15, 7, 9).ToUnixSeconds(), 1614956829);
  // Half a second before the epoch is -0.5 s. Flooring gives -1; truncating toward zero would give
  // 0 and merge the seconds on both sides of the epoch.
  EXPECT_EQ(At(1969, 12, 31, 23, 59, 59, 500).ToUnixSeconds(), -1);  // rounded down
  EXPECT_EQ(DateTime::FromUnixMilliseconds(1500).Millisecond(), 500);
  // Too large an input clamps to the last whole second of the last day, so the expected value is
  // built from the date plus 23:59:59 and carries no fraction.
  EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX), DateTime::MaxValue().Date() + TimeSpan::FromParts(0, 23, 59, 59));
  EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MIN), DateTime::MinValue());
}

TEST(TextDateTime, ArithmeticAndSpans) {
  EXPECT_EQ(At(2020, 2, 28).AddDays(1), At(2020, 2, 29));
  EXPECT_EQ(At(2021, 2, 28).AddDays(1), At(2021, 3, 1));
  EXPECT_EQ(At(2021, 12, 31, 23, 59, 59).AddSeconds(1), At(2022, 1, 1));
  EXPECT_EQ(At(2021, 3, 5).AddMinutes(-1), At(2021, 3, 4, 23, 59));
  // 0.0004 s is 0.4 ms and rounds to nothing, while 0.0005 s on the next line is 0.5 ms and rounds
  // up to 1 ms. Adding seconds therefore never leaves a part of a millisecond here.
  EXPECT_EQ(At(2021, 3, 5).AddSeconds(0.0004), At(2021, 3, 5));  // whole milliseconds
  EXPECT_EQ(At(2021, 3, 5).AddSeconds(0.0005), At(2021, 3, 5, 0, 0, 0, 1));
  // A day that the target month lacks is pulled back to that month's last day instead of spilling
  // into the next month. In the third case, 13 months before March 2021 is February 2020, so day
  // 31 becomes 29.
  EXPECT_EQ(At(2021, 1, 31).AddMonths(1), At(2021, 2, 28));
  EXPECT_EQ(At(2020, 1, 31).AddMonths(1), At(2020, 2, 29));
  EXPECT_EQ(At(2021, 3, 31).AddMonths(-13), At(2020, 2, 29));
  EXPECT_EQ(At(2020, 2, 29).AddYears(1), At(2021, 2, 28));

  // From noon on the 5th to midnight on the 6th is 12 hours. The totals below express that whole
  // span in one unit each, hence 720 minutes and half a day.
  const TimeSpan span = At(2021, 3, 6) - At(2021, 3, 5, 12);
  EXPECT_EQ(span.TotalHours(), 12.0);
  EXPECT_EQ(span.TotalMinutes(), 720.0);
  EXPECT_EQ(span.TotalDays(), 0.5);
  EXPECT_EQ(span.TotalSeconds(), 43200.0);
  EXPECT_EQ((At(2021, 3, 5) - At(2021, 3, 6, 1)).TotalHours(), -25.0);
  EXPECT_LT(At(2021, 3, 5), At(2021, 3, 5, 0, 0, 0, 1));
  // Evaluated left to right: the span is added, then taken away, and the round trip must lose no
  // ticks.
  EXPECT_EQ(At(2021, 3, 5) + span - span, At(2021, 3, 5));
}

TEST(TextDateTime, ArithmeticSaturatesAtTheEnds) {
  EXPECT_EQ(DateTime::MaxValue().AddSeconds(1), DateTime::MaxValue());
  EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
  // 1e300 days fits no integer tick count, so the amount has to be limited before or while it is
  // converted. Converting an out-of-range double to an integer is undefined in C++.
  EXPECT_EQ(At(2021, 3, 5).AddDays(1e300), DateTime::MaxValue());
  // NaN has no direction to saturate in, so it counts as adding nothing.
  EXPECT_EQ(At(2021, 3, 5).AddSeconds(std::numeric_limits<double>::quiet_NaN()), At(2021, 3, 5));
  // The month and year counts are the extremes of a 32-bit integer. Turning years into months must
  // not overflow on the way to the clamp.
  EXPECT_EQ(At(2021, 3, 5).AddMonths(INT32_MAX), DateTime::MaxValue());
  EXPECT_EQ(At(2021, 3, 5).AddYears(INT32_MIN), DateTime::MinValue());
  EXPECT_EQ(At(2021, 3, 5) + TimeSpan::Min(), DateTime::MinValue());
}

TEST(TextTimeSpan, ComponentsTotalsAndText) {
  // 179.6 s splits into 2 min (120 s), 59 s and 600 ms. The component getters return these parts;
  // the Total getters return the whole span.
  const TimeSpan demo = TimeSpan::FromSeconds(179.6);
  EXPECT_EQ(demo.Minutes(), 2);
  EXPECT_EQ(demo.Seconds(), 59);
  EXPECT_EQ(demo.Milliseconds(), 600);
  // 59999.6 ms rounds to 60000 ms before the split, so the carry reaches the minutes and the
  // seconds read 0 rather than 59 or 60.
  EXPECT_EQ(TimeSpan::FromSeconds(59.9996).Minutes(), 1);  // rounded to the millisecond
  EXPECT_EQ(TimeSpan::FromSeconds(59.9996).Seconds(), 0);
  // Components of a negative span are cut toward zero and share its sign: -90 s is -1 min and -30
  // s, not -2 min and +30 s.
  const TimeSpan back = TimeSpan::FromSeconds(-90);
  EXPECT_EQ(back.Minutes(), -1);
  EXPECT_EQ(back.Seconds(), -30);
  EXPECT_EQ(TimeSpan::FromParts(2, 3, 0, 0).Hours(), 3);
  // 2 * 24 + 3 = 51, whereas Hours() above leaves the days out and gives 3.
  EXPECT_EQ(TimeSpan::FromParts(2, 3, 0, 0).TotalHours(), 51.0);
  EXPECT_EQ(TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()), TimeSpan::Zero());
  EXPECT_EQ(TimeSpan::FromSeconds(1e300), TimeSpan::Max());
  EXPECT_EQ(TimeSpan::Max() + TimeSpan::FromSeconds(1), TimeSpan::Max());
  // The most negative 64-bit count has no positive counterpart, so negating it saturates to Max
  // instead of overflowing.
  EXPECT_EQ(-TimeSpan::Min(), TimeSpan::Max());

  // The default form writes days and a dot only when there are days, and a seven-digit fraction
  // only when it is not zero. Seven digits match ticks of 100 ns.
  EXPECT_EQ(TimeSpan::FromParts(1, 2, 3, 4).ToText(), "1.02:03:04");
  EXPECT_EQ(TimeSpan::FromParts(0, 0, 0, 5, 250).ToText(), "00:00:05.2500000");
  EXPECT_EQ(back.ToText(), "-00:01:30");
  EXPECT_EQ(TimeSpan().ToText(), "00:00:00");
  // This is -2^63 ticks. Its magnitude does not fit a signed 64-bit integer, so the writer cannot
  // simply negate the count and print it.
  EXPECT_EQ(TimeSpan::Min().ToText(), "-10675199.02:48:05.4775808");
  // A custom format writes only the parts it names, so the day is dropped here. The colon has to
  // be escaped or quoted to stand as a literal.
  EXPECT_EQ(TimeSpan::FromParts(1, 2, 3, 4).ToText("hh\\:mm\\:ss"), "02:03:04");
  // 50 ms is 05 hundredths, so "ff" keeps the leading zero; "m" writes the minutes without one.
  EXPECT_EQ(TimeSpan::FromParts(0, 0, 3, 4, 50).ToText("m':'ss'.'ff"), "3:04.05");
  EXPECT_EQ(Format("{0} / {0:dd\\.hh}", TimeSpan::FromParts(3, 4, 0, 0)), "3.04:00:00 / 03.04");
}

TEST(TextDateFormat, CustomAndDefaultForms) {
  const DateTime pm = At(2021, 3, 5, 15, 7, 9, 123);
  const DateTime midnight = At(2024, 1, 5);
  // Pairs a value and a format with the exact text expected. The format also labels a failing row.
  struct Row {
    DateTime value;
    const char* format;
    const char* text;
  };
  // An empty format means the same as "G". Hour 0 is written as 12 AM in the 12-hour forms, and
  // "FFF" drops trailing zeros and here the dot before them. In the last row "%d" is the day
  // number, while the quoted d and the escaped h are plain text.
  const Row rows[] = {
      {pm, "dd-MM-yyyy", "05-03-2021"},
      {pm, "dd MMMM yyyy hh:mm:ss tt", "05 March 2021 03:07:09 PM"},
      {midnight, "dd MMMM yyyy hh:mm:ss tt", "05 January 2024 12:00:00 AM"},
      {pm, "MMM d, yyyy h:m:s tt", "Mar 5, 2021 3:7:9 PM"},
      {pm, "", "3/5/2021 3:07:09 PM"},
      {pm, "G", "3/5/2021 3:07:09 PM"},
      {pm, "D", "Friday, March 5, 2021"},
      {pm, "s", "2021-03-05T15:07:09"},
      {pm, "yyyy-MM-ddTHH:mm:ss.fff", "2021-03-05T15:07:09.123"},
      {midnight, "HH:mm:ss.FFF", "00:00:00"},
      {pm, "ddd yy t %d 'd' \\h", "Fri 21 P 5 d h"},
  };
  for (const Row& r : rows) EXPECT_EQ(FormatDateTime(r.value, r.format), r.text) << r.format;
  EXPECT_EQ(pm.ToText(), "3/5/2021 3:07:09 PM");
  EXPECT_EQ(Format("date: {0:dd-MM-yyyy}", pm), "date: 05-03-2021");
}

TEST(TextDateFormat, ExactParse) {
  // Single letters here take one or two digits: "3:7:9" and "3:07:09" are both read, but "3:007:9"
  // among the refused texts is not.
  const char* server = "MMM d, yyyy h:m:s tt";
  EXPECT_EQ(ParseDateTimeExact("Mar 5, 2021 3:7:9 PM", server), At(2021, 3, 5, 15, 7, 9));
  EXPECT_EQ(ParseDateTimeExact("Jan 5, 2024 3:07:09 PM", server), At(2024, 1, 5, 15, 7, 9));
  // 12 AM is hour 0 and 12 PM is hour 12; simply adding 12 for PM would turn 12:30 PM into 24:30.
  EXPECT_EQ(ParseDateTimeExact("Dec 31, 1999 12:00:00 AM", server), At(1999, 12, 31, 0, 0, 0));
  EXPECT_EQ(ParseDateTimeExact("Dec 31, 1999 12:30:00 PM", server), At(1999, 12, 31, 12, 30, 0));
  // Month names and the AM/PM mark match in either letter case.
  EXPECT_EQ(ParseDateTimeExact("mar 5, 2021 3:7:9 pm", server), At(2021, 3, 5, 15, 7, 9));
  EXPECT_EQ(ParseDateTimeExact("05-03-2021", "dd-MM-yyyy"), At(2021, 3, 5));
  EXPECT_EQ(ParseDateTimeExact("2021-03-05T15:07:09.1230000", "O"), At(2021, 3, 5, 15, 7, 9, 123));
  EXPECT_EQ(ParseDateTimeExact("Friday, March 5, 2021", "D"), At(2021, 3, 5));

  // Exact reading forgives nothing: a missing comma, an extra or leading space, trailing text, a
  // two-digit year for "yyyy", a foreign month name or a day the month lacks empties the result.
  for (const char* bad :
       {"", "Mar 5 2021 3:7:9 PM", "Mar 32, 2021 3:7:9 PM", "Feb 29, 2021 1:0:0 AM", "Mar 5, 21 3:7:9 PM",
        "Mar 5, 2021 3:7:9", " Mar 5, 2021 3:7:9 PM", "Mar 5, 2021 3:7:9 PMX", "Mar 5, 2021 3:60:9 PM",
        "Mar 5, 2021 3:007:9 PM", "Mar 5, 2021 3:7:9 XM", "Mar 5,  2021 3:7:9 PM", "Mrz 5, 2021 3:7:9 PM"}) {
    EXPECT_FALSE(ParseDateTimeExact(bad, server)) << bad;
  }
  // Doubled letters demand two digits, so a bare 5 does not satisfy "dd".
  EXPECT_FALSE(ParseDateTimeExact("5-03-2021", "dd-MM-yyyy"));
  EXPECT_FALSE(ParseDateTimeExact("Thursday, March 5, 2021", "D"));  // wrong day name
}

// The sample times carry no milliseconds because none of these formats writes them; a fraction
// would be lost and the comparison would fail. The samples include midnight and noon, where the
// 12-hour clock is easiest to get wrong.
TEST(TextDateFormat, WrittenFormsReadBack) {
  for (const DateTime t : {At(2021, 3, 5, 15, 7, 9), At(2024, 1, 5), At(1999, 12, 31, 12, 0, 1)}) {
    for (const char* format : {"dd MMMM yyyy hh:mm:ss tt", "MMM d, yyyy h:m:s tt", "", "s"}) {
      EXPECT_EQ(ParseDateTimeExact(FormatDateTime(t, format), format), t) << format;
      EXPECT_EQ(ParseDateTime(FormatDateTime(t, format)), t) << format;
    }
  }
  // Kept out of the loop because this format drops the time, so only a midnight value can come
  // back unchanged.
  EXPECT_EQ(ParseDateTimeExact(FormatDateTime(At(2021, 3, 5), "dd-MM-yyyy"), "dd-MM-yyyy"), At(2021, 3, 5));
}

TEST(TextDateFormat, LenientEnglishParse) {
  struct Row {
    const char* text;
    DateTime value;
  };
  // Slashed dates are read month first, a two-digit 21 becomes 2021, outer spaces are ignored and
  // a missing time means midnight. A fraction of .25 is 250 ms, not 25.
  const Row good[] = {
      {"3/5/2021 3:07:09 PM", At(2021, 3, 5, 15, 7, 9)},
      {"3/5/2021", At(2021, 3, 5)},
      {"  3/5/21 15:07  ", At(2021, 3, 5, 15, 7)},
      {"2021-03-05T15:07:09", At(2021, 3, 5, 15, 7, 9)},
      {"2021-03-05 15:07:09.25", At(2021, 3, 5, 15, 7, 9, 250)},
      {"Mar 5, 2021 3:7:9 PM", At(2021, 3, 5, 15, 7, 9)},
      {"05 March 2021 03:07:09 PM", At(2021, 3, 5, 15, 7, 9)},
      {"Friday, March 5, 2021 3:07 PM", At(2021, 3, 5, 15, 7)},
      {"5 Mar 2021", At(2021, 3, 5)},
      {"3/5/2021 12:15 AM", At(2021, 3, 5, 0, 15)},
  };
  for (const Row& r : good) EXPECT_EQ(ParseDateTime(r.text), r.value) << r.text;
  // Lenient still means a complete and consistent date: 13 is not reinterpreted as a day, a time
  // alone or a date without a year fails, and a repeated PM or zone is refused. So are 13:00 with
  // PM and a weekday that contradicts the date.
  for (const char* bad : {"", "hello", "13/5/2021", "2/30/2021", "3/5/2021 25:00", "3:07 PM", "3/5",
                          "Thursday, March 5, 2021", "3/5/2021 3:07:09 PM PM", "3/5/2021 13:00 PM", "3/5/2021/7",
                          "3/5/2021 3:07:09 +25:00", "Mar 5, 2021 3:07:09 PM GMT GMT"}) {
    EXPECT_FALSE(ParseDateTime(bad)) << bad;
  }
}

// The text's own offset is subtracted to reach UTC, then the second argument, in minutes, is
// added. Without that argument the result stays in UTC: 15:07:09 at +07:00 is 08:07:09, and at
// -01:30 it is 16:37:09. In the last line the two offsets cancel out.
TEST(TextDateFormat, ZonedTextsBecomeLocalTime) {
  EXPECT_EQ(ParseDateTime("2021-03-05T15:07:09Z"), At(2021, 3, 5, 15, 7, 9));
  EXPECT_EQ(ParseDateTime("2021-03-05T15:07:09Z", 7 * 60), At(2021, 3, 5, 22, 7, 9));
  EXPECT_EQ(ParseDateTime("2021-03-05T15:07:09+07:00"), At(2021, 3, 5, 8, 7, 9));
  EXPECT_EQ(ParseDateTime("2021-03-05T15:07:09.5-01:30"), At(2021, 3, 5, 16, 37, 9, 500));
  EXPECT_EQ(ParseDateTime("3/5/2021 3:07:09 PM GMT+0100", 60), At(2021, 3, 5, 15, 7, 9));
}

}  // namespace
}  // namespace date_time_test
}  // namespace eng::text
