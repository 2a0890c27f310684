// Lenient reading of en-US date and time texts (see date_format.hpp).
#include <cctype>
#include <vector>

#include "engine/text/date_format.hpp"
#include "engine/text/detail/english_names.hpp"

namespace eng::text {

namespace {

// The text is a view into the caller's input, which must outlive the pieces. Its length is kept
// for numbers because the digit count later tells a year from a day.
struct Piece {
  enum Kind { Number, Word, Symbol } kind;
  std::string_view text;
  int value = 0;  // numbers (saturated at 9 digits)
};

// These three tests compare ASCII ranges, so the locale has no influence. A byte above 127 belongs
// to none of them; Split makes it a symbol, and Reader refuses it.
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Cuts wherever the kind of character changes, so "3PM" and "3 PM" give the same two pieces.
// Blanks leave no piece behind, and the reader cannot tell where they stood.
std::vector<Piece> Split(std::string_view text) {
  std::vector<Piece> pieces;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    std::size_t end = i + 1;
    if (IsBlank(c)) {
      ++i;
      continue;
    }
    if (IsDigit(c)) {
      int value = 0;
      end = i;
      while (end < text.size() && IsDigit(text[end])) {
        // Digits after the ninth are counted in the text but not in the value, which keeps the int
        // from overflowing.
        if (end - i < 9) value = value * 10 + (text[end] - '0');
        ++end;
      }
      pieces.push_back({Piece::Number, text.substr(i, end - i), value});
    } else if (IsLetter(c)) {
      while (end < text.size() && IsLetter(text[end])) ++end;
      pieces.push_back({Piece::Word, text.substr(i, end - i)});
    } else {
      pieces.push_back({Piece::Symbol, text.substr(i, 1)});
    }
    i = end;
  }
  return pieces;
}

// The equal sizes turn a prefix test into a whole-word test, so "Marc" is not taken for "Mar".
bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && detail::StartsWithNoCase(a, b);
}

template <std::size_t N>
int FindName(std::string_view word, const std::array<std::string_view, N>& names) {
  for (std::size_t i = 0; i < N; ++i) {
    if (EqualsNoCase(word, names[i])) return static_cast<int>(i);
  }
  return -1;
}

// Gives 1 to 12, or -1 for a word that is no month. "Sept" is accepted beside the table names; its
// index 8 becomes month 9.
int MonthOf(std::string_view word) {
  int month = FindName(word, detail::kMonthNames);
  if (month < 0) month = FindName(word, detail::kMonthAbbreviations);
  if (month < 0 && EqualsNoCase(word, "Sept")) month = 8;
  return month < 0 ? -1 : month + 1;
}

int WeekdayOf(std::string_view word) {
  const int day = FindName(word, detail::kDayNames);
  return day >= 0 ? day : FindName(word, detail::kDayAbbreviations);
}

// A date item: a number (with its digit count) or a month name (month > 0).
struct DateItem {
  int value = 0;
  int digits = 0;
  int month = 0;
};

// What Reader found, not yet interpreted. The date items keep the order of the text, since
// ResolveDate works out year, month and day from their positions. An hour of -1 means that no time
// has been seen, and Reader also uses it to decide what a '-' means.
struct Reading {
  std::vector<DateItem> date;
  int hour = -1, minute = 0, second = 0;
  std::int64_t fraction = 0;
  int timeMark = 0;  // 1 AM, 2 PM
  int weekday = -1;
  bool zoned = false;
  int offsetMinutes = 0;  // of the text's zone from UTC
};

// Walks the pieces once, with i_ as the position and no going back. Each branch has to move i_
// forward or return false, or Read would loop forever.
class Reader {
 public:
  explicit Reader(std::vector<Piece> pieces) : p_(std::move(pieces)) {}

  // The result says only that every piece had a place; whether the items form a date is left to
  // ResolveDate.
  bool Read(Reading& r) {
    while (i_ < p_.size()) {
      const Piece& piece = p_[i_];
      if (piece.kind == Piece::Number) {
        // What follows a number decides its role: a colon makes it the start of a time, AM or PM
        // makes it an hour, and otherwise it is a date item.
        if (Next(1, ":")) {
          if (r.hour >= 0 || !ReadTime(r)) return false;
        } else if (IsMarkAt(i_ + 1)) {
          if (r.hour >= 0 || piece.value > 23) return false;  // "3 PM"
          r.hour = piece.value;
          // The mark itself stays in place for ReadWord, which needs the hour to be set already.
          ++i_;
        } else {
          if (r.date.size() >= 3) return false;
          r.date.push_back({piece.value, static_cast<int>(piece.text.size()), 0});
          ++i_;
          if (Next(0, "/") || Next(0, "-") || Next(0, ".") || Next(0, ",")) {
            // Once the time is known, a comma is the one separator accepted after a date number:
            // "15:07 Mar 5, 2021" is read, "15:07 3/5/2021" is refused.
            if (r.hour >= 0 && !Next(0, ",")) return false;
            ++i_;
          }
        }
      } else if (piece.kind == Piece::Word) {
        if (!ReadWord(r)) return false;
      } else if (piece.text == "," || piece.text == "-" || piece.text == "/") {
        // Before the time a '-' merely separates date parts; after it, the '-' starts a zone
        // offset, as in "15:07-05:00".
        if (piece.text != "," && r.hour >= 0) {
          if (!ReadOffset(r)) return false;
        } else {
          ++i_;
        }
      } else if (piece.text == "+" && r.hour >= 0) {
        if (!ReadOffset(r)) return false;
      } else {
        return false;
      }
    }
    return true;
  }

