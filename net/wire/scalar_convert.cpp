/*
 * Turns one wire value into one typed scalar, and scalars back into wire or text form. Integer and
 * float targets share one template each, while flags and text switch on the value's type
 * themselves; a pairing with no meaning ends in Fail, which throws DecodeError. Text bound for a
 * number or flag is trimmed first and must then match as a whole, with nothing left over. A target
 * is written only once its checks have passed, so a failed conversion leaves the field as it was.
 * No state is kept between calls.
 */
#include "net/wire/scalar_convert.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

namespace OSNet::wire {
namespace {

using value_t = Dictionary::value_t;

// Compares against the six ASCII white-space characters directly, so the result does not depend on
// the locale and a negative char needs no cast.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The result is a view into the caller's characters, so that string must outlive it. Text made
// only of white space becomes empty, which the callers then reject.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The message quotes text, prints a number by its digits and names any other type: null into an
// int reads "null can't convert to int". Since it never returns, callers need no code after it.
[[noreturn]] void Fail(const Dictionary& value, std::string_view target) {
  std::string shown =
      value.is_string() ? "\"" + value.get_ref<const std::string&>() + "\"" : std::string(value.type_name());
  if (value.is_number()) shown = value.dump();
  throw DecodeError(shown + " can't convert to " + std::string(target));
}

// The fraction lies in [0, 1) for negative input too, because floor goes downwards. For -2.5, low
// is -3 and the fraction 0.5; -3 is odd, so the result is -2.
double RoundHalfToEven(double x) {
  double low = std::floor(x);
  double fraction = x - low;
  if (fraction > 0.5) return low + 1.0;
  if (fraction < 0.5) return low;
  return std::fmod(low, 2.0) == 0.0 ? low : low + 1.0;
}

// Guards the cast that follows, since casting a double outside the integer's range is undefined.
// For an 8-bit signed target the bounds are -128 and 128: 127.4 has become 127 and fits, 127.5 has
// become 128 and does not. The upper bound is exclusive because the largest 64-bit values have no
// exact double.
template <class T>
bool FitsAfterRounding(double rounded) {
  // Exact bounds as doubles: the minimum is 0 or a power of two, and the
  // exclusive upper bound is 2^digits.
  const double lower = static_cast<double>(std::numeric_limits<T>::min());
  const double upper = std::ldexp(1.0, std::numeric_limits<T>::digits);
  return rounded >= lower && rounded < upper;
}

// "[+-]digits" with surrounding white space; nullopt-like failure via bool.
template <class T>
bool ParseInteger(std::string_view text, T& out) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return false;
  std::uint64_t magnitude = 0;
  // An unsigned from_chars accepts no sign, so a second one as in "+-5" fails here. So do inner
  // spaces, a fraction such as "12.0" and a magnitude above 64 bits.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  if (!negative) {
    if (!std::in_range<T>(magnitude)) return false;
    out = static_cast<T>(magnitude);
    return true;
  }
  // "-0" is accepted for unsigned targets as well; other negative text fails for them below.
  if (magnitude == 0) {
    out = 0;
    return true;
  }
  if constexpr (std::is_unsigned_v<T>) {
    return false;
  } else {
    // 2^63 is the magnitude of the smallest 64-bit integer. Negating it as a signed value would
    // overflow, so that one case maps straight to the minimum. Narrower types are checked
    // afterwards: "-128" fits an 8-bit target, "-129" does not.
    constexpr std::uint64_t kMinMagnitude = std::uint64_t{1} << 63;
    if (magnitude > kMinMagnitude) return false;
    const std::int64_t value =
        magnitude == kMinMagnitude ? std::numeric_limits<std::int64_t>::min() : -static_cast<std::int64_t>(magnitude);
    if (!std::in_range<T>(value)) return false;
    out = static_cast<T>(value);
    return true;
  }
}

