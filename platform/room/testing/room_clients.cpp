/*
 * Drives several client worlds and an in-process server in lockstep. The constructor puts the hub
 * on a manual clock before it makes the driver and sets up each client through On. The connect and
 * join helpers then issue a request on a client's world and step rounds until the client's own
 * state shows the result, so a wait is limited in frames, not in real time.
 */
#include "platform/room/testing/room_clients.hpp"

#include <cmath>

namespace plat::room::testkit {

RoomClients::RoomClients(int clients, RoomClientsOptions options)
    : options_(std::move(options)), hub_(options_.server) {
  hub_.UseManualClock(0);
  driver_ = std::make_unique<LockstepDriver>(clients, options_.configure);
  for (int i = 0; i < clients; ++i) {
    On(i, [&](World& world, RoomClient& client) {
      client.settings().transport = hub_.Factory();
      client.settings().disconnectTimeoutMs = options_.disconnectTimeoutMs;
      client.settings().appIdRealtime = "test-app";
      client.SetNickName("player" + std::to_string(i));
      if (options_.setup) options_.setup(i, world, client);
    });
  }
}

// The clients' transports are made by hub_, so the worlds go first, while the hub still exists.
RoomClients::~RoomClients() { driver_.reset(); }

void RoomClients::On(int i, const std::function<void(World&, RoomClient&)>& fn) {
  driver_->On(i, [&](World& world) { fn(world, world.service<RoomClient>()); });
}

void RoomClients::Step(int frames) {
  // The server clock counts whole milliseconds: the default 0.05 s gives 50 ms a round, so a wait
  // of 400 rounds covers 20 s of server time.
  auto ms = static_cast<std::int64_t>(std::lround(options_.frameSeconds * 1000.0f));
  for (int f = 0; f < frames; ++f) {
    driver_->Step(options_.frameSeconds);
    hub_.AdvanceClock(ms);
  }
}

bool RoomClients::StepUntil(const std::function<bool()>& pred, int maxFrames) {
  for (int f = 0; f < maxFrames; ++f) {
    Step();
    if (pred()) return true;
  }
  return false;
}

bool RoomClients::ConnectAll() {
  for (int i = 0; i < size(); ++i) On(i, [](World&, RoomClient& c) { c.ConnectUsingSettings(); });
  return StepUntil([&] {
    for (int i = 0; i < size(); ++i)
      if (!Get<bool>(i, [](World&, RoomClient& c) { return c.state() == ClientState::ConnectedToMaster; }))
        return false;
    return true;
  });
}

bool RoomClients::Join(int i, const std::string& room) {
  On(i, [&](World&, RoomClient& c) { c.JoinRoom(room); });
  return StepUntil([&] { return Get<bool>(i, [](World&, RoomClient& c) { return c.InRoom(); }); });
}

bool RoomClients::JoinAll(const std::string& room, RoomOptions options) {
  // The others join by name, so client 0 has to be in the room before they ask.
  On(0, [&](World&, RoomClient& c) { c.CreateRoom(room, options); });
  if (!StepUntil([&] { return Get<bool>(0, [](World&, RoomClient& c) { return c.InRoom(); }); })) return false;
  for (int i = 1; i < size(); ++i)
    if (!Join(i, room)) return false;
  Step();  // everyone hears of the last one
  return true;
}

void RoomClients::Vanish(int i) {
  On(i, [](World&, RoomClient& c) {
    // A client with no transport, or one of another kind, is left as it is.
    if (auto* t = dynamic_cast<InProcessTransport*>(c.transport())) t->Vanish();
  });
}

}  // namespace plat::room::testkit
