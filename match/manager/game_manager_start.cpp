// The match manager's creation and scene start, the own car's spawns and
// respawns, the demo bots and the demo clock.
#include <array>
#include <charconv>
#include <string>

#include "common/car_template_names.hpp"
#include "common/manage_event_log.hpp"
#include "common/prefs_keys.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "match/car_profile_view.hpp"
#include "match/manager/game_manager.hpp"

#include "match/manager/game_manager_values.hpp"
#include "match/manager/launcher.hpp"
#include "match/match_hud_link.hpp"
#include "match/own_car_controls.hpp"
#include "match/team_match_link.hpp"
#include "net/messages/cs_match.hpp"
#include "net/netwowk_data.hpp"
#include "platform/room/network_view.hpp"
#include "platform/room/room_client.hpp"

namespace {

// Carries a client from the loaded match scene to a driven car and, in the demo, to the end of its
// clock. Awake copies the mode the launcher left in its statics and hooks up replies; Start
// publishes the player's room properties and then branches by that mode. The spawn coroutines all
// go through SpawnOwnCar, which fills pPlayer, and then hand the car to the profile view, the HUD
// and, a second later, the skill controls. Since coroutines suspend between these steps, pPlayer
// is tested again after waits. Launcher::modeGame and Launcher::carID must be set before this
// scene starts.
constexpr float kDemoSeconds = 180;
constexpr int kSerializationRate = 20;
constexpr int kDemoBotCount = 2;
constexpr int kDemoFallbackCar = 11;
constexpr std::array<const char*, 7> kDemoBotNames = {"JACK",   "OLIVER", "THOMAS", "HARRY",
                                                      "JOSHUA", "ALFIE",  "CHARLIE"};
// Upper limit for the respawn number passed to the car's profile: a seventh respawn is set up as
// 4.
constexpr int kMaxRespawnOrder = 4;

// Adds half a turn around the vertical axis and keeps the other two angles. The sum needs no
// wrapping: a yaw of 270 becomes 450, which is the same rotation as 90.
void TurnHalfAboutUp(eng::Transform& t) {
  eng::Vector3 e = t.eulerAngles();
  e.y += 180;
  t.SetRotation(eng::Quaternion::Euler(e));
}

}  // namespace

// Null when the world has no room service, so callers test the pointer before use.
plat::room::RoomClient* GameManager::Room() const { return world().findService<plat::room::RoomClient>(); }

bool GameManager::IsMaster() const {
  const plat::room::RoomClient* client = Room();
  return client && client->InRoom() && client->IsMasterClient();
}

// The room's name read as a number, for the messages to the game server. The whole name must
// parse: "42" gives 42, while "42a" stops before its end and gives 0 with a warning. Outside a
// room the result is also 0, without a warning.
int GameManager::RoomId() const {
  const plat::room::RoomClient* client = Room();
  const plat::room::Room* room = client ? client->CurrentRoom() : nullptr;
  if (!room) return 0;
  int id = 0;
  const char* end = room->name.data() + room->name.size();
  const auto [ptr, ec] = std::from_chars(room->name.data(), end, id);
  if (ec != std::errc() || ptr != end) {
    eng::Log::Warning("match: room name \"" + room->name + "\" is not a number; sent as 0");
    return 0;
  }
  return id;
}

// Created on first use, so Awake and SetSceneViewId work on the same component whichever of them
// runs first.
plat::room::NetworkView* GameManager::View() { return gameObject().GetOrAddComponent<plat::room::NetworkView>(); }

void GameManager::SetSceneViewId(int id) { View()->SetSceneViewId(id); }

