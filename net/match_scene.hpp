#pragma once
// What the rosters and the connection manager ask of the match scene: the
// launcher, the battle's player statistics, the game manager's bots and its
// way out of the room, and the HUD's notice. The match registers its
// implementation at composition; with none registered, or a piece of the
// scene not up, a call does nothing.
#include <optional>
#include <string>

#include "common/view_link.hpp"
#include "data/records/match_records.hpp"

class MatchScene : public ViewLink<MatchScene> {
 public:
  virtual ~MatchScene() = default;

  // The registered scene, or the empty one.
  static MatchScene& Get() { return RegisteredOrEmpty(); }

  // The launcher.
  virtual void SetTotalMatchPlayers(int) {}
  virtual void GoToTeamInGame() {}
  virtual void WaitStartingGame(int) {}
  virtual void FindRoomButton(int, const std::string&) {}

  // The statistics of the first player who left the room and has a record;
  // both leave the battle's lists.
  virtual std::optional<PlayerStatistics> TakeLeftPlayerStatistics() { return std::nullopt; }

  // The game manager.
  virtual void GenerateBots(float, BotInfor::PlayerBot, bool) {}
  virtual void DestroyBots(float, int) {}
  virtual void PhotonCheckLastPlayerLeft(const std::string&, bool) {}
  // Whether the game manager is up, and its way out of the match room.
  virtual bool HasGameManager() { return false; }
  virtual void LeaveRoom(bool /*isSetting*/) {}

  // The match HUD: a notice over the match; false when the HUD is not up.
  virtual bool ShowNotify(const std::string&) { return false; }
};