 private:
  bool Next(std::size_t ahead, std::string_view symbol) const {
    const std::size_t at = i_ + ahead;
    return at < p_.size() && p_[at].kind == Piece::Symbol && p_[at].text == symbol;
  }
  bool IsMarkAt(std::size_t at) const {
    return at < p_.size() && p_[at].kind == Piece::Word &&
           (EqualsNoCase(p_[at].text, "AM") || EqualsNoCase(p_[at].text, "PM"));
  }
  bool NumberAt(std::size_t at) const { return at < p_.size() && p_[at].kind == Piece::Number; }

  // h:mm[:ss[.fffffff]]
  bool ReadTime(Reading& r) {
    // The caller has checked the colon at i_ + 1, so the minutes must be at i_ + 2. One digit is
    // enough for each part, as in "3:7:9".
    if (p_[i_].text.size() > 2 || !NumberAt(i_ + 2) || p_[i_ + 2].text.size() > 2) return false;
    r.hour = p_[i_].value;
    r.minute = p_[i_ + 2].value;
    i_ += 3;
    if (Next(0, ":")) {
      if (!NumberAt(i_ + 1) || p_[i_ + 1].text.size() > 2) return false;
      r.second = p_[i_ + 1].value;
      i_ += 2;
      if (Next(0, ".")) {
        if (!NumberAt(i_ + 1) || p_[i_ + 1].text.size() > 7) return false;
        std::int64_t value = 0;
        for (char c : p_[i_ + 1].text) value = value * 10 + (c - '0');
        // Pads to seven places to get ticks: ".123" becomes 1230000.
        for (std::size_t k = p_[i_ + 1].text.size(); k < 7; ++k) value *= 10;
        r.fraction = value;
        i_ += 2;
      }
    }
    return r.hour <= 23 && r.minute <= 59 && r.second <= 59;
  }

  // +hh:mm, +hhmm or +hh after the time.
  bool ReadOffset(Reading& r) {
    const int sign = p_[i_].text == "-" ? -1 : 1;
    // An offset may follow a zone word, as in "GMT+07:00", and then replaces its zero. After a
    // plain offset a second one is refused.
    if (r.zoned && !utcWord_) return false;
    if (!NumberAt(i_ + 1)) return false;
    const std::string_view digits = p_[i_ + 1].text;
    int hours = 0, minutes = 0;
    // From here on the number just read is at i_ - 1, and i_ points at a possible colon.
    i_ += 2;
    if (digits.size() <= 2) {
      hours = p_[i_ - 1].value;
      if (Next(0, ":")) {
        if (!NumberAt(i_ + 1) || p_[i_ + 1].text.size() != 2) return false;
        minutes = p_[i_ + 1].value;
        i_ += 2;
      }
    } else if (digits.size() == 4) {
      // "0730" has the value 730, which splits into 7 hours and 30 minutes.
      hours = p_[i_ - 1].value / 100;
      minutes = p_[i_ - 1].value % 100;
    } else {
      return false;
    }
    if (hours > 14 || minutes > 59) return false;
    r.zoned = true;
    // The sign covers the whole sum, so "-05:30" is -330 minutes and not -270.
    r.offsetMinutes = sign * (hours * 60 + minutes);
    return true;
  }

  // Steps past the word first, so the Next(0, ...) tests below look at the piece after it. An
  // unknown word makes the whole text fail.
  bool ReadWord(Reading& r) {
    const std::string_view word = p_[i_].text;
    ++i_;
    if (EqualsNoCase(word, "AM") || EqualsNoCase(word, "PM")) {
      if (r.hour < 0 || r.timeMark != 0) return false;
      r.timeMark = EqualsNoCase(word, "AM") ? 1 : 2;
      return true;
    }
    // The T is accepted between a date and a time, so at least one date item must come before it
    // and no hour.
    if (EqualsNoCase(word, "T")) return r.hour < 0 && !r.date.empty();
    if (EqualsNoCase(word, "Z") || EqualsNoCase(word, "GMT") || EqualsNoCase(word, "UTC")) {
      if (r.zoned) return false;
      r.zoned = true;
      utcWord_ = true;
      r.offsetMinutes = 0;
      return true;
    }
    if (const int month = MonthOf(word); month > 0) {
      if (r.date.size() >= 3) return false;
      r.date.push_back({0, 0, month});
      // Takes the point of "Mar. 5" or the separator in "5-Mar-2021".
      if (Next(0, ".") || Next(0, "-") || Next(0, "/")) ++i_;
      return true;
    }
    if (const int weekday = WeekdayOf(word); weekday >= 0) {
      if (r.weekday >= 0) return false;
      r.weekday = weekday;
      if (Next(0, ".")) ++i_;
      return true;
    }
    return false;
  }