void GameManager::Awake() {
  // Bound again when the scene starts; replies that arrive first find it too.
  Instance = this;
  SubscribeReplies();
  modeGame = *Launcher::modeGame;
  // Only team mode keeps the points the scene came with. In the other modes the list starts empty,
  // and IEGeneratePlayerIO waits until it has been filled.
  if (modeGame != ModeType::TEAM) spawnPoints.clear();
  world().app().vSyncCount = 0;
  if (plat::room::RoomClient* client = Room()) client->SetSerializationRate(kSerializationRate);
  ManageEventLog* log = ManageEventLog::Instance();
  if (modeGame == ModeType::DEMO) {
    timeDemoGame = kDemoSeconds;
    if (log) log->SendCarDemo(*Launcher::carID);
  } else if (modeGame == ModeType::IO) {
    if (log) log->SendBattleBegin("free_fight", "begin");
  } else if (modeGame == ModeType::TEAM && NetwowkData::instance_.get()) {
    if (log) log->SendBattleBegin("team_mate", "begin");
  }
  if (modeGame == ModeType::DEMO) MatchHudLink::Get().EnableDemoGameTimeCounter(true);
  View()->RegisterRpc("RPCNoticeCheckListPlayer", &GameManager::RPCNoticeCheckListPlayer, this);
}

void GameManager::Start() {
  Instance = this;
  teamIDPlayerOut = -1;
  isLastOut = false;
  plat::room::RoomClient* client = Room();
  // Leaves before any property, message or coroutine below, since these need a connection.
  if (!client || !client->IsConnected()) {
    eng::Log::Warning("match: no room-service connection; back to the menu");
    world().LoadScene(PrefsKeys::SceneMenuName);
    return;
  }
  const plat::room::Room* room = client->CurrentRoom();
  roomName = room ? room->name : "";
  if (client->InRoom()) {
    client->SetCustomProperties({{"uid", std::string(*NetwowkData::uid)}});
    client->SetCustomProperties({{"teamID", std::int32_t{game_manager::OwnTeamID()}}});
    client->SetCustomProperties({{"OnGame", true}});
  }
  // The tutorial gets its room properties but no car, bots or server reports from here.
  if (modeGame == ModeType::TUTORIAL) return;
  if (modeGame == ModeType::IO || modeGame == ModeType::DEMO) {
    if (modeGame == ModeType::IO && !roomName.empty()) {
      if (!IsMaster()) OSNet::CSIoJoinRoomConfirm{*NetwowkData::uid, RoomId(), 1}.Send();
      OSNet::CSIoStartBattle{*NetwowkData::uid, RoomId()}.Send();
    }
    // A car that already exists skips the own spawn and the demo bots alike. An unplayable car id
    // skips only the own spawn; the bots still come.
    if (!pPlayer) {
      if (game_manager::IsPlayableCar(*Launcher::carID))
        StartCoroutine(IEGeneratePlayerIO(*Launcher::carID));
      else
        eng::Log::Warning("match: car " + std::to_string(*Launcher::carID) + " is not playable; no own car");
      if (IsMaster() && modeGame == ModeType::DEMO)
        for (int i = 0; i < kDemoBotCount; ++i) {
          // The draw runs over bots but indexes the playable cars, so a draw past that list takes
          // the fallback. With 3 playable cars, a draw of 2 takes the last one and a draw of 3
          // gives car 11.
          const int r = world().random().Range(0, static_cast<int>(bots.size()));
          const auto& cars = game_manager::PlayableCars();
          const int car = r < static_cast<int>(cars.size()) ? cars[static_cast<std::size_t>(r)] : kDemoFallbackCar;
          const char* name = kDemoBotNames[static_cast<std::size_t>(
              world().random().Range(0, static_cast<int>(kDemoBotNames.size())))];
          GenerateBots(0, BotInfor::PlayerBot(i, std::string(name), 50, -1, std::vector<BotInfor::BotCar>{{car, 1}}),
                       false);
        }
    }
  }
  if (modeGame == ModeType::TEAM) {
    StartCoroutine(IEEnableSpawnButon());
    // Team 1 sees the field from the opposite side. The main camera is mirrored across z = 0 and
    // turned: from z = -30 and yaw 0 it goes to z = 30 and yaw 180, so it still faces the middle.
    // The minimap camera turns in place.
    if (game_manager::OwnTeamID() == 1) {
      if (eng::GameObject* mini = world().Find("MiniMap_Cam")) TurnHalfAboutUp(mini->transform());
      if (eng::Camera* cam = eng::Camera::main(world())) {
        eng::Transform& t = cam->transform();
        eng::Vector3 p = t.position();
        p.z = -p.z;
        t.SetPosition(p);
        TurnHalfAboutUp(t);
      }
    }
  }
  if (modeGame == ModeType::IO) StartCoroutine(IEPushInfoServer());
  StartCoroutine(IEPushPingServer_Master());
}

