/*
 * Checks a preference's text against the kind its key has in the PrefsKeys table and converts it
 * to that kind, or returns an error that quotes the refused setting. ParseOptions calls it to
 * reject a bad command line early, and SetPreference in the runner calls it again for the typed
 * value, so both follow the same rules.
 */
#include "cmd/carbattle/preference_value.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <utility>

#include "common/prefs_keys.hpp"

namespace {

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
  // "12abc" stops at the "a" and is not spelled; a number out of range is still consumed to its
  // end, so it is spelled but does not fit.
  out.spelled = !text.empty() && end == text.data() + text.size() && error != std::errc::invalid_argument;
  out.fits = out.spelled && error == std::errc{};
  return out;
}

// The 0 only fills the variant; callers must test error before they use value.
PreferenceValue Refused(std::string text) { return {0, std::move(text)}; }

}  // namespace

PreferenceValue ReadPreferenceValue(std::string_view key, std::string_view text) {
  const std::string shown = "--pref " + std::string(key) + "=" + std::string(text);
  const PrefKey* entry = PrefsKeys::Find(key);
  if (!entry) return Refused(shown + ": the game reads no preference \"" + std::string(key) + "\"; refused");
  const std::string expected =
      ": " + std::string(key) + " takes " + std::string(PrefsKeys::KindName(entry->kind)) + "; refused";
  switch (entry->kind) {
    case PrefKind::Text: return {std::string(text), {}};
    case PrefKind::Int: {
      // Parsed wider than int, so 3000000000 is reported as too large and not as a wrong kind;
      // "1.5" stops at the point and is a wrong kind.
      const auto whole = ParseWhole<long long>(text);
      if (!whole.spelled) return Refused(shown + expected);
      if (whole.fits && whole.value >= std::numeric_limits<int>::min() &&
          whole.value <= std::numeric_limits<int>::max())
        return {static_cast<int>(whole.value), {}};
      return Refused(shown + ": the integer does not fit a 32-bit integer" + expected);
    }
    case PrefKind::Float: {
      // "inf" and "nan" spell numbers to the parser, but no setting holds them.
      const auto number = ParseWhole<double>(text);
      if (!number.spelled || (number.fits && !std::isfinite(number.value))) return Refused(shown + expected);
      // 1e39 is a finite double but beyond float, where the cast would be undefined.
      if (number.fits && std::abs(number.value) <= std::numeric_limits<float>::max())
        return {static_cast<float>(number.value), {}};
      return Refused(shown + ": the number does not fit a float" + expected);
    }
  }
  return Refused(shown + expected);
}
