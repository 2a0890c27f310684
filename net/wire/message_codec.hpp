#pragma once
// The codec of one message class, declared for the message headers and built
// once per class in net/messages/message_codecs.cpp (every class of the client
// and server catalogues). A class outside the catalogues includes
// message_codec_impl.hpp where it is used.
#include "net/wire/dictionary_fwd.hpp"

namespace OSNet {

template <class M>
void DecodeMessage(M& message, const Dictionary& payload);
template <class M>
void RedactMessageSecrets(Dictionary& payload);

}  // namespace OSNet
