/*
 * Redacts secrets on a copy, so the caller's payload stays intact, and builds a message's text
 * form.
 */
#include "net/sc_message.hpp"

#include "net/wire/dictionary.hpp"

namespace OSNet {

Dictionary SCMessage::RedactedForLog(const Dictionary& payload) const {
  Dictionary copy = payload;
  RedactSecrets(copy);
  return copy;
}

std::string SCMessage::ToString() const { return std::string(ClassName()) + ": " + rec::TextString(message); }

}  // namespace OSNet
