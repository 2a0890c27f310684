/*
 * Applies the name rules as functions without state, counting code points rather than bytes so
 * that a letter of two or three bytes counts once.
 */
#include "menu/change_name_rules.hpp"

#include <cstddef>

#include "common/string_trim.hpp"

namespace change_name {

namespace {

// Continuation bytes start with the bits 10, so the mask leaves exactly 0x80.
bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Moves `at` past the character that starts there; a stray or cut byte is a
// character of its own.
void SkipCharacter(std::string_view text, std::size_t& at) {
  // Needs `at` below text.size(). Without the unsigned cast, bytes from 0x80 up could compare as
  // negative numbers.
  const auto lead = static_cast<unsigned char>(text[at++]);
  // The lead byte tells how many bytes follow: for C3 A9 the lead C3 gives 1, and both bytes pass
  // as one character.
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  for (int i = 0; i < extra && at < text.size() && IsContinuation(static_cast<unsigned char>(text[at])); ++i) ++at;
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
    SkipCharacter(text, at);
    ++count;
  }
  return count;
}

// Five characters are refused and six pass, but six spaces still fail the second test.
bool IsSendable(std::string_view name) { return CharacterCount(name) > kMaxRefusedLength && !text::IsBlank(name); }

std::string_view FailureKey(int typeError) {
  switch (typeError) {
    case 1: return "profile_changename_fail1";
    case 2:
    case 3: return "profile_changename_fail2";
    default: return {};
  }
}

}  // namespace change_name