  std::vector<Piece> p_;
  std::size_t i_ = 0;
  // True when the zone came from a word and not from a numeric offset; ReadOffset needs the
  // difference.
  bool utcWord_ = false;
};

// "21" gives 2021 and "95" gives 1995. A number of three digits, or of more than four, gives -1,
// which ResolveDate turns into a failure.
int YearOf(const DateItem& item) {
  if (item.digits <= 2) return item.value <= 29 ? 2000 + item.value : 1900 + item.value;
  return item.digits == 4 ? item.value : -1;
}

// Year, month and day from the date items, in en-US order.
bool ResolveDate(const std::vector<DateItem>& d, int& year, int& month, int& day) {
  const auto number = [](const DateItem& item) { return item.month == 0; };
  if (d.size() == 3) {
    if (number(d[0]) && number(d[1]) && number(d[2])) {
      // The digit count of the first number picks the order: "2021-03-05" starts with the year,
      // "3/5/2021" with the month. Month and day ranges are not checked here but in
      // DateTime::FromParts.
      if (d[0].digits == 4) {  // yyyy-MM-dd
        year = d[0].value, month = d[1].value, day = d[2].value;
      } else {  // M/d/yyyy
        month = d[0].value, day = d[1].value, year = YearOf(d[2]);
      }
    } else if (!number(d[0]) && number(d[1]) && number(d[2])) {  // MMM d yyyy
      month = d[0].month, day = d[1].value, year = YearOf(d[2]);
      if (d[1].digits > 2) return false;
    } else if (number(d[0]) && !number(d[1]) && number(d[2])) {
      if (d[0].digits == 4) {  // yyyy MMM d
        year = d[0].value, month = d[1].month, day = d[2].value;
      } else {  // d MMM yyyy
        day = d[0].value, month = d[1].month, year = YearOf(d[2]);
      }
    } else {
      return false;
    }
  } else if (d.size() == 2) {  // MMM yyyy, yyyy MMM: the first of the month
    // The year needs four digits here, so "Mar 5" is refused and not taken for a month and a short
    // year.
    if (!number(d[0]) && number(d[1]) && d[1].digits == 4) {
      month = d[0].month, year = d[1].value, day = 1;
    } else if (number(d[0]) && d[0].digits == 4 && !number(d[1])) {
      year = d[0].value, month = d[1].month, day = 1;
    } else {
      return false;
    }
  } else {
    return false;
  }
  // Catches both the -1 from YearOf and a written year of 0000.
  return year > 0;
}

}  // namespace

std::optional<DateTime> ParseDateTime(std::string_view text, int localUtcOffsetMinutes) {
  // Refusing long input before Split also limits the number of pieces to 256.
  if (text.size() > 256) return std::nullopt;
  Reading r;
  Reader reader(Split(text));
  if (!reader.Read(r)) return std::nullopt;
  int year = 0, month = 0, day = 0;
  if (!ResolveDate(r.date, year, month, day)) return std::nullopt;
  int hour = r.hour < 0 ? 0 : r.hour;
  // With a mark the hour must fit a 12-hour clock, so "15:07 PM" is refused, unlike in
  // ParseDateTimeExact.
  if (r.timeMark != 0) {
    if (hour > 12) return std::nullopt;
    if (r.timeMark == 1 && hour == 12) hour = 0;
    if (r.timeMark == 2 && hour < 12) hour += 12;
  }
  auto result = DateTime::FromParts(year, month, day, hour, r.minute, r.second);
  if (!result) return std::nullopt;
  // Compared before the zone shift, because the day name belongs to the date as written and the
  // shift can move it to another day.
  if (r.weekday >= 0 && static_cast<int>(result->DayOfWeek()) != r.weekday) return std::nullopt;
  DateTime value = result->AddTicks(r.fraction);
  // Removes the text's offset and adds the local one: 15:07:09+07:00 with a local offset of 120
  // minutes shifts by 120 - 420 = -300, giving 10:07:09.
  if (r.zoned) value = value.AddMinutes(static_cast<double>(localUtcOffsetMinutes - r.offsetMinutes));
  return value;
}

}  // namespace eng::text
