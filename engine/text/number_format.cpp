/*
 * Writes integers and floating values as text under a standard or custom format string. The public
 * formatters pack the value into an Input; FormatInput answers NaN and infinity itself, then tries
 * StandardText, whose empty result means the string must be read as a custom pattern by
 * CustomText. Apart from the integer D and X formats, the value is reduced to decimal digits and
 * rounded there before characters are written. FormatAsDecimal stands outside this path because it
 * rounds halves to even, but it shares the digit rounding and FixedText.
 */
#include "engine/text/number_format.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/text/detail/decimal_digits.hpp"

namespace eng::text {

using detail::DecimalDigits;

namespace {

enum class Kind { Integer, Single, Double };

// The kind decides which fields count: negative, magnitude and byteWidth serve integers only,
// while a floating value carries its sign inside floating.
struct Input {
  Kind kind = Kind::Integer;
  bool negative = false;
  std::uint64_t magnitude = 0;  // integers
  double floating = 0;          // floats and doubles
  int byteWidth = 8;
};

constexpr int kSinglePrecision = 7;
constexpr int kDoublePrecision = 15;

int BasePrecision(Kind kind) { return kind == Kind::Single ? kSinglePrecision : kDoublePrecision; }

// The precision is ignored for integers, which keep all their digits; that is why callers may pass
// 0 for them.
DecimalDigits Digits(const Input& in, int floatingPrecision) {
  if (in.kind == Kind::Integer) return detail::FromInteger(in.magnitude, in.negative);
  return detail::FromFloating(in.floating, floatingPrecision);
}

// Reading outside the stored digits gives '0', which restores stripped trailing zeros and the
// zeros after the point. For 0.05, digits "5" with scale -1, indexes -1 and 0 give "05".
char DigitAt(const DecimalDigits& n, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < n.digits.size() ? n.digits[static_cast<std::size_t>(index)]
                                                                         : '0';
}

void AppendExponent(std::string& out, int exponent, char expChar, int minDigits, bool positiveSign) {
  out += expChar;
  if (exponent < 0) {
    out += '-';
  } else if (positiveSign) {
    out += '+';
  }
  // Widening before the negation keeps the smallest int from overflowing.
  std::string digits = std::to_string(exponent < 0 ? -static_cast<long long>(exponent) : exponent);
  if (static_cast<int>(digits.size()) < minDigits) out.append(static_cast<std::size_t>(minDigits) - digits.size(), '0');
  out += digits;
}

// Integer part (with optional groups of three) and `decimals` fraction digits.
std::string FixedText(const DecimalDigits& n, int decimals, bool groups) {
  std::string out;
  if (n.negative) out += '-';
  // At least one integer digit is written, so 0.5 starts with "0".
  const int intDigits = std::max(n.scale, 1);
  for (int i = 0; i < intDigits; ++i) {
    out += n.scale > 0 ? DigitAt(n, i) : '0';
    // Counts the integer digits still to come: in 1234567 commas follow the 1, with six left, and
    // the 4, with three left.
    const int left = intDigits - i - 1;
    if (groups && left > 0 && left % 3 == 0) out += ',';
  }
  if (decimals > 0) {
    out += '.';
    for (int i = 0; i < decimals; ++i) out += DigitAt(n, n.scale + i);
  }
  return out;
}

std::string GeneralText(const DecimalDigits& n, int precision, char expChar) {
  if (n.IsZero()) return "0";
  std::string out;
  if (n.negative) out += '-';
  int digPos = n.scale;
  bool scientific = false;
  // Plain notation covers scales from -3 up to the precision. 0.0001 has scale -3 and stays plain;
  // 0.00001 has scale -4 and becomes "1E-05".
  if (digPos > precision || digPos < -3) {
    digPos = 1;
    scientific = true;
  }
  std::size_t next = 0;
  if (digPos > 0) {
    for (int i = 0; i < digPos; ++i) out += next < n.digits.size() ? n.digits[next++] : '0';
  } else {
    out += '0';
  }
  if (next < n.digits.size() || digPos < 0) {
    out += '.';
    for (; digPos < 0; ++digPos) out += '0';
    out.append(n.digits, next);
  }
  if (scientific) AppendExponent(out, n.scale - 1, expChar, 2, true);
  return out;
}

std::string ScientificText(const DecimalDigits& n, int decimals, char expChar) {
  std::string out;
  if (n.negative) out += '-';
  out += DigitAt(n, 0);
  if (decimals > 0) {
    out += '.';
    for (int i = 1; i <= decimals; ++i) out += DigitAt(n, i);
  }
  // Zero is stored with scale 0, so the usual scale - 1 would show an exponent of -1.
  AppendExponent(out, n.IsZero() ? 0 : n.scale - 1, expChar, 3, true);
  return out;
}

std::string HexText(const Input& in, int minDigits, bool upper) {
  std::uint64_t bits = in.magnitude;
  if (in.negative) bits = ~bits + 1;  // two's complement
  // Cuts the value to its type's width: -1 in one byte gives "FF". Eight bytes skip the mask
  // because a shift by 64 bits is undefined.
  if (in.byteWidth < 8) bits &= (std::uint64_t{1} << (in.byteWidth * 8)) - 1;
  char buffer[24];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, bits, 16).ptr;
  std::string out(buffer, end);
  if (upper)
    std::transform(out.begin(), out.end(), out.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
  if (static_cast<int>(out.size()) < minDigits) out.insert(0, static_cast<std::size_t>(minDigits) - out.size(), '0');
  return out;
}

std::string RoundTripText(const Input& in) {
  if (in.kind == Kind::Integer) return GeneralText(Digits(in, 0), 20, 'E');
  const bool single = in.kind == Kind::Single;
  std::string shortText = GeneralText(Digits(in, single ? 7 : 15), single ? 7 : 15, 'E');
  double back = 0;
  std::from_chars(shortText.data(), shortText.data() + shortText.size(), back);
  // The short text is kept only if it reads back as the same value. The double sum 0.1 + 0.2
  // shortens to "0.3", which is a different double, so 17 digits are used and give
  // "0.30000000000000004".
  const bool same = single ? static_cast<float>(back) == static_cast<float>(in.floating) : back == in.floating;
  if (same) return shortText;
  return GeneralText(Digits(in, single ? 9 : 17), single ? 9 : 17, 'E');
}

// Standard format: a letter and up to two precision digits.
std::optional<std::string> StandardText(const Input& in, std::string_view format) {
  if (format.empty()) {
    if (in.kind == Kind::Integer) return GeneralText(Digits(in, 0), 20, 'E');
    return GeneralText(Digits(in, BasePrecision(in.kind)), BasePrecision(in.kind), 'E');
  }
  if (format.size() > 3 || !std::isalpha(static_cast<unsigned char>(format[0]))) return std::nullopt;
  // -1 means that no precision was given, which differs from an explicit 0: "F" shows two
  // decimals, "F0" none.
  int precision = -1;
  if (format.size() > 1) {
    precision = 0;
    for (char c : format.substr(1)) {
      if (c < '0' || c > '9') return std::nullopt;
      precision = precision * 10 + (c - '0');
    }
  }
  const char letter = format[0];
  const int base = BasePrecision(in.kind);
  switch (letter) {
    case 'G':
    case 'g': {
      // Here an explicit 0 counts as no precision, unlike in the other formats.
      const int p = precision > 0 ? precision : (in.kind == Kind::Integer ? 20 : base);
      // Asking for more digits than the base precision brings in two extra ones, so "G9" on a
      // float works from nine digits instead of seven.
      DecimalDigits n = Digits(in, std::max(base, p > base ? base + 2 : base));
      detail::RoundDigits(n, p);
      return GeneralText(n, p, letter == 'g' ? 'e' : 'E');
    }
    case 'F':
    case 'f':
    case 'N':
    case 'n': {
      const int decimals = precision >= 0 ? precision : 2;
      DecimalDigits n = Digits(in, base);
      // The first fraction digit sits at index scale, so scale + decimals digits are kept:
      // 1234.567 with two decimals keeps six and gives 1234.57.
      detail::RoundDigits(n, n.scale + decimals);
      return FixedText(n, decimals, letter == 'N' || letter == 'n');
    }
    case 'E':
    case 'e': {
      const int decimals = precision >= 0 ? precision : 6;
      // Scientific text needs one digit more than its decimals, so the wider precision already
      // starts when decimals equals base.
      DecimalDigits n = Digits(in, decimals >= base ? base + 2 : base);
      detail::RoundDigits(n, decimals + 1);
      return ScientificText(n, decimals, letter);
    }
    case 'P':
    case 'p': {
      const int decimals = precision >= 0 ? precision : 2;
      DecimalDigits n = Digits(in, base);
      // Multiplies by 100 by moving the point, with no floating-point error: 0.1234 goes from
      // scale 0 to 2 and reads 12.34.
      if (!n.IsZero()) n.scale += 2;
      detail::RoundDigits(n, n.scale + decimals);
      return FixedText(n, decimals, true) + " %";
    }
    case 'D':
    case 'd': {
      if (in.kind != Kind::Integer) break;
      std::string digits = std::to_string(in.magnitude);
      // The precision counts digits without the sign, so -5 with "D2" gives "-05".
      if (static_cast<int>(digits.size()) < precision)
        digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
      return in.negative ? "-" + digits : digits;
    }
    case 'X':
    case 'x':
      if (in.kind != Kind::Integer) break;
      return HexText(in, precision, letter == 'X');
    case 'R':
    case 'r': return RoundTripText(in);
    default: break;
  }
  // Reached by unknown letters and by D or X on a floating value. The empty format returns at the
  // top of the function, so this recursion goes one level deep.
  return StandardText(in, {});
}

// ---- custom formats ----

// Start of section `wanted` (0, 1 or 2); an absent or empty section is the first.
std::size_t FindSection(std::string_view format, int wanted) {
  if (wanted == 0) return 0;
  int section = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    // Quoted and escaped characters are skipped so that a semicolon in literal text does not end a
    // section.
    if (c == '\'' || c == '"') {
      while (++i < format.size() && format[i] != c) {
      }
    } else if (c == '\\') {
      ++i;
    } else if (c == ';') {
      if (++section == wanted) {
        // Returning 0 also tells CustomText that the number has no section of its own, and so that
        // a negative one still needs its minus sign.
        return i + 1 < format.size() && format[i + 1] != ';' ? i + 1 : 0;
      }
    }
  }
  return 0;
}

bool StartsExponent(std::string_view f, std::size_t next) {
  if (next < f.size() && f[next] == '0') return true;
  return next + 1 < f.size() && (f[next] == '+' || f[next] == '-') && f[next + 1] == '0';
}

// Works in two passes: the first counts placeholders and settles scaling and rounding, the second
// writes the section using those counts. Both must skip literals and exponents in the same way, or
// the counts stop matching the placeholders met while writing.
std::string CustomText(const Input& in, std::string_view format) {
  DecimalDigits number = Digits(in, BasePrecision(in.kind));
  std::size_t section = FindSection(format, number.IsZero() ? 2 : number.negative ? 1 : 0);

  int digitCount = 0, decimalPos = -1, firstDigit = 0x7FFFFFFF, lastDigit = 0, scaleAdjust = 0;
  bool scientific = false, thousandSeps = false;
  // Runs a second time only when rounding produced zero and a separate zero section exists. With
  // "0.0;(0.0);zero", 0.04 rounds to zero and prints "zero". The number is zero by then, so it is
  // not scaled again and the loop ends.
  for (;;) {
    digitCount = 0;
    decimalPos = -1;
    firstDigit = 0x7FFFFFFF;
    lastDigit = 0;
    scaleAdjust = 0;
    scientific = false;
    thousandSeps = false;
    int thousandPos = -1, thousandCount = 0;
    for (std::size_t i = section; i < format.size() && format[i] != ';'; ++i) {
      const char c = format[i];
      switch (c) {
        case '#': ++digitCount; break;
        case '0':
          // firstDigit is the count of placeholders before the first '0', and lastDigit the count
          // up to and including the last '0'.
          if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
          lastDigit = ++digitCount;
          break;
        case '.':
          if (decimalPos < 0) decimalPos = digitCount;
          break;
        case ',':
          if (digitCount > 0 && decimalPos < 0) {
            if (thousandPos >= 0) {
              // Adjacent commas add up as one run. If a placeholder came in between, the earlier
              // comma was a group separator and a new run starts.
              if (thousandPos == digitCount) {
                ++thousandCount;
                break;
              }
              thousandSeps = true;
            }
            thousandPos = digitCount;
            thousandCount = 1;
          }
          break;
        case '%': scaleAdjust += 2; break;
        case '\'':
        case '"':
          while (++i < format.size() && format[i] != c) {
          }
          break;
        case '\\': ++i; break;
        case 'E':
        case 'e':
          if (StartsExponent(format, i + 1)) {
            // Steps over the exponent's sign and zeros so that they are not counted as digit
            // placeholders.
            if (format[i + 1] != '0') ++i;
            while (i + 1 < format.size() && format[i + 1] == '0') ++i;
            scientific = true;
          }
          break;
        default: break;
      }
    }
    if (decimalPos < 0) decimalPos = digitCount;
    if (thousandPos >= 0) {
      // Commas directly before the decimal point each divide by 1000: "0,," lowers the scale by 6,
      // so 12345678 prints "12". A final run elsewhere turns grouping on.
      if (thousandPos == decimalPos) {
        scaleAdjust -= thousandCount * 3;
      } else {
        thousandSeps = true;
      }
    }
    if (!number.IsZero()) {
      number.scale += scaleAdjust;
      // Scientific patterns keep one digit per placeholder. Others keep the integer digits plus
      // the fraction placeholders: 1.256 with "0.00" keeps 1 + 3 - 1 = 3 digits and becomes 1.26.
      detail::RoundDigits(number, scientific ? digitCount : number.scale + digitCount - decimalPos);
      if (number.IsZero()) {
        const std::size_t zeroSection = FindSection(format, 2);
        if (zeroSection != section) {
          section = zeroSection;
          continue;
        }
      }
    }
    break;
  }

  // Turns both counts into positions relative to the point, on the same scale as digPos, where 1
  // is the units digit and 0 the first decimal. In "#0.0#" firstDigit becomes 1 and lastDigit -1,
  // so only the middle two places are forced to show zeros.
  firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
  lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
  int digPos = 0, adjust = 0;
  if (scientific) {
    digPos = decimalPos;
  } else {
    digPos = std::max(number.scale, decimalPos);
    // Positive when the number has more integer digits than the pattern has placeholders, negative
    // when leading places must be filled or left out.
    adjust = number.scale - decimalPos;
  }

  std::string out;
  // A separate negative section writes its own marks: -5 with "0;(0)" gives "(5)". A number
  // rounded to zero has already lost its sign.
  if (number.negative && section == 0) out += '-';
  std::size_t dig = 0;
  const auto moreDigits = [&] { return dig < number.digits.size(); };
  const auto appendGroup = [&] {
    // Runs before digPos is lowered, so digPos - 1 is the number of integer digits still to come.
    if (thousandSeps && digPos > 1 && (digPos - 1) % 3 == 0) out += ',';
  };
  bool decimalWritten = false;
  for (std::size_t i = section; i < format.size() && format[i] != ';'; ++i) {
    const char c = format[i];
    // Surplus integer digits all go out at the first placeholder: 12345 with "00-00" gives
    // "123-45". The point is included for patterns such as ".00", which have no integer
    // placeholder.
    if (adjust > 0 && (c == '#' || c == '0' || c == '.')) {
      while (adjust > 0) {  // integer digits beyond the placeholders
        out += moreDigits() ? number.digits[dig++] : '0';
        appendGroup();
        --digPos;
        --adjust;
      }
    }
    switch (c) {
      case '#':
      case '0': {
        char d = 0;
        if (adjust < 0) {
          ++adjust;
          d = digPos <= firstDigit ? '0' : 0;
        } else {
          d = moreDigits() ? number.digits[dig++] : digPos > lastDigit ? '0' : 0;
        }
        if (d != 0) {
          out += d;
          appendGroup();
        }
        --digPos;
        break;
      }
      case '.':
        if (digPos != 0 || decimalWritten) break;
        // The point appears only if a '0' placeholder follows it or digits remain, so 5 with
        // "#.##" prints "5".
        if (lastDigit < 0 || (decimalPos < digitCount && moreDigits())) {
          out += '.';
          decimalWritten = true;
        }
        break;
      case '%': out += '%'; break;
      case ',': break;
      case '\'':
      case '"':
        while (++i < format.size() && format[i] != c) out += format[i];
        break;
      case '\\':
        if (i + 1 < format.size()) out += format[++i];
        break;
      case 'E':
      case 'e': {
        if (scientific && StartsExponent(format, i + 1)) {
          bool positiveSign = false;
          if (format[i + 1] == '+') positiveSign = true;
          if (format[i + 1] != '0') ++i;
          int zeros = 0;
          while (i + 1 < format.size() && format[i + 1] == '0') {
            ++zeros;
            ++i;
          }
          // The exponent allows for the digits placed before the point: 1234 with "0.0E+0" has
          // scale 4 and one such digit, giving "1.2E+3".
          AppendExponent(out, number.IsZero() ? 0 : number.scale - decimalPos, c, std::min(zeros, 10), positiveSign);
          // Later exponent marks in the section are then written as literal text.
          scientific = false;
        } else {
          out += c;
          if (i + 1 < format.size() && (format[i + 1] == '+' || format[i + 1] == '-')) out += format[++i];
          while (i + 1 < format.size() && format[i + 1] == '0') out += format[++i];
        }
        break;
      }
      default: out += c; break;
    }
  }
  return out;
}

std::string FormatInput(const Input& in, std::string_view format) {
  // Must come before any digit work, because FromFloating returns zero for values that are not
  // finite.
  if (in.kind != Kind::Integer && !std::isfinite(in.floating)) {
    if (std::isnan(in.floating)) return "NaN";
    return in.floating < 0 ? "-Infinity" : "Infinity";
  }
  if (auto text = StandardText(in, format)) return *text;
  return CustomText(in, format);
}

}  // namespace

