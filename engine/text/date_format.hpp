#pragma once
// Dates as text in the fixed English culture (en-US names and patterns, which
// match the invariant culture's for everything below).
//
// Custom format specifiers: d dd ddd dddd, M MM MMM MMMM, y yy yyy yyyy,
// h hh H HH, m mm, s ss, f..fffffff, F..FFFFFFF, t tt, ':' and '/',
// 'quoted' "quoted" and \-escaped literals, %c for a lone specifier.
// One-letter standard formats: d "M/d/yyyy", D "dddd, MMMM d, yyyy",
// t "h:mm tt", T "h:mm:ss tt", f, F, g, G (the default text), M "MMMM d",
// Y "MMMM yyyy", s "yyyy-MM-ddTHH:mm:ss", u "yyyy-MM-dd HH:mm:ssZ",
// R "ddd, dd MMM yyyy HH:mm:ss GMT", O "yyyy-MM-ddTHH:mm:ss.fffffff".
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/date_time.hpp"

namespace eng::text {

std::string FormatDateTime(const DateTime& value, std::string_view format);

// Exact parse against a format (custom or one-letter standard), like the
// platform's exact parse with no style flags: the whole text must match,
// separators and spaces literally; "yyyy" takes exactly four digits, "d", "h",
// "m", "s" one or two, "dd", "hh", "mm", "ss" exactly two; month and day names
// and AM/PM match without regard to case; a day name must agree with the date.
// Parts the format lacks default to 1 (date) and 0 (time).
// "Mar 5, 2021 3:7:9 PM" with "MMM d, yyyy h:m:s tt" is 2021-03-05 15:07:09.
std::optional<DateTime> ParseDateTimeExact(std::string_view text, std::string_view format);

// Lenient parse of the en-US culture's date and time texts, for server dates
// and stored texts: "3/5/2021 3:07:09 PM", "3/5/2021 15:07", "2021-03-05",
// "2021-03-05T15:07:09.123Z", "2021-03-05 15:07:09+07:00",
// "Mar 5, 2021 3:7:9 PM", "Friday, March 5, 2021", "05 March 2021 03:07:09 PM".
// Surrounding blanks are allowed. A text that names a zone (Z, GMT, +hh:mm)
// is converted to local time with `localUtcOffsetMinutes`; a text without a
// zone is taken as local time. A text with no date part (time only) is
// refused rather than given today's date.
std::optional<DateTime> ParseDateTime(std::string_view text, int localUtcOffsetMinutes = 0);

}  // namespace eng::text
