#include "cmd/carbattle/preference_value.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "common/prefs_keys.hpp"

namespace {

// Stored preferences the game reads as text although they hold numbers.
bool KeptAsText(std::string_view key) {
  for (std::string_view textKey :
       {PrefsKeys::userlogintype, PrefsKeys::activeCar, PrefsKeys::usergoogleid, PrefsKeys::AssetsVerion})
    if (key == textKey) return true;
  return false;
}

// The number the whole text spells: absent when the text is something else,
// `fits` false when it is a number beyond the type's range.
template <class T>
struct Whole {
  bool spelled = false;
  bool fits = false;
  T value{};
};
template <class T>
Whole<T> ParseWhole(std::string_view text) {
  Whole<T> out;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out.value);
  out.spelled = end == text.data() + text.size() && error != std::errc::invalid_argument;
  out.fits = out.spelled && error == std::errc{};
  return out;
}

}  // namespace

PreferenceValue ReadPreferenceValue(std::string_view key, std::string_view text) {
  if (KeptAsText(key) || text.empty()) return {std::string(text), {}};
  const std::string shown = "--pref " + std::string(key) + "=" + std::string(text);
  if (const auto whole = ParseWhole<long long>(text); whole.spelled) {
    if (whole.fits && whole.value >= std::numeric_limits<int>::min() && whole.value <= std::numeric_limits<int>::max())
      return {static_cast<int>(whole.value), {}};
    return {0, shown + ": the integer does not fit a 32-bit integer; refused"};
  }
  if (const auto number = ParseWhole<double>(text); number.spelled) {
    if (number.fits && !std::isfinite(number.value)) return {std::string(text), {}};  // "inf", "nan": words
    if (number.fits && std::abs(number.value) <= std::numeric_limits<float>::max())
      return {static_cast<float>(number.value), {}};
    return {0, shown + ": the number does not fit a float; refused"};
  }
  return {std::string(text), {}};
}