// Range checks use std::in_range, which compares by value across signedness: -1 into an unsigned
// field fails instead of wrapping to a huge number, and 300 into a byte fails instead of becoming
// 44.
template <class T>
void ToInteger(T& out, const Dictionary& value, std::string_view target) {
  switch (value.type()) {
    case value_t::boolean: out = value.get<bool>() ? 1 : 0; return;
    case value_t::number_integer: {
      const auto v = value.get<std::int64_t>();
      if (!std::in_range<T>(v)) Fail(value, target);
      out = static_cast<T>(v);
      return;
    }
    case value_t::number_unsigned: {
      const auto v = value.get<std::uint64_t>();
      if (!std::in_range<T>(v)) Fail(value, target);
      out = static_cast<T>(v);
      return;
    }
    case value_t::number_float: {
      const double v = value.get<double>();
      if (!std::isfinite(v)) Fail(value, target);
      // Rounding comes before the range test, so -0.5 into an unsigned field becomes zero and is
      // accepted.
      const double rounded = RoundHalfToEven(v);
      if (!FitsAfterRounding<T>(rounded)) Fail(value, target);
      out = static_cast<T>(rounded);
      return;
    }
    case value_t::string: {
      T parsed{};
      if (!ParseInteger(value.get_ref<const std::string&>(), parsed)) Fail(value, target);
      out = parsed;
      return;
    }
    default: Fail(value, target);
  }
}

bool ParseDouble(std::string_view text, double& out) {
  text = Trim(text);
  // from_chars understands a leading minus but not a plus, so the plus is removed by hand. The
  // check after it keeps "+-5" from passing as -5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (text.empty() || text.front() == '-' || text.front() == '+') return false;
  }
  if (text.empty()) return false;
  // This parse ignores the locale, so the decimal separator is always a point. It takes exponents
  // ("1e5") and also the words "inf" and "nan".
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out, std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    // Too large or too small for a double: the standard parse gives infinity or zero.
    out = text.front() == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    return end == text.data() + text.size();
  }
  return error == std::errc() && end == text.data() + text.size();
}

// Converting a finite double beyond the float range is undefined in C++, so 1e39 is mapped to
// infinity by hand. NaN and infinities pass through the cast, and for a double target only the
// cast remains.
template <class T>
T NarrowFloat(double v) {
  if constexpr (std::is_same_v<T, float>) {
    // Out of the single-precision range the standard cast gives infinity.
    if (std::isfinite(v) && std::fabs(v) > std::numeric_limits<float>::max()) {
      return v > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    }
  }
  return static_cast<T>(v);
}

// Unlike the integer version, numbers never fail here; they lose precision instead. 16777217 into
// a float becomes 16777216, the nearest value it can hold.
template <class T>
void ToFloating(T& out, const Dictionary& value, std::string_view target) {
  switch (value.type()) {
    case value_t::boolean: out = value.get<bool>() ? T(1) : T(0); return;
    case value_t::number_integer: out = static_cast<T>(value.get<std::int64_t>()); return;
    case value_t::number_unsigned: out = static_cast<T>(value.get<std::uint64_t>()); return;
    case value_t::number_float: out = NarrowFloat<T>(value.get<double>()); return;
    case value_t::string: {
      double parsed = 0;
      if (!ParseDouble(value.get_ref<const std::string&>(), parsed)) Fail(value, target);
      out = NarrowFloat<T>(parsed);
      return;
    }
    default: Fail(value, target);
  }
}

// Only the first argument is lowered, and only for ASCII letters, so the second must already be in
// lower case.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    if (x != b[i]) return false;
  }
  return true;
}

}  // namespace

// Any number other than zero gives true, including 0.1 and NaN. Text is stricter: " TRUE " passes
// after trimming, but "1" fails.
void ConvertInto(bool& out, const Dictionary& value) {
  switch (value.type()) {
    case value_t::boolean: out = value.get<bool>(); return;
    case value_t::number_integer: out = value.get<std::int64_t>() != 0; return;
    case value_t::number_unsigned: out = value.get<std::uint64_t>() != 0; return;
    case value_t::number_float: out = value.get<double>() != 0.0; return;
    case value_t::string: {
      std::string_view text = Trim(value.get_ref<const std::string&>());
      if (EqualsIgnoreCase(text, "true")) {
        out = true;
      } else if (EqualsIgnoreCase(text, "false")) {
        out = false;
      } else {
        Fail(value, "bool");
      }
      return;
    }
    default: Fail(value, "bool");
  }
}

