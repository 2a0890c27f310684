// libFuzzer target: every frame the server could send goes through the same
// parse path as in the client; nothing may crash, hang or leak.
#include "platform/socketio/packet.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view frame(reinterpret_cast<const char*>(data), size);
  auto engine = plat::sio::packet::ParseEngine(frame);
  if (auto* packet = std::get_if<plat::sio::packet::EnginePacket>(&engine)) {
    if (packet->type == plat::sio::packet::EngineType::Open) (void)plat::sio::packet::ParseOpen(packet->data);
    if (packet->type == plat::sio::packet::EngineType::Message) {
      auto socket = plat::sio::packet::ParseSocket(packet->data);
      if (auto* parsed = std::get_if<plat::sio::packet::SocketPacket>(&socket)) {
        auto event = plat::sio::packet::ReadEvent(*parsed);
        if (auto* read = std::get_if<plat::sio::packet::Event>(&event)) {
          // What the client would send back: must encode whatever it read.
          (void)plat::sio::packet::EncodeEvent(read->name, read->argument);
        }
      }
    }
  }
  return 0;
}
