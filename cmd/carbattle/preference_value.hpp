#pragma once
// How a "--pref KEY=VALUE" is stored: as the kind the game reads the key
// with. A value that is wholly an integer is stored as an integer, one that
// is wholly a number as a float, anything else as text; keys the game keeps
// as text (the login kind, the active car, ...) stay text even when they
// hold digits, or the game's text read would not see them.
#include <string>
#include <string_view>
#include <variant>

struct PreferenceValue {
  std::variant<int, float, std::string> value;
  std::string error;  // not empty: the value is refused (a number out of range)
};

PreferenceValue ReadPreferenceValue(std::string_view key, std::string_view text);
