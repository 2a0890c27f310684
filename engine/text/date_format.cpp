/*
 * Converts DateTime values to text and back through one shared pattern language. In both
 * directions ExpandStandard first replaces a one-letter standard format with its full pattern, and
 * Tokenize cuts that into specifier runs and literal text. FormatDateTime appends the text of each
 * token in turn. ParseDateTimeExact hands the same tokens to ParseToken, which moves a Cursor
 * along the input and collects raw numbers in Fields. Defaults, AM/PM, the century and the day
 * name are settled after the last token, because they depend on several fields together.
 */
#include "engine/text/date_format.hpp"

#include <vector>

#include "engine/text/detail/english_names.hpp"

namespace eng::text {

using detail::kDayAbbreviations;
using detail::kDayNames;
using detail::kMonthAbbreviations;
using detail::kMonthNames;

namespace {

// One piece of a date format: a specifier repeated `count` times, or literal text.
struct Token {
  char spec = 0;  // 0 for literal text
  int count = 0;
  std::string literal;
};

// The letters that Tokenize groups into runs; other characters, including ':' and '/', become
// literal text. The zone letters z and K are listed so that they are taken out of the pattern
// instead of being copied to the result as letters.
bool IsSpecifier(char c) {
  switch (c) {
    case 'd':
    case 'M':
    case 'y':
    case 'h':
    case 'H':
    case 'm':
    case 's':
    case 'f':
    case 'F':
    case 't':
    case 'z':
    case 'K':
    case 'g': return true;
    default: return false;
  }
}

// A single character is looked up as a standard format, so a lone custom specifier has to be
// written with a percent sign: "%d" has two characters and passes through unchanged to Tokenize.
std::string_view ExpandStandard(std::string_view format) {
  if (format.empty()) return "M/d/yyyy h:mm:ss tt";
  if (format.size() != 1) return format;
  switch (format[0]) {
    case 'd': return "M/d/yyyy";
    case 'D': return "dddd, MMMM d, yyyy";
    case 't': return "h:mm tt";
    case 'T': return "h:mm:ss tt";
    case 'f': return "dddd, MMMM d, yyyy h:mm tt";
    case 'F': return "dddd, MMMM d, yyyy h:mm:ss tt";
    case 'g': return "M/d/yyyy h:mm tt";
    case 'G': return "M/d/yyyy h:mm:ss tt";
    case 'M':
    case 'm': return "MMMM d";
    case 'Y':
    case 'y': return "MMMM yyyy";
    case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'R':
    // The quotes matter here: without them Tokenize would take the M of GMT for a month specifier.
    case 'r': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 'O':
    case 'o': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffff";
    default: return format;  // an unknown letter: one custom specifier or literal
  }
}

// "d/M yy" becomes d x1, "/", M x1, " ", y x2. The run length carries the meaning, so equal
// neighbouring letters have to end up in one token.
std::vector<Token> Tokenize(std::string_view format) {
  std::vector<Token> tokens;
  // Extends the last token if it is literal text, so quoted, escaped and plain characters in a row
  // form one token that is compared or written in one go.
  const auto literal = [&](std::string_view text) {
    if (tokens.empty() || tokens.back().spec != 0) tokens.push_back({});
    tokens.back().literal.append(text);
  };
  for (std::size_t i = 0; i < format.size();) {
    const char c = format[i];
    if (IsSpecifier(c)) {
      std::size_t end = i;
      while (end < format.size() && format[end] == c) ++end;
      tokens.push_back({c, static_cast<int>(end - i), {}});
      i = end;
    } else if (c == '\'' || c == '"') {
      std::size_t end = i + 1;
      std::string text;
      // A backslash inside quotes takes the next character as it is, so an escaped quote does not
      // end the text. A quote that is not closed runs to the end of the format.
      while (end < format.size() && format[end] != c) {
        if (format[end] == '\\' && end + 1 < format.size()) ++end;
        text += format[end++];
      }
      literal(text);
      i = end + 1;
    } else if (c == '%' && i + 1 < format.size() && IsSpecifier(format[i + 1])) {
      // The count is fixed at 1, so "%dd" gives two separate d tokens and not one dd.
      tokens.push_back({format[i + 1], 1, {}});
      i += 2;
    } else if (c == '\\') {
      if (i + 1 < format.size()) literal(format.substr(i + 1, 1));
      i += 2;
    } else {
      literal(format.substr(i, 1));
      ++i;
    }
  }
  return tokens;
}

// The width is a minimum: 5 with width 2 gives "05", while 2021 with width 2 stays "2021". Callers
// that want fewer digits must reduce the value first.
void AppendPadded(std::string& out, long long value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) out.append(static_cast<std::size_t>(width) - digits.size(), '0');
  out += digits;
}

// ---- exact parsing ----

class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}
  bool AtEnd() const { return pos_ >= text_.size(); }
  // Digits, at least min and at most max of them.
  std::optional<int> Digits(int min, int max) {
    // Stopping at max is what separates fields that touch: "20210305" with "yyyyMMdd" is read as
    // 2021, 03 and 05.
    int value = 0, n = 0;
    while (n < max && pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
      value = value * 10 + (text_[pos_++] - '0');
      ++n;
    }
    if (n < min) return std::nullopt;
    return value;
  }
  bool Literal(std::string_view literal) {
    if (text_.substr(pos_, literal.size()) != literal) return false;
    pos_ += literal.size();
    return true;
  }
  // Index of the longest name that the text starts with (any case).
  template <std::size_t N>
  std::optional<int> Name(const std::array<std::string_view, N>& names) {
    int best = -1;
    std::size_t bestLength = 0;
    for (std::size_t i = 0; i < N; ++i) {
      if (names[i].size() > bestLength && detail::StartsWithNoCase(text_.substr(pos_), names[i])) {
        best = static_cast<int>(i);
        bestLength = names[i].size();
      }
    }
    if (best < 0) return std::nullopt;
    pos_ += bestLength;
    return best;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// -1 marks a part that the text has not given, which keeps it apart from a real 0. Set relies on
// this to spot repeated fields, and ParseDateTimeExact to fill in defaults.
struct Fields {
  int year = -1, month = -1, day = -1, hour = -1, minute = -1, second = -1, weekday = -1;
  std::int64_t fraction = 0;  // ticks
  int timeMark = 0;           // 0 none, 1 AM, 2 PM
  bool twoDigitYear = false;
};

// A field may be given twice only with the same value.
bool Set(int& field, int value) {
  if (field >= 0 && field != value) return false;
  field = value;
  return true;
}

// The window runs from 1930 to 2029: 29 becomes 2029 and 30 becomes 1930.
int FullYear(int twoDigits) { return twoDigits <= 29 ? 2000 + twoDigits : 1900 + twoDigits; }

// Reads one token's worth of input. After a false result the cursor may already have moved, so the
// caller has to give up the whole parse. Numbers are stored without a range check;
// DateTime::FromParts does that later.
bool ParseToken(Cursor& in, const Token& t, Fields& f) {
  if (t.spec == 0) return in.Literal(t.literal);
  const int n = t.count;
  std::optional<int> v;
  switch (t.spec) {
    case 'd':
      if (n >= 3) {
        v = n == 3 ? in.Name(kDayAbbreviations) : in.Name(kDayNames);
        return v && Set(f.weekday, *v);
      }
      v = in.Digits(n == 1 ? 1 : 2, 2);
      return v && Set(f.day, *v);
    case 'M':
      if (n >= 3) {
        v = n == 3 ? in.Name(kMonthAbbreviations) : in.Name(kMonthNames);
        // Name returns an index from 0, while months count from 1.
        return v && Set(f.month, *v + 1);
      }
      v = in.Digits(n == 1 ? 1 : 2, 2);
      return v && Set(f.month, *v);
    case 'y':
      if (n <= 2) {
        v = in.Digits(n == 1 ? 1 : 2, 2);
        f.twoDigitYear = true;
      } else {
        v = in.Digits(n, n);
      }
      return v && Set(f.year, *v);
    case 'h':
    // Both hour letters fill the same field, so "h" also accepts 15 here; the AM/PM step in
    // ParseDateTimeExact decides what the number means.
    case 'H': v = in.Digits(n == 1 ? 1 : 2, 2); return v && Set(f.hour, *v);
    case 'm': v = in.Digits(n == 1 ? 1 : 2, 2); return v && Set(f.minute, *v);
    case 's': v = in.Digits(n == 1 ? 1 : 2, 2); return v && Set(f.second, *v);
    case 'f':
    case 'F': {
      if (n > 7) return false;
      Cursor before = in;
      std::int64_t value = 0;
      int digits = 0;
      for (; digits < n; ++digits) {
        auto d = in.Digits(1, 1);
        if (!d) break;
        value = value * 10 + *d;
      }
      // 'f' demands all n digits, while 'F' is content with fewer or none. A '.' in front of it is
      // a literal token of its own and must still be present.
      if (digits < n) {
        if (t.spec == 'f') return false;
        if (digits == 0) in = before;
      }
      // Scales the digits to seven places, which are ticks: "123" becomes 1230000.
      for (int k = digits; k < 7; ++k) value *= 10;
      f.fraction = value;
      return true;
    }
    case 't': {
      static constexpr std::array<std::string_view, 2> kMarks = {"AM", "PM"};
      static constexpr std::array<std::string_view, 2> kLetters = {"A", "P"};
      v = n == 1 ? in.Name(kLetters) : in.Name(kMarks);
      if (!v) return false;
      f.timeMark = *v + 1;
      return true;
    }
    default: return true;  // zone and era specifiers read nothing
  }
}

}  // namespace

