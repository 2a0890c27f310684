// libFuzzer target: every frame the server could send goes through the same
// parse path as in the client; nothing may crash, hang or leak.
#include "platform/socketio/packet.hpp"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view frame(reinterpret_cast<const char*>(data), size);
  auto engine = sio::packet::ParseEngine(frame);
  if (auto* packet = std::get_if<sio::packet::EnginePacket>(&engine)) {
    if (packet->type == sio::packet::EngineType::Open) (void)sio::packet::ParseOpen(packet->data);
    if (packet->type == sio::packet::EngineType::Message) {
      auto socket = sio::packet::ParseSocket(packet->data);
      if (auto* parsed = std::get_if<sio::packet::SocketPacket>(&socket)) {
        auto event = sio::packet::ReadEvent(*parsed);
        if (auto* read = std::get_if<sio::packet::Event>(&event)) {
          // What the client would send back: must encode whatever it read.
          (void)sio::packet::EncodeEvent(read->name, read->argument);
        }
      }
    }
  }
  return 0;
}
