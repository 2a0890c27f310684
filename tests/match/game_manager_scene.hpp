#pragma once
// A small match scene for the match manager's tests: the two cameras, the
// HUD's demo clock and end panel, spawn points of both teams and the manager
// itself, built switched off as a scene is. Also the per-client set-up: the
// signed-in user, the connection manager's team and cars, the launcher's
// statics, and a stand-in game server that records what the client sends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "match/hud/ui_play_game_manager.hpp"
#include "match/manager/bot_parts.hpp"
#include "match/manager/game_manager.hpp"
#include "match/manager/launcher.hpp"
#include "match/sync/room_custom_types.hpp"
#include "match/team/choose_car_team_mode.hpp"
#include "net/netwowk_data.hpp"
#include "platform/room/testing/room_clients.hpp"
#include "tests/support/sent_requests.hpp"
#include "tests/support/shipped_scenes.hpp"

namespace gmtest {

using Json = nlohmann::ordered_json;
using plat::room::RoomClient;
using plat::room::testkit::RoomClients;
using plat::room::testkit::RoomClientsOptions;

// The shipped content, in the current world.
inline void RegisterContent() { cbtest::RegisterShippedScenes(); }

struct Match {
  ModeType mode = ModeType::IO;
  std::vector<float> pointsA{0};  // x of each team-A spawn point
  std::vector<float> pointsB{};   // x of each team-B spawn point
  int bots = 0;                   // the `bots` list's count
  // Handed over after creation, as the arena does outside team matches.
  bool handOverPoints = true;
};

// The signed-in user "user-<i>", own team, playable cars and the launcher's choice.
inline void SignIn(eng::World& w, int i, int teamID = 0, std::vector<int> cars = {3}, int carID = 3) {
  *NetwowkData::uid = "user-" + std::to_string(i);
  eng::GameObject* holder = w.CreateObject("NetwowkData");
  holder->SetActive(false);  // not started: no connection is opened
  NetwowkData* net = holder->AddComponent<NetwowkData>();
  net->teamID = teamID;
  net->listCarIDUsing = std::move(cars);
  NetwowkData::instance_ = net;
  Launcher::carID = carID;
  Launcher::roomName = 77;
}

inline std::vector<eng::Ref<eng::GameObject>> Points(eng::World& w, const std::string& prefix,
                                                     const std::vector<float>& xs) {
  std::vector<eng::Ref<eng::GameObject>> points;
  for (std::size_t k = 0; k < xs.size(); ++k) {
    eng::GameObject* p = w.CreateObject(prefix + std::to_string(k));
    p->transform().SetPosition({xs[k], 0, 5});
    points.emplace_back(p);
  }
  return points;
}

inline GameManager* BuildMatch(eng::World& w, const Match& m) {
  RegisterContent();
  Launcher::modeGame = m.mode;
  eng::GameObject* cam = w.CreateObject("SceneCamera");
  cam->SetTag(eng::Camera::kMainCameraTag);
  cam->AddComponent<eng::Camera>();
  cam->transform().SetPosition({1, 20, -30});
  w.CreateObject("MiniMap_Cam")->transform().SetPosition({0, 50, 0});
  eng::GameObject* hud = w.CreateObject("HUD");
  hud->SetActive(false);
  auto* ui = hud->AddComponent<UIPlayGameManager>();
  ui->panelDemoTimer = w.CreateObject("DemoTimer", &hud->transform());
  ui->panelDemoTimer->SetActive(false);
  ui->txtDemoTimer = ui->panelDemoTimer->AddComponent<eng::ui::Text>();
  ui->panelEndDemo = w.CreateObject("EndDemo", &hud->transform());
  ui->panelEndDemo->SetActive(false);
  hud->SetActive(true);
  // A team match offers its first car choice before the master reports it ready.
  if (m.mode == ModeType::TEAM) w.CreateObject("ChooseCar")->AddComponent<ChooseCarTeamMode>();

  eng::GameObject* root = w.CreateObject("GameManager");
  root->SetActive(false);
  auto* gm = root->AddComponent<GameManager>();
  gm->SetSceneViewId(7);
  gm->spawnPoints = Points(w, "SpawnA", m.pointsA);
  gm->spawnPoints1 = Points(w, "SpawnB", m.pointsB);
  for (int k = 0; k < m.bots; ++k) gm->bots.emplace_back(w.CreateObject("BotSlot"));
  root->SetActive(true);
  if (m.mode != ModeType::TEAM && m.handOverPoints) gm->spawnPoints = Points(w, "ArenaSpawn", m.pointsA);
  return gm;
}

inline GameManager* Manager() { return GameManager::Instance.get(); }

// The bot cars of a world, in scene order.
inline std::vector<eng::GameObject*> BotCars(eng::World& w) {
  std::vector<eng::GameObject*> out;
  for (eng::GameObject* o : w.FindGameObjectsWithTag("Player"))
    if (o->GetComponent<ProfileBotController>()) out.push_back(o);
  return out;
}

inline BotInfor::PlayerBot Bot(int id, int team, std::vector<int> cars) {
  std::vector<BotInfor::BotCar> list;
  for (int car : cars) list.push_back({car, 1});
  return BotInfor::PlayerBot(id, "B" + std::to_string(id), 50, team, std::move(list));
}

// A room of `n` clients, each signed in with a recording stand-in server.
struct Room {
  explicit Room(int n, float frame = 0.05f) : room(n, Options(frame)), sent(static_cast<std::size_t>(n)) {
    for (int i = 0; i < n; ++i)
      room.On(i, [this, i](eng::World&, RoomClient&) {
        sent[static_cast<std::size_t>(i)] = std::make_unique<cbtest::SentRequests>();
      });
  }
  ~Room() {
    for (int i = 0; i < room.size(); ++i)
      room.On(i, [this, i](eng::World&, RoomClient&) { sent[static_cast<std::size_t>(i)].reset(); });
  }
  static RoomClientsOptions Options(float frame) {
    RoomClientsOptions o;
    o.frameSeconds = frame;
    o.disconnectTimeoutMs = 60000;
    // The room's record types, as the start-up registers them: the cars'
    // attribute records use them.
    o.setup = [](int, eng::World&, RoomClient& c) { SetUpRoomService(c); };
    return o;
  }

  // Every payload of `event` that client i sent so far.
  std::vector<Json> Sent(int i, const std::string& event) {
    return room.Get<std::vector<Json>>(
        i, [&](eng::World&, RoomClient&) { return sent[static_cast<std::size_t>(i)]->Of(event); });
  }
  // The names of the requests of client i among `names`, in order.
  std::vector<std::string> Names(int i, const std::vector<std::string>& names) {
    return room.Get<std::vector<std::string>>(i, [&](eng::World&, RoomClient&) {
      std::vector<std::string> out;
      for (const auto& e : sent[static_cast<std::size_t>(i)]->All())
        if (std::find(names.begin(), names.end(), e.event) != names.end()) out.push_back(e.event);
      return out;
    });
  }
  template <class T>
  T Get(int i, const std::function<T(eng::World&, GameManager&)>& fn) {
    return room.Get<T>(i, [&](eng::World& w, RoomClient&) { return fn(w, *Manager()); });
  }
  void On(int i, const std::function<void(eng::World&, RoomClient&)>& fn) { room.On(i, fn); }

  RoomClients room;
  std::vector<std::unique_ptr<cbtest::SentRequests>> sent;
};

}  // namespace gmtest