std::string FormatDateTime(const DateTime& value, std::string_view format) {
  std::string out;
  const int hour = value.Hour();
  for (const Token& t : Tokenize(ExpandStandard(format))) {
    const int n = t.count;
    switch (t.spec) {
      case 0: out += t.literal; break;
      case 'd':
        if (n >= 3) {
          // The Weekday value is the index, so the day name tables must start with Sunday.
          out += (n == 3 ? kDayAbbreviations : kDayNames)[static_cast<std::size_t>(value.DayOfWeek())];
        } else {
          AppendPadded(out, value.Day(), n);
        }
        break;
      case 'M':
        if (n >= 3) {
          out += (n == 3 ? kMonthAbbreviations : kMonthNames)[static_cast<std::size_t>(value.Month() - 1)];
        } else {
          AppendPadded(out, value.Month(), n);
        }
        break;
      // For 2005, "y" gives "5", "yy" gives "05", "yyyy" gives "2005" and "yyyyy" gives "02005".
      case 'y': AppendPadded(out, n <= 2 ? value.Year() % 100 : value.Year(), n); break;
      // Midnight and noon both show as 12; 15 shows as 3.
      case 'h': AppendPadded(out, hour % 12 == 0 ? 12 : hour % 12, n >= 2 ? 2 : 1); break;
      case 'H': AppendPadded(out, hour, n >= 2 ? 2 : 1); break;
      case 'm': AppendPadded(out, value.Minute(), n >= 2 ? 2 : 1); break;
      case 's': AppendPadded(out, value.Second(), n >= 2 ? 2 : 1); break;
      case 'f':
      case 'F': {
        const int width = n > 7 ? 7 : n;
        long long fraction = value.Ticks() % TimeSpan::kTicksPerSecond;
        // Drops surplus digits without rounding: 1239999 ticks with "fff" give "123". Rounding up
        // could carry into the seconds, which may already be written.
        for (int k = width; k < 7; ++k) fraction /= 10;
        std::string digits;
        AppendPadded(digits, fraction, width);
        if (t.spec == 'F') {
          while (!digits.empty() && digits.back() == '0') digits.pop_back();
          // With no digits left the point goes too, so "ss.FFF" at a whole second gives "09" and
          // not "09.".
          if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
        }
        out += digits;
        break;
      }
      case 't': out += n == 1 ? (hour < 12 ? "A" : "P") : (hour < 12 ? "AM" : "PM"); break;
      case 'g': out += "A.D."; break;
      default: break;  // no zone is known
    }
  }
  return out;
}

