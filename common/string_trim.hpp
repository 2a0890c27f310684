#pragma once
// Blanks (spaces, tabs, line breaks) around a text removed.
#include <string>
#include <string_view>

namespace text {

inline std::string Trim(std::string_view value) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = value.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const auto last = value.find_last_not_of(kBlanks);
  return std::string(value.substr(first, last - first + 1));
}

}  // namespace text
