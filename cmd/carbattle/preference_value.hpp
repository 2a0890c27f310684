#pragma once
// How a "--pref KEY=VALUE" is stored: as the kind the game reads the key
// with (the preference key table, PrefsKeys::Table). A key the game does not
// read is refused, and so is a value of another kind (a word for a number, a
// fraction for an integer) or a number beyond its kind's range. Text keys take
// any value, digits included, and keep it as text.
#include <string>
#include <string_view>
#include <variant>

struct PreferenceValue {
  std::variant<int, float, std::string> value;
  std::string error;  // not empty: refused, saying why (the key and the kind it takes)
};

PreferenceValue ReadPreferenceValue(std::string_view key, std::string_view text);
