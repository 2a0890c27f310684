#pragma once
// The match manager: one object in every match scene (free-for-all, team,
// demo and tutorial). It starts the match as the mode asks, spawns the own
// car, keeps the bots of the match, answers the room's events, pause and
// leaving, reports to the game server and keeps the match car data.
//
// Its work is split by concern:
//   game_manager_start.cpp    creation, scene start, own-car spawns, each frame
//   game_manager_room.cpp     room events, master hand-over, pause, leaving
//   game_manager_bots.cpp     bot creation, removal, respawn and re-collection
//   game_manager_reports.cpp  the periodic battle report and master ping
//   game_manager_car_data.cpp the car data of players and bots
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/records/match_records.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"
#include "match/manager/launcher.hpp"
#include "platform/room/callback_target.hpp"

namespace plat::room {
class RoomClient;
class NetworkView;
}  // namespace plat::room

class GameManager : public plat::room::CallbackTarget {
 public:
  // One entry of the "updatebot" report: [{"action":"createbot","botId":12}].
  struct BotAction {
    std::string action;
    int botId = 0;
  };

  static inline eng::PerWorld<eng::Ref<GameManager>> Instance;

  // Where cars and bots spawn; in a team match those of team A. Emptied at
  // creation outside team matches: the chosen map hands its points over.
  std::vector<eng::Ref<eng::GameObject>> spawnPoints;
  // Team B's spawn points, index for index beside spawnPoints (team matches).
  std::vector<eng::Ref<eng::GameObject>> spawnPoints1;
  // Where the own car starts when not zero: set by team spawns and a lost link.
  eng::Vector3 playerPos{};
  // Only the count is read: the car draw of the demo bots.
  std::vector<eng::Ref<eng::GameObject>> bots;
  // The bot cars this client spawned or collected as master, and their server ids.
  std::vector<eng::Ref<eng::GameObject>> botsInGame;
  std::vector<int> listIDBotsInGame;
  ModeType modeGame = ModeType::NONE;
  bool isSleep = false;  // the application is paused
  // The car-choice panel of a team match.
  eng::Ref<eng::GameObject> panelChooseCar;
  // The own car; empty until the first spawn.
  eng::Ref<eng::GameObject> pPlayer;
  bool isLastOut = false;
  bool isEndDemo = false;
  std::string roomName;  // the room's name when the scene started; "" without one
  float timeOut = 0;     // seconds spent without a room-service connection
  float TimeOutMax = 20;
  float timeDemoGame = 0;
  std::optional<std::chrono::system_clock::time_point> timeStone;  // when a pause began
  int teamIDPlayerOut = -1;
  std::vector<plat::room::RoomInfo> listRooms;
  std::vector<GenericUserInfor> listGenericUsers;
  std::vector<BotInfor::GenericBotInfor> listGenericBots;

  // The object's fixed networked id ("sceneViewId" of a scene description),
  // so that the manager's remote call reaches it on every client; set while
  // the scene is built, before the object wakes.
  void SetSceneViewId(int id);

