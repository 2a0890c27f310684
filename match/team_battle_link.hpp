#pragma once
// What the team battle's state hands to the own car's damage manager, which
// the combat layer above provides: the end of the battle on each player car,
// the end-of-battle report and a support credit. With no implementation
// registered nothing happens.
#include <cstdint>
#include <optional>

#include "common/view_link.hpp"
#include "engine/core/game_object.hpp"

class TeamBattleLink : public ViewLink<TeamBattleLink> {
 public:
  virtual ~TeamBattleLink() = default;
  static TeamBattleLink& Get() { return RegisteredOrEmpty(); }

  // The battle is over: the own car stops, takes its result and opens the
  // result panel 2 s later; other clients' cars do nothing.
  virtual void EndBattleTeam(eng::GameObject& /*car*/) {}
  // Sends "team_endbattle" for the own car, once per battle.
  virtual void SendTeamEndBattle(eng::GameObject& /*car*/, bool /*winAndMVP*/) {}
  // One support credit for the car: its counter and its car's tally.
  virtual void AddSupport(eng::GameObject& /*car*/) {}
  // The chest type and coins the reply to the report gave the car.
  struct Reward {
    int typeBox = 0;
    std::int64_t gifCoin = 0;
  };
  virtual std::optional<Reward> RewardOf(const eng::GameObject& /*car*/) { return std::nullopt; }
};
