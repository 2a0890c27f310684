#pragma once
// The room launcher: places the client in a free-for-all or team room and
// loads the match scene. Binds `_launcher` while it lives. This holds the
// operations the server replies call; the room flow fills them in.
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

// The kind of match the match scene plays.
enum class ModeType { NONE = 0, IO = 1, TEAM = 2, DEMO = 3, TUTORIAL = 4 };

class Launcher : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<Launcher>> _launcher;
  // The mode of the current match, set before the match scene loads.
  static inline eng::PerWorld<ModeType> modeGame;
  // The friend-list text of the last "friend" reply, kept for the lobby.
  static inline eng::PerWorld<std::string> friendsJson;
  // The car taken into the match; set by the menu before it connects.
  static inline eng::PerWorld<int> carID{0};
  // The battle id of the team match given by the game server; -1 before one.
  static inline eng::PerWorld<int> roomName{-1};

  // Players of the current team battle (both rosters).
  int totalMatchPlayers = 0;
  // What was asked last; the room flow acts on it.
  int startWaitSeconds = 0;
  int joinedRoomId = -1;
  int foundBattleId = -1;
  bool backToMenu = false;
  bool ioSceneLoaded = false;
  bool teamSceneOpened = false;

  void Awake() override { _launcher = this; }

  void JoinOrCreateRoomIo(int roomId) {
    WaitStartingGame(20);
    joinedRoomId = roomId;
  }
  void BackToMenuScene() { backToMenu = true; }
  void LoadIOInGame() { ioSceneLoaded = true; }
  void WaitStartingGame(float seconds) { startWaitSeconds = static_cast<int>(seconds); }
  void DestroyWaitRoutine() { startWaitSeconds = 0; }
  void FindRoomButton(int battleID, const std::string& region) {
    eng::Log::Info("FindRoomButton " + std::to_string(battleID) + " region " + region);
    foundBattleId = battleID;
  }
  void GoToTeamInGame() { teamSceneOpened = true; }
};
