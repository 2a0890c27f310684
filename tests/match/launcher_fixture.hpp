#pragma once
// Client worlds on one in-process room server, each with a launcher and a
// silent stand-in game server that records what it sent. Scenes the binary
// has not registered ("Menu" and the match scenes) are stand-ins of their own
// name; every scene load of a client is recorded with the world's time.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "match/manager/launcher.hpp"
#include "net/netwowk_data.hpp"
#include "platform/kits/analytics.hpp"
#include "platform/room/testing/room_clients.hpp"
#include "tests/support/sent_requests.hpp"

namespace launchertest {

using Json = nlohmann::ordered_json;
using plat::room::RoomClient;
using plat::room::testkit::RoomClients;
using plat::room::testkit::RoomClientsOptions;

// A stand-in for a scene of that name (one object named after it), in the current world.
inline void RegisterStandInScenes() {
  for (const char* name : {Launcher::kSceneMenu, Launcher::kSceneIO, Launcher::kSceneTeam}) {
    if (eng::SceneExists(name)) continue;
    const std::string scene = name;
    eng::RegisterScene(scene, [scene](eng::World& w) { w.CreateObject(scene + "Root"); });
  }
}

struct SceneLoad {
  std::string name;
  double at = 0;
};

// What each client keeps beside its world.
struct Client {
  std::unique_ptr<cbtest::SentRequests> sent;
  std::vector<SceneLoad> loads;
};

class Launchers {
 public:
  explicit Launchers(int clients, RoomClientsOptions options = {}) : room(clients, options), clients_(clients) {
    for (int i = 0; i < clients; ++i)
      room.On(i, [&, i](eng::World& w, RoomClient&) {
        RegisterStandInScenes();
        eng::Log::SetEnabled(false);
        clients_[i].sent = std::make_unique<cbtest::SentRequests>();
        *NetwowkData::uid = "u" + std::to_string(i);
        *NetwowkData::userName = "player" + std::to_string(i);
        w.OnSceneLoaded([this, i, &w](const std::string& name) {
          clients_[i].loads.push_back({name, w.clock().time});
        });
        w.CreateObject("Launcher")->AddComponent<Launcher>();
      });
  }
  ~Launchers() {
    for (int i = 0; i < room.size(); ++i) room.On(i, [&, i](eng::World&, RoomClient&) { clients_[i].sent.reset(); });
  }

  // Runs fn with client i's current launcher (the test fails when there is none).
  void With(int i, const std::function<void(Launcher&)>& fn) {
    room.On(i, [&](eng::World&, RoomClient&) {
      Launcher* launcher = Launcher::_launcher.get();
      ASSERT_NE(launcher, nullptr) << "client " << i << " has no launcher";
      fn(*launcher);
    });
  }
  template <class T>
  T Read(int i, const std::function<T(RoomClient&)>& fn) {
    return room.Get<T>(i, [&](eng::World&, RoomClient& c) { return fn(c); });
  }
  bool InRoom(int i) {
    return Read<bool>(i, [](RoomClient& c) { return c.InRoom(); });
  }
  bool ReadyOnMaster(int i) {
    return Read<bool>(i, [](RoomClient& c) { return c.state() == plat::room::ClientState::ConnectedToMaster; });
  }
  std::string Scene(int i) {
    return room.Get<std::string>(i, [](eng::World& w, RoomClient&) { return w.activeSceneName(); });
  }
  double Now(int i) {
    return room.Get<double>(i, [](eng::World& w, RoomClient&) { return w.clock().time; });
  }
  // The requests client i sent so far, whole and in order.
  std::vector<cbtest::ReceivedEvent> Sent(int i) {
    return room.Get<std::vector<cbtest::ReceivedEvent>>(
        i, [&](eng::World&, RoomClient&) { return clients_[i].sent->All(); });
  }
  std::vector<Json> SentOf(int i, const std::string& event) {
    return room.Get<std::vector<Json>>(i, [&](eng::World&, RoomClient&) { return clients_[i].sent->Of(event); });
  }
  std::vector<SceneLoad> Loads(int i) {
    return room.Get<std::vector<SceneLoad>>(i, [&](eng::World&, RoomClient&) { return clients_[i].loads; });
  }

  RoomClients room;

 private:
  std::vector<Client> clients_;
};

// The parameters of every analytics event of that name client i logged.
inline std::vector<std::vector<plat::kits::AnalyticsParameter>> Logged(Launchers& run, int i, const std::string& name) {
  return run.room.Get<std::vector<std::vector<plat::kits::AnalyticsParameter>>>(i, [&](eng::World& w, RoomClient&) {
    std::vector<std::vector<plat::kits::AnalyticsParameter>> out;
    for (const auto& r : w.service<plat::kits::AnalyticsKit>().events())
      if (r.kind == plat::kits::AnalyticsRecord::Kind::Event && r.name == name) out.push_back(r.parameters);
    return out;
  });
}

}  // namespace launchertest