// long and long long are distinct types even where their widths agree, so both need an overload.
// The name passed along serves only the error message; the range comes from the type of the field.
void ConvertInto(signed char& out, const Dictionary& value) { ToInteger(out, value, "int8"); }
void ConvertInto(unsigned char& out, const Dictionary& value) { ToInteger(out, value, "byte"); }
void ConvertInto(short& out, const Dictionary& value) { ToInteger(out, value, "int16"); }
void ConvertInto(unsigned short& out, const Dictionary& value) { ToInteger(out, value, "uint16"); }
void ConvertInto(int& out, const Dictionary& value) { ToInteger(out, value, "int"); }
void ConvertInto(unsigned& out, const Dictionary& value) { ToInteger(out, value, "uint"); }
void ConvertInto(long& out, const Dictionary& value) { ToInteger(out, value, "long"); }
void ConvertInto(unsigned long& out, const Dictionary& value) { ToInteger(out, value, "ulong"); }
void ConvertInto(long long& out, const Dictionary& value) { ToInteger(out, value, "long"); }
void ConvertInto(unsigned long long& out, const Dictionary& value) { ToInteger(out, value, "ulong"); }
void ConvertInto(float& out, const Dictionary& value) { ToFloating(out, value, "float"); }
void ConvertInto(double& out, const Dictionary& value) { ToFloating(out, value, "double"); }

void ConvertInto(rec::Text& out, const Dictionary& value) {
  switch (value.type()) {
    case value_t::null: out.reset(); return;
    case value_t::string: out = value.get<std::string>(); return;
    case value_t::boolean: out = value.get<bool>() ? "True" : "False"; return;
    case value_t::number_integer: out = std::to_string(value.get<std::int64_t>()); return;
    case value_t::number_unsigned: out = std::to_string(value.get<std::uint64_t>()); return;
    case value_t::number_float: out = DoubleText(value.get<double>()); return;
    default: Fail(value, "text");
  }
}

// Widening 0.1f directly would give 0.10000000149011612. Printing the float's shortest digits and
// reading them back as a double gives 0.1 instead. Non-finite values have no digits to print and
// are widened directly.
Dictionary EncodeScalar(float value) {
  if (!std::isfinite(value)) return static_cast<double>(value);
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  double widened = static_cast<double>(value);
  if (error == std::errc()) std::from_chars(buffer, end, widened);
  return widened;
}

std::string DoubleText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0.0) return std::signbit(value) ? "-0" : "0";

  // Shortest digits and decimal exponent, from the scientific form "d.ddde+XX".
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  if (error != std::errc()) return "0";
  std::string_view sci(buffer, static_cast<std::size_t>(end - buffer));
  std::string sign;
  if (sci.front() == '-') {
    sign = "-";
    sci.remove_prefix(1);
  }
  const std::size_t e = sci.find('e');
  std::string digits;
  // Dropping the point leaves only the significant digits, and the exponent says where it belongs:
  // 1234.5 prints as "1.2345e+03" and gives digits "12345" with exponent 3.
  for (char c : sci.substr(0, e)) {
    if (c != '.') digits += c;
  }
  int exponent = 0;
  // from_chars rejects a leading plus, so it is skipped; a minus is left for it to read.
  std::from_chars(sci.data() + e + 1 + (sci[e + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exponent);

  // One digit goes before the point and the exponent is padded to at least two digits: 1.5e-7
  // becomes "1.5E-07" and 1e20 becomes "1E+20".
  if (exponent >= 15 || exponent < -5) {
    std::string out = sign + digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
    if (magnitude.size() < 2) magnitude = "0" + magnitude;
    return out + "E" + (exponent < 0 ? "-" : "+") + magnitude;
  }
  // 0.00123 has digits "123" and exponent -3, so two zeros follow the point.
  if (exponent < 0) return sign + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  const auto integer_digits = static_cast<std::size_t>(exponent) + 1;
  // Digits that end before the units place are filled up with zeros: 1200 has digits "12" and four
  // integer places. Otherwise the point goes after the integer places, as in "1234.5".
  if (digits.size() <= integer_digits) return sign + digits + std::string(integer_digits - digits.size(), '0');
  return sign + digits.substr(0, integer_digits) + "." + digits.substr(integer_digits);
}

}  // namespace OSNet::wire
