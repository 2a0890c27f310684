#include "menu/change_name_rules.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

namespace change_name {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The code point starting at `at`, and where the next one starts; a stray or
// cut byte reads as itself.
std::uint32_t Decode(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  std::uint32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    if (at >= text.size() || !IsContinuation(static_cast<unsigned char>(text[at]))) return lead;
    code = (code << 6) | (static_cast<unsigned char>(text[at++]) & 0x3F);
  }
  return code;
}

bool IsWhiteSpace(std::uint32_t code) {
  constexpr std::array<std::uint32_t, 9> kSingles = {0x20, 0x85, 0xA0, 0x1680, 0x2028, 0x2029, 0x202F, 0x205F, 0x3000};
  if (code >= 0x09 && code <= 0x0D) return true;
  if (code >= 0x2000 && code <= 0x200A) return true;
  return std::find(kSingles.begin(), kSingles.end(), code) != kSingles.end();
}

}  // namespace

std::string WithoutSpaces(std::string_view typed) {
  std::string kept;
  kept.reserve(typed.size());
  for (const char c : typed)
    if (c != ' ') kept.push_back(c);
  return kept;
}

int CharacterCount(std::string_view text) {
  int count = 0;
  for (std::size_t at = 0; at < text.size();) {
    Decode(text, at);
    ++count;
  }
  return count;
}

bool IsSendable(std::string_view name) {
  if (CharacterCount(name) <= kMaxRefusedLength) return false;
  for (std::size_t at = 0; at < name.size();)
    if (!IsWhiteSpace(Decode(name, at))) return true;
  return false;
}

std::string_view FailureKey(int typeError) {
  switch (typeError) {
    case 1: return "profile_changename_fail1";
    case 2:
    case 3: return "profile_changename_fail2";
    default: return {};
  }
}

}  // namespace change_name
