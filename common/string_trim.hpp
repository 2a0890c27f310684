#pragma once
// The one meaning of blank text in the game: white space is Unicode white
// space (tabs, line breaks, no-break and wide spaces as well as the plain
// space), read from UTF-8. A byte that does not start a well-formed UTF-8
// character is never white space.
#include <string>
#include <string_view>

namespace text {

// Whether a code point is Unicode white space.
bool IsWhiteSpace(char32_t code);
// The text without the white space around it.
std::string Trim(std::string_view value);
// Empty, or nothing but white space.
bool IsBlank(std::string_view value);

}  // namespace text