int GameManager::DrawSpawnIndex() {
  // The last point is never drawn; with one point (or none) the index is 0.
  return world().random().Range(0, static_cast<int>(spawnPoints.size()) - 1);
}

// Team B's own points are used only in team mode; otherwise the team number has no effect. An
// index of 3 with three points falls back to 0, and an empty list or a dead reference gives null,
// which SpawnOwnCar turns into false.
eng::GameObject* GameManager::SpawnPointOf(int teamID, int index) const {
  const bool teamB = modeGame == ModeType::TEAM && teamID == 1;
  const auto& points = teamB ? spawnPoints1 : spawnPoints;
  // The index is drawn over team A's points; a shorter team list starts over at its first.
  if (index < 0 || index >= static_cast<int>(points.size())) index = 0;
  eng::GameObject* point = points.empty() ? nullptr : points[static_cast<std::size_t>(index)].get();
  if (!point)
    eng::Log::Warning(std::string("match: no spawn point ") + std::to_string(index) + " for team " +
                      (teamB ? "B" : "A") + " (" + std::to_string(points.size()) + " points); nothing spawned");
  return point;
}

// The own car, owned by this client, at the point; false (the match goes on
// without it) with no point, no room link or no such template.
bool GameManager::SpawnOwnCar(int carID, const eng::GameObject* point) {
  plat::room::RoomClient* client = Room();
  if (!point || !client) return false;
  pPlayer = client->Instantiate(car_templates::NameCarPlay(carID), point->transform().position(),
                                eng::Quaternion::identity());
  return static_cast<bool>(pPlayer);
}

eng::Routine GameManager::IEGeneratePlayerIO(int carid) {
  co_await eng::WaitSeconds(0.5);
  // Drawing from an empty list would find no point and end the routine without a car.
  if (modeGame != ModeType::TEAM) co_await eng::WaitUntil([this] { return !spawnPoints.empty(); });
  if (!SpawnOwnCar(carid, SpawnPointOf(0, DrawSpawnIndex()))) co_return;
  co_await eng::WaitUntil([this] { return static_cast<bool>(pPlayer); });
  CarProfileView::Get().SetUpOwnCar(*pPlayer, {*Launcher::carID, StarCar(*Launcher::carID), {}, {}});
  MatchHudLink::Get().SetActivePlayer(pPlayer.get(), *Launcher::carID);
  co_await eng::WaitSeconds(1);
  BindSkillsOnce();
}

// Once per own car: a team respawn brings a new car, and the skill panel
// would otherwise stay bound to the destroyed one.
void GameManager::BindSkillsOnce() {
  // The car may have been destroyed during the caller's one-second wait, hence the null test.
  // Comparing with the remembered car lets a respawned one through and stops a second binding of
  // the same one.
  if (!pPlayer || skillsBoundCar_ == pPlayer) return;
  skillsBoundCar_ = pPlayer;
  OwnCarControls::Get().BindSkills(*pPlayer);
}

eng::Routine GameManager::IEEnableSpawnButon() {
  std::string ids;
  if (Launcher* launcher = Launcher::_launcher.get()) launcher->WaitStartingGame(15);
  // The check fills ids with the players it found. The reference stays valid across the wait
  // because ids lives in the coroutine's own frame; the master sends the text on below.
  co_await eng::WaitUntil([this, &ids] { return CheckPlayersOnGameAll(ids); });
  OSNet::CSTeamStartBattle{*NetwowkData::uid, *Launcher::roomName}.Send();
  if (plat::room::RoomClient* client = Room()) client->automaticallySyncScene = true;
  co_await eng::WaitUntil([] { return TeamMatchLink::Get().CarChoiceUp(); });
  // The start watchdog ends only once the car choice is up; left running, it could send a player
  // who is already choosing back to the menu.
  if (Launcher* launcher = Launcher::_launcher.get()) launcher->DestroyWaitRoutine();
  TeamMatchLink::Get().StartingCoundownSpawnPlayer();
  // Every client starts its own countdown, but only the master reports the battle ready and then
  // asks for the bots, so neither happens once per player.
  if (!IsMaster()) co_return;
  OSNet::CSTeamBattleIsReady{*NetwowkData::uid, *Launcher::roomName, ids}.Send();
  co_await eng::WaitSeconds(0.5);
  if (NetwowkData* net = NetwowkData::instance_.get()) net->PhotonCreateBotsTeamMode();
}

