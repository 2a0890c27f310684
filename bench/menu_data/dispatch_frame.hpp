#pragma once
// One server frame (42["event",{...}]) as it arrives: read by the packet
// parser and handed to the connection manager's dispatch, which decodes it
// into its message and runs the handler.
#include <string>
#include <utility>
#include <variant>

#include "net/net_manager.hpp"
#include "platform/socketio/packet.hpp"

namespace menu_burst {

inline void Dispatch(const std::string& frame) {
  namespace packet = plat::sio::packet;
  auto engine = packet::ParseEngine(frame);
  const auto& message = std::get<packet::EnginePacket>(engine);
  auto socket = packet::ParseSocket(message.data);
  auto event = packet::ReadEvent(std::move(std::get<packet::SocketPacket>(socket)));
  auto& read = std::get<packet::Event>(event);
  OSNet::NetManager::Instance().HandleEvent(read.name, read.argument);
}

}  // namespace menu_burst
