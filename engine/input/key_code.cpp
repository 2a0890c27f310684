/*
 * Maps key codes to names and back through one table indexed by the enum value, so both directions
 * agree. Lookup by name lower-cases a copy of the input and scans the table.
 */
#include "engine/input/key_code.hpp"

#include <array>
#include <cctype>
#include <string>

namespace eng {
namespace {

// Entries must follow KeyCode's declaration order: a key inserted in the enum but not here shifts
// the names after it.
constexpr std::array<std::string_view, static_cast<std::size_t>(KeyCode::Count)> kNames = {
    "none",      "a",          "b",        "c",         "d",   "e",         "f",          "g",
    "h",         "i",          "j",        "k",         "l",   "m",         "n",          "o",
    "p",         "q",          "r",        "s",         "t",   "u",         "v",          "w",
    "x",         "y",          "z",        "0",         "1",   "2",         "3",          "4",
    "5",         "6",          "7",        "8",         "9",   "up",        "down",       "left",
    "right",     "space",      "return",   "escape",    "tab", "backspace", "left shift", "right shift",
    "left ctrl", "right ctrl", "left alt", "right alt", "f1",  "f2",        "f3",         "f4",
    "f5",        "f6",         "f7",       "f8",        "f9",  "f10",       "f11",        "f12",
};

}  // namespace

// An out-of-range code, negative ones included since they wrap to a huge index, reads as "none".
std::string_view KeyName(KeyCode key) {
  auto i = static_cast<std::size_t>(key);
  return i < kNames.size() ? kNames[i] : "none";
}

std::optional<KeyCode> KeyFromName(std::string_view name) {
  std::string lower(name);
  for (auto& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  // Starts at 1, so the text "none" gives nullopt, not KeyCode::None.
  for (std::size_t i = 1; i < kNames.size(); ++i)
    if (kNames[i] == lower) return static_cast<KeyCode>(i);
  return std::nullopt;
}

}  // namespace eng