void GameManager::EnableRespawnPlayerTeamMode(bool isDie) {
  // After a death the short routine only reopens the car choice and restarts the countdown. The
  // other one repeats the whole battle start, messages included.
  StartCoroutine(isDie ? IESpawnPlayer() : IEEnableSpawnButon());
}

eng::Routine GameManager::IESpawnPlayer() {
  if (eng::GameObject* panel = panelChooseCar.get()) panel->SetActive(true);
  co_await eng::WaitUntil([] { return TeamMatchLink::Get().CarChoiceUp(); });
  TeamMatchLink::Get().StartingCoundownSpawnPlayer();
}

void GameManager::GeneratePlayerTeamMode(int carID, int numberRespawnOrder) {
  StartCoroutine(IEGeneratePlayerTeamMode(carID, numberRespawnOrder));
}

eng::Routine GameManager::IEGeneratePlayerTeamMode(int carID, int numberRespawnOrder) {
  const int teamID = game_manager::OwnTeamID();
  const int index = DrawSpawnIndex();
  if (numberRespawnOrder > kMaxRespawnOrder) numberRespawnOrder = kMaxRespawnOrder;
  // Checked before the old car is removed, so a refused id leaves the current car in place.
  if (!game_manager::IsPlayableCar(carID) || carID < 1) co_return;
  // An unknown end state counts as a match still running. The old car is destroyed and the
  // registry refreshed before the new one is made, and the frame is allowed to finish in between.
  if (pPlayer && !TeamMatchLink::Get().IsEndGame().value_or(false)) {
    if (plat::room::RoomClient* client = Room()) client->Destroy(pPlayer.get());
    RefreshRegistry();
    co_await eng::WaitEndOfFrame();
  }
  co_await eng::WaitSeconds(0.2);
  if (!SpawnOwnCar(carID, SpawnPointOf(teamID, index))) co_return;
  co_await eng::WaitUntil([this] { return static_cast<bool>(pPlayer); });
  // The HUD and team links receive the car only if its profile could be set up; the skill binding
  // below runs either way.
  if (CarProfileView::Get().SetUpOwnCar(*pPlayer, {carID, StarCar(carID), teamID, numberRespawnOrder})) {
    playerPos = pPlayer->transform().position();
    TeamMatchLink::Get().SetActivePlayer(pPlayer.get(), *Launcher::carID);
    MatchHudLink::Get().SetActivePlayer(pPlayer.get(), carID);
    TeamMatchLink::Get().SetTeamID(teamID);
  }
  co_await eng::WaitSeconds(1);
  BindSkillsOnce();
}

// Star level from the user's car list; a car not listed there has 0.
int GameManager::StarCar(int carID) const {
  for (const auto& car : MenuData::_menuData->listUserCarsDetails)
    if (car.car_id == carID) return car.star;
  return 0;
}

void GameManager::Update() {
  const plat::room::RoomClient* client = Room();
  const float dt = world().clock().deltaTime;
  if (!client || !client->IsConnected()) {
    // Adds up the time spent without a connection. The return also holds the demo clock still
    // meanwhile.
    timeOut += dt;
    return;
  }
  if (modeGame != ModeType::DEMO) return;
  // The end comes one frame after the clock crosses zero: with 0.01 s left and a frame of 0.02 s,
  // the HUD is given -0.01, and the next frame calls EndDemo.
  if (timeDemoGame > 0) {
    timeDemoGame -= dt;
    MatchHudLink::Get().SetDemoTimer(timeDemoGame);
  } else if (!isEndDemo) {
    EndDemo();
  }
}
