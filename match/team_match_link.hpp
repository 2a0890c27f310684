#pragma once
// What the match manager asks of the team battle room: the battle's state
// (whether it has ended, the players who left), the car choice that spawns the
// own car again, and the flag and the team controller that follow the own
// car. The match's composition registers the team room's implementation; with
// none registered (or no team battle in the world) there is no battle state
// and the calls do nothing.
#include <optional>
#include <string>

#include "common/view_link.hpp"
#include "engine/core/game_object.hpp"

class TeamMatchLink : public ViewLink<TeamMatchLink> {
 public:
  virtual ~TeamMatchLink() = default;
  static TeamMatchLink& Get() { return RegisteredOrEmpty(); }

  // Whether the team battle has ended; none while its state is not up.
  virtual std::optional<bool> IsEndGame() const { return std::nullopt; }
  // A player left the battle's room; its statistics are handed over later.
  virtual void AddLeftPlayer(const std::string& /*uid*/) {}

  // Whether the car choice is up in the current world.
  virtual bool CarChoiceUp() const { return false; }
  // The car choice counts down to the own car's spawn.
  virtual void StartingCoundownSpawnPlayer() {}

  // The own car and its team on the flag and the team controller.
  virtual void SetActivePlayer(eng::GameObject* /*objPlayer*/, int /*sttPlayer*/) {}
  virtual void SetTeamID(int /*teamID*/) {}
};