std::optional<DateTime> ParseDateTimeExact(std::string_view text, std::string_view format) {
  Fields f;
  Cursor in(text);
  for (const Token& t : Tokenize(ExpandStandard(format))) {
    if (!ParseToken(in, t, f)) return std::nullopt;
  }
  // Text left over after the last token makes the parse fail.
  if (!in.AtEnd()) return std::nullopt;
  int year = f.year < 0 ? 1 : f.year;
  if (f.twoDigitYear && f.year >= 0) year = FullYear(f.year);
  int hour = f.hour < 0 ? 0 : f.hour;
  // 12 AM becomes 0, 3 PM becomes 15 and 12 PM stays 12. An hour above 12 is refused with AM but
  // kept with PM, so "15 PM" is 15.
  if (f.timeMark == 1) {
    if (hour > 12) return std::nullopt;
    if (hour == 12) hour = 0;
  } else if (f.timeMark == 2) {
    if (hour > 23) return std::nullopt;
    if (hour < 12) hour += 12;
  }
  auto result = DateTime::FromParts(year, f.month < 0 ? 1 : f.month, f.day < 0 ? 1 : f.day, hour,
                                    f.minute < 0 ? 0 : f.minute, f.second < 0 ? 0 : f.second);
  if (!result) return std::nullopt;
  // The day name adds nothing to the date; it can only contradict it, which is known once the date
  // has been built.
  if (f.weekday >= 0 && static_cast<int>(result->DayOfWeek()) != f.weekday) return std::nullopt;
  // Added last because FromParts takes nothing finer than milliseconds. The fraction is below one
  // second, so it cannot change the other parts.
  return result->AddTicks(f.fraction);
}

std::string DateTime::ToText() const { return FormatDateTime(*this, {}); }
std::string DateTime::ToText(std::string_view format) const { return FormatDateTime(*this, format); }

}  // namespace eng::text
