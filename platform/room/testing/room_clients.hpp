#pragma once
// A scripted room for tests: up to a handful of complete client worlds, each
// on its own thread, joined to one in-process server and stepped one at a
// time (client 0 first). The server clock is manual: it moves one frame
// after each round, so a run is the same every time.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/lockstep.hpp"
#include "platform/room/in_process.hpp"
#include "platform/room/room_client.hpp"

namespace plat::room::testkit {

struct RoomClientsOptions {
  float frameSeconds = 0.05f;
  int disconnectTimeoutMs = 10000;
  ServerConfig server;
  // Adjusts each client's world configuration before its world is made.
  std::function<void(int index, WorldConfig&)> configure;
  // Runs on each client's thread once its world and room client exist.
  std::function<void(int index, World&, RoomClient&)> setup;
};

class RoomClients {
 public:
  explicit RoomClients(int clients, RoomClientsOptions options = {});
  ~RoomClients();

  int size() const { return driver_->size(); }
  InProcessHub& hub() { return hub_; }
  float frameSeconds() const { return options_.frameSeconds; }

  // Runs fn on client i's thread.
  void On(int i, const std::function<void(World&, RoomClient&)>& fn);
  template <class T>
  T Get(int i, const std::function<T(World&, RoomClient&)>& fn) {
    T out{};
    On(i, [&](World& w, RoomClient& c) { out = fn(w, c); });
    return out;
  }
  // Every client one frame; then the server clock moves one frame.
  void Step(int frames = 1);
  // Steps until pred holds (checked after each round); false after maxFrames.
  bool StepUntil(const std::function<bool()>& pred, int maxFrames = 400);

  // Connects every client ("player0", "player1", ...) and waits until all are ready.
  bool ConnectAll();
  // Client 0 creates the room, then the others join one after another.
  bool JoinAll(const std::string& room, RoomOptions options = {});
  bool Join(int i, const std::string& room);
  // Client i drops off the network without a word.
  void Vanish(int i);

 private:
  RoomClientsOptions options_;
  InProcessHub hub_;
  std::unique_ptr<LockstepDriver> driver_;
};

}  // namespace plat::room::testkit
