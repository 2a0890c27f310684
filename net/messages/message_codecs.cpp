// The codec of every catalogued message class, built here once instead of in
// every file that sends or declares one: taking each function's address
// instantiates it in this file, and the other files link to it.
#include <cstddef>
#include <tuple>

#include "net/messages/client_catalogue.hpp"
#include "net/messages/server_catalogue.hpp"
#include "net/net_manager_send.hpp"
#include "net/wire/message_codec_impl.hpp"

namespace OSNet {
namespace {

template <class... T>
auto ClientCodecs(TypeList<T...>) {
  return std::make_tuple(&NetManager::Send<T>...);
}

template <class... T>
auto ServerCodecs(TypeList<T...>) {
  return std::make_tuple(&DecodeMessage<T>..., &RedactMessageSecrets<T>...);
}

}  // namespace

// Holds every codec's address, so that each one is emitted in this file.
std::size_t CatalogueCodecCount() {
  static const auto client = ClientCodecs(ClientMessages{});
  static const auto server = ServerCodecs(ServerMessages{});
  return std::tuple_size_v<decltype(client)> + std::tuple_size_v<decltype(server)>;
}

}  // namespace OSNet
