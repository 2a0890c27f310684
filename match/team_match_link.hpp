#pragma once
// What the match manager and the HUD ask of the team battle room: the
// battle's state (whether it has ended, the players who left), the result
// rows of the end screen, the car choice that spawns the own car again, and
// the flag (its cages, the own car it follows) and the team controller. The match's composition registers the team
// room's implementation; with none registered (or no team battle in the world) there is no battle state and the calls
// do nothing.
#include <optional>
#include <string>
#include <vector>

#include "common/view_link.hpp"
#include "engine/core/game_object.hpp"

namespace eng {
class Renderer;
class ParticleSystem;
}  // namespace eng

class TeamMatchLink : public ViewLink<TeamMatchLink> {
 public:
  virtual ~TeamMatchLink() = default;
  static TeamMatchLink& Get() { return RegisteredOrEmpty(); }

  // Whether the team battle has ended; none while its state is not up.
  virtual std::optional<bool> IsEndGame() const { return std::nullopt; }
  // A player left the battle's room; its statistics are handed over later.
  virtual void AddLeftPlayer(const std::string& /*uid*/) {}
  // The end screen's rows of both teams, sorted by score, seen from `teamID`;
  // `playerAttacked` (the own car) sends the battle's end once.
  virtual void InstanceItemTeam(int /*teamID*/, eng::GameObject* /*playerAttacked*/) {}
  virtual void ShowCarTeamEndGame(bool /*isShow*/) {}

  // Whether the car choice is up in the current world.
  virtual bool CarChoiceUp() const { return false; }
  // The car choice counts down to the own car's spawn.
  virtual void StartingCoundownSpawnPlayer() {}

  // Whether the flag is up in the current world.
  virtual bool FlagUp() const { return false; }
  // The arena's cages and flag particles the flag shows its owner with.
  virtual void DataTransmission(eng::Renderer* /*cage1*/, eng::Renderer* /*cage2*/, eng::Renderer* /*cage3*/,
                                const std::vector<eng::ParticleSystem*>& /*particles*/) {}
  // The own car and its team on the flag and the team controller.
  virtual void SetActivePlayer(eng::GameObject* /*objPlayer*/, int /*sttPlayer*/) {}
  virtual void SetTeamID(int /*teamID*/) {}
};
