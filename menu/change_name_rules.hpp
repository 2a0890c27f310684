#pragma once
// The rules of a new display name: spaces are dropped as the player types, a
// name goes to the server when it is longer than five characters and not all
// white space, and the server's error type picks the failure text.
#include <string>
#include <string_view>

namespace change_name {

// A name of this many characters or fewer is refused.
inline constexpr int kMaxRefusedLength = 5;

// The typed text without its spaces (other white space stays).
std::string WithoutSpaces(std::string_view typed);
// The characters of a UTF-8 text (code points; a stray byte counts as one).
int CharacterCount(std::string_view text);
// Sendable: more than five characters as typed, and something other than
// white space among them (blank in the game's one sense, text::IsBlank).
bool IsSendable(std::string_view name);
// The text key of a failed rename's error type; empty for an unknown type,
// whose notice shows no text.
std::string_view FailureKey(int typeError);

}  // namespace change_name
