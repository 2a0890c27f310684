#pragma once
// The definitions of message_codec.hpp's templates, over the one generic codec.
#include "net/wire/dictionary_utils.hpp"
#include "net/wire/message_codec.hpp"

namespace OSNet {

template <class M>
void DecodeMessage(M& message, const Dictionary& payload) {
  DictionaryUtils::Decode(message, payload);
}

template <class M>
void RedactMessageSecrets(Dictionary& payload) {
  DictionaryUtils::RedactSecrets<M>(payload);
}

}  // namespace OSNet
