#pragma once
// The room launcher: a scene object of the "Menu" scene that takes the player
// from a mode choice into a room of the room service and on into the match
// scene (free-for-all, team battle, demo, tutorial), under a start watchdog
// that returns to the menu when a stage takes too long. Binds `_launcher`
// while it lives; its statics carry the match set-up into the match scene.
//
// launcher.cpp holds the roads and the room callbacks, launcher_watchdog.cpp
// the watchdog and the way back, launcher_team.cpp the team battle's
// readiness and scene entry.
#include <string>
#include <vector>

#include "common/prefs_keys.hpp"
#include "engine/core/async_operation.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/world.hpp"
#include "platform/room/callback_target.hpp"

namespace plat::room {
class RoomClient;
}

// The kind of match the match scene plays.
enum class ModeType { NONE = 0, IO = 1, TEAM = 2, DEMO = 3, TUTORIAL = 4 };

class Launcher : public plat::room::CallbackTarget {
 public:
  // The current menu's launcher.
  static inline eng::PerWorld<eng::Ref<Launcher>> _launcher;
  // The mode of the match being entered; NONE again with every new launcher.
  static inline eng::PerWorld<ModeType> modeGame;
  // The friend-list text of the last "friend" reply, kept for the lobby.
  static inline eng::PerWorld<std::string> friendsJson;
  // The car taken into the match; set by the menu before it connects.
  static inline eng::PerWorld<int> carID{0};
  // The battle id of the last team battle given by the game server; -1 before one.
  static inline eng::PerWorld<int> roomName{-1};

  // Room names, limits and the fixed region of the roads.
  static constexpr const char* kSceneIO = PrefsKeys::SceneModeIOName;
  static constexpr const char* kSceneTeam = PrefsKeys::SceneModeTeamName;
  static constexpr const char* kSceneMenu = PrefsKeys::SceneMenuName;
  static constexpr const char* kFixedRegion = "asia";
  static constexpr const char* kReadyKey = "Realdy";
  static constexpr int kDisconnectTimeoutMs = 30000;
  static constexpr int kTeamRoomPlayers = 6;
  static constexpr float kHeldLoadProgress = 0.9f;

  // Scene-supplied: the menu panel hidden when a connection starts.
  eng::Ref<eng::GameObject> controlPanel;
  // Player limit of a free-for-all room.
  int maxPlayersPerRoom = 4;

  bool isJoinedBattle = false;  // a team battle was entered from this menu visit
  int totalMatchPlayers = -1;   // players of the matched team battle
  eng::AsyncOp aop;             // the preloaded team match scene
  bool isProgess = false;       // the ready report was sent
  bool isJoinedRoom = false;    // the battle room was joined
  int roomIDTeamMode = -1;      // team room of an accepted invitation; -1: none pending
  int roomIDIO = -1;            // free-for-all room given by the game server
  std::vector<std::string> listUsersIDsReady;
  std::string regionCode;  // region of an accepted invitation
  bool isInvited = false;
  bool isGoTeamInGame = false;  // the preloaded team scene was released
  bool isConnecting = false;    // this launcher asked for the current connection
  eng::RoutineHandle routineWaitStartingGame;
  std::string gameVersion = "1";
  float timeStartingGameCounter = 0;
  float timeWaitStartingGameMax = 45;
  float timeWaitGoInGameMax = 25;
  bool isLoading = false;  // the team scene is preloaded and waiting

  void Awake() override;
  void Update() override { OnStartGameButtonClicked(); }

  // ---- roads from the menu (launcher.cpp)
  void ChooseModeIO() { modeGame = ModeType::IO; }
  void Connect();
  void StartDemoGame();
  void StartTutGame();
  void ChooseModeTeam(const std::string& regionCode);
  void InviteAccepted(int roomID, const std::string& regionCode);
  void JoinOrCreateRoomIo(int roomId);
  void LoadIOInGame();

  // ---- watchdog and the way back (launcher_watchdog.cpp)
  void WaitStartingGame(float timeWait);
  void DestroyWaitRoutine();
  void BackToMenuScene();

  // ---- team battle (launcher_team.cpp)
  void FindRoomButton(int battleId, const std::string& regionCode);
  void GoToTeamInGame();
  bool CheckPlayersReady() const;
  bool IsAlready() const;
  void GetPlayersReady();
  std::string GetListUsersIDsReady();
  void CheckLoadDone();
  // The master client's ready check, every frame of a team battle.
  void OnStartGameButtonClicked();

  // ---- room callbacks
  void OnCreateRoomFailed(short code, const std::string& message) override;
  void OnJoinRoomFailed(short code, const std::string& message) override;
  void OnCreatedRoom() override;
  void OnDisconnected(plat::room::DisconnectCause cause) override;
  void OnJoinedRoom() override;
  void OnPlayerEnteredRoom(const plat::room::Player& player) override;
  void OnPlayerLeftRoom(const plat::room::Player& player) override;
  void OnJoinRandomFailed(short code, const std::string& message) override;
  void OnConnectedToMaster() override;

 private:
  // The room and battle replies the launcher follows (in its Awake).
  void SubscribeReplies();
  plat::room::RoomClient& Room() const;
  // Connected to the master server (not a game server) and ready for operations.
  bool IsReadyOnMaster() const;
  // Asks for a reconnection when connected but not ready on the master server;
  // true when the connected-to-master callback is still to come.
  bool ReconnectWhenNeeded();
  void ApplyRegionAndConnect(const std::string& region);
  void SendTeamDisBattle() const;
  void SendIoJoinRoom() const;
  void SendIoJoinRoomConfirm(int success) const;
  void CreateOwnRoom();
  bool AskForMatchRoom(ModeType mode);
  void StartTeamRoomRoutine();
  void StartInvitationRoutine(int roomID, const std::string& region);
  void SetReady();
  void OnJoinedTeamRoom();

  eng::Routine IEWaitStartingGame(float timeWait);
  eng::Routine IEJoinRoomIo(int roomId);
  eng::Routine IELoadIOScene();
  eng::Routine IETeamRoom();
  eng::Routine IEInvitation(int roomID, std::string region);
  eng::Routine IEPreloadTeamScene();

  // One waiting team-room or invitation request at a time: a second start
  // (a reconnection reaching the master server) replaces the first.
  eng::RoutineHandle routineTeamRoom;
  eng::RoutineHandle routineInvitation;
  eng::AsyncOp ioLoad;
};
