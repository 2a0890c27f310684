#pragma once
// Upper- and lower-casing of UTF-8 text, culture-neutral (no Turkish dotted
// i). Covers ASCII, Latin-1, Latin Extended-A, the Vietnamese letters of
// Latin Extended-B (ơ/Ơ, ư/Ư) and Latin Extended Additional (ạ..ỹ), basic
// Greek and Cyrillic. Other characters, combining marks included, are kept.
// Invalid UTF-8 becomes U+FFFD.
#include <string>
#include <string_view>

namespace eng::text {

char32_t ToUpper(char32_t codePoint);
char32_t ToLower(char32_t codePoint);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace eng::text
