#pragma once
// Delivers the game server's events to this client's connection: waits on
// the link, then hands what arrived to the registered replies, until `done`
// holds or `timeout` passes. A world given is stepped a frame each turn, so
// the screens the replies reach run their routines too.
//
//   server.Push("noti_token", {{"status", 0}, {"typeError", 2}});
//   ASSERT_TRUE(cbtest::PumpUntil([&] { return reply->typeError == 2; }));
#include <chrono>
#include <functional>

#include "engine/core/world.hpp"
#include "net/net_manager.hpp"
#include "platform/socketio/socket_client.hpp"

namespace cbtest {

inline bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(10),
                      eng::World* world = nullptr, float frame = 0.02f) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  OSNet::NetManager& net = OSNet::NetManager::Instance();
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    if (plat::sio::Manager* manager = net.manager()) manager->Wait(std::chrono::milliseconds(20));
    net.DispatchEvents();
    if (world) world->Step(frame);
  }
  return true;
}

}  // namespace cbtest
