#include "common/string_trim.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

namespace text {

namespace {

constexpr char32_t kNotACharacter = 0xFFFFFFFF;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The code point that starts at `at` and its length in bytes. A stray, cut
// or overlong sequence is one byte long and reads as no character.
char32_t Decode(std::string_view value, std::size_t at, std::size_t& length) {
  const auto lead = static_cast<unsigned char>(value[at]);
  length = 1;
  if (lead < 0x80) return lead;
  std::size_t extra = 0;
  if (lead >= 0xC2 && lead <= 0xDF)
    extra = 1;
  else if (lead >= 0xE0 && lead <= 0xEF)
    extra = 2;
  else if (lead >= 0xF0 && lead <= 0xF4)
    extra = 3;
  else
    return kNotACharacter;
  if (value.size() - at <= extra) return kNotACharacter;
  char32_t code = lead & (0x3F >> extra);
  for (std::size_t i = 1; i <= extra; ++i) {
    const auto next = static_cast<unsigned char>(value[at + i]);
    if (!IsContinuation(next)) return kNotACharacter;
    code = (code << 6) | (next & 0x3F);
  }
  constexpr std::array<char32_t, 4> kSmallest = {0, 0x80, 0x800, 0x10000};
  if (code < kSmallest[extra]) return kNotACharacter;
  length = extra + 1;
  return code;
}

// Where the white space at the front of `value` ends.
std::size_t FirstNotWhite(std::string_view value) {
  std::size_t at = 0;
  while (at < value.size()) {
    std::size_t length = 1;
    if (!IsWhiteSpace(Decode(value, at, length))) break;
    at += length;
  }
  return at;
}

// Where the white space at the back of `value` starts.
std::size_t EndOfLastNotWhite(std::string_view value) {
  std::size_t end = value.size();
  while (end > 0) {
    std::size_t start = end - 1;
    // Step back over continuation bytes to a character's first byte (at most three).
    while (start > 0 && end - start < 4 && IsContinuation(static_cast<unsigned char>(value[start]))) --start;
    std::size_t length = 1;
    const char32_t code = Decode(value, start, length);
    if (start + length != end || !IsWhiteSpace(code)) break;
    end = start;
  }
  return end;
}

}  // namespace

bool IsWhiteSpace(char32_t code) {
  constexpr std::array<char32_t, 9> kSingles = {0x20, 0x85, 0xA0, 0x1680, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
  if (code >= 0x09 && code <= 0x0D) return true;
  if (code >= 0x2000 && code <= 0x200A) return true;
  return std::find(kSingles.begin(), kSingles.end(), code) != kSingles.end();
}

std::string Trim(std::string_view value) {
  const std::size_t first = FirstNotWhite(value);
  if (first == value.size()) return {};
  return std::string(value.substr(first, EndOfLastNotWhite(value) - first));
}

bool IsBlank(std::string_view value) { return FirstNotWhite(value) == value.size(); }

}  // namespace text