std::string FormatInteger(std::int64_t value, std::string_view format, int byteWidth) {
  Input in;
  in.negative = value < 0;
  // Negating in unsigned arithmetic gives the right magnitude even for the smallest 64-bit value,
  // which has no positive signed counterpart.
  in.magnitude = in.negative ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
  in.byteWidth = std::clamp(byteWidth, 1, 8);
  return FormatInput(in, format);
}

std::string FormatUnsigned(std::uint64_t value, std::string_view format) {
  Input in;
  in.magnitude = value;
  return FormatInput(in, format);
}

std::string FormatFloat(float value, std::string_view format) {
  Input in;
  in.kind = Kind::Single;
  // Widening to double is exact, and Kind::Single still limits the output to the float's own
  // precision.
  in.floating = value;
  return FormatInput(in, format);
}

std::string FormatDouble(double value, std::string_view format) {
  Input in;
  in.kind = Kind::Double;
  in.floating = value;
  return FormatInput(in, format);
}

std::string FormatAsDecimal(float value, int decimals) {
  if (!std::isfinite(value)) return "0";
  // The float as a decimal: 7 significant digits, correctly rounded, trailing
  // zeros dropped.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.6e", static_cast<double>(std::fabs(value)));
  DecimalDigits n;
  n.negative = std::signbit(value);
  const char* p = buffer;
  for (; *p != 'e' && *p != '\0'; ++p) {
    if (*p >= '0' && *p <= '9') n.digits.push_back(*p);
  }
  n.scale = (*p == 'e' ? std::atoi(p + 1) : 0) + 1;
  detail::RoundDigits(n, static_cast<int>(n.digits.size()));  // strips zeros
  // Rounded to at most `decimals` places, halves to even; the decimal keeps
  // that many places even when they end in zeros (1.2996 -> "1.300").
  const int places = std::clamp(static_cast<int>(n.digits.size()) - n.scale, 0, std::max(decimals, 0));
  const int keep = n.scale + places;
  if (keep < 0) {
    n.digits.clear();
  } else if (static_cast<std::size_t>(keep) < n.digits.size()) {
    const std::string_view rest = std::string_view(n.digits).substr(static_cast<std::size_t>(keep));
    const bool above = rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string_view::npos);
    const bool tie = rest[0] == '5' && !above;
    // Halves go to the even neighbour: with no decimals 2.5 gives "2" and 3.5 gives "4". With
    // nothing kept the last digit counts as even, so 0.5 gives "0".
    const bool lastOdd = keep > 0 && (n.digits[static_cast<std::size_t>(keep) - 1] - '0') % 2 == 1;
    const bool up = above || (tie && lastOdd);
    n.digits.resize(static_cast<std::size_t>(keep));
    if (up) n.digits += '5';  // makes RoundDigits carry into the last kept digit
  }
  detail::RoundDigits(n, std::max(keep, 0));
  n.negative = false;  // prices: a rounded negative zero reads as zero
  if (std::signbit(value) && !n.IsZero()) n.negative = true;
  return FixedText(n, places, false);
}

}  // namespace eng::text
