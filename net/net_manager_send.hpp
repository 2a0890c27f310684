#pragma once
// NetManager::Send's definition, over the one generic codec.
#include "net/net_manager.hpp"
#include "net/wire/dictionary_utils.hpp"

namespace OSNet {

template <rec::Reflected M>
void NetManager::Send(std::string_view eventConst, const M& message) {
  Dictionary payload = DictionaryUtils::encode(message);
  Dictionary shown = payload;
  DictionaryUtils::RedactSecrets<M>(shown);
  LogSent(M::kClassName, shown);
  Emit(eventConst, payload);
}

}  // namespace OSNet