  // Lifecycle.
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool pause) override;
  void OnApplicationQuit() override;

  // Own car.
  void GeneratePlayerTeamMode(int carID, int numberRespawnOrder);
  void EnableRespawnPlayerTeamMode(bool isDie);
  int StarCar(int carID) const;
  eng::Routine IEGeneratePlayerIO(int carid);
  eng::Routine IEEnableSpawnButon();
  eng::Routine IESpawnPlayer();
  eng::Routine IEGeneratePlayerTeamMode(int carID, int numberRespawnOrder);

  // Room events.
  void OnPlayerEnteredRoom(const plat::room::Player& player) override;
  void OnPlayerLeftRoom(const plat::room::Player& player) override;
  void OnLeftRoom() override;
  void OnMasterClientSwitched(const plat::room::Player& newMaster) override;
  void OnDisconnected(plat::room::DisconnectCause cause) override;
  void OnConnectedToMaster() override;
  void OnJoinRoomFailed(short code, const std::string& message) override;
  void OnRoomListUpdate(const std::vector<plat::room::RoomInfo>& rooms) override;

  // Master hand-over, leaving and the checks of the room.
  void SetOwnMaster(const std::string& masterUid);
  // Leaves the match (with isSetting, as the account or a too-long pause asks).
  void LeaveRoom(bool isSetting);
  // Acts on the bots the game server names for a departed player.
  void PhotonCheckLastPlayerLeft(const std::string& botInfor, bool isTeamMode);
  // True when every other player has loaded the match; the user ids as "[a,b,c]".
  bool CheckPlayersOnGameAll(std::string& strUsersIDsList) const;
  void RPCNoticeCheckListPlayer();
  void EndDemo();
  void DisableAllPlayerObject();
  bool CheckRoomExist(const std::string& roomNameCheck) const;

  // Bots.
  void GenerateBots(float timeDelay, BotInfor::PlayerBot bot, bool isAddData);
  void DestroyBots(float timeDelay, int id);
  void DestroyBotTeam(eng::GameObject* own, const BotInfor::PlayerBot& Bot);
  void NumberBotManager(eng::GameObject* bot);
  void ReCollectingBots();
  eng::Routine IEGenerateBots(float timeDelay, BotInfor::PlayerBot bot);
  eng::Routine IEDestroyBots(float timeDelay, int id);
  eng::Routine IEBotRespawn(BotInfor::PlayerBot Bot);
  eng::Routine IEGenerateBotTeamMode();
  static std::string BotActionJson(const BotAction& action);

  // Reports to the game server.
  eng::Routine IEPushInfoServer();
  eng::Routine IEPushPingServer_Master();
  void PushInfoEndBattle();

  // Match car data.
  void LoadingGenericCarsProfiles(const std::string& dataAsJson);
  void LoadingCarInfoBot(const std::string& strjson);

 private:
  // The match replies the manager follows (in its Awake).
  void SubscribeReplies();
  // A player who left the room, as the game server is told of it.
  struct DepartedPlayer {
    std::string uid;
    std::optional<std::int32_t> teamID;
  };

  plat::room::RoomClient* Room() const;
  // The player registry drops the cars that are gone and tells the bots; the
  // scoreboard drops them too.
  static void RefreshRegistry();
  static void RefreshScoreboard();
  // Tells the game server (as master) that a player left the room.
  void ReportDepartedPlayer(const DepartedPlayer& player);
  // Adds a bot's server id once: a respawned bot keeps its one entry.
  void AddBotId(int botID);
  // A bot creation waiting out its delay; false when a removal of that bot
  // came meanwhile (the creation is then dropped).
  bool EndCreateWait(int ticket);
  // Drops every bot creation of that id still waiting; true when one was.
  bool CancelWaitingCreates(int botID);
  bool IsMaster() const;
  // The current room's name as a decimal integer (0 when it is none).
  int RoomId() const;
  plat::room::NetworkView* View();
  // The spawn point of a team at a drawn index, its first point when the index
  // is past that team's list; empty (logged) when the team has no point.
  eng::GameObject* SpawnPointOf(int teamID, int index) const;
  int DrawSpawnIndex();
  void SendUpdateBot(const char* action, int botId) const;
  bool SpawnOwnCar(int carID, const eng::GameObject* point);
  // Binds the skill panel to the own car the first time one is spawned.
  void BindSkillsOnce();
  eng::Ref<eng::GameObject> skillsBoundCar_;  // the own car the skill panel was bound to
  // Players who left while no client of the room was master: the room names
  // the new master after the departure, and that master reports them.
  std::vector<DepartedPlayer> leftWithoutMaster_;
  // The bot creations waiting out their delay: ticket and bot id.
  std::vector<std::pair<int, int>> botCreatesWaiting_;
  int nextBotCreate_ = 0;
};
