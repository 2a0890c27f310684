#pragma once
// The match profile of a player's car: what the match manager writes when it
// spawns the own car. The car's own set-up (levels, statistics) belongs to
// the car's subsystem and is not part of this component yet.
#include <string>

#include "data/records/match_records.hpp"
#include "engine/core/world.hpp"

class ProfilePlayer : public eng::Component {
 public:
  int carID = 0;
  int star = 0;
  int teamID = 0;
  int numberRespawn = 0;  // respawns used with this car, at most 4
  std::string userID;     // the owner's user id

  // Sets the profile up for its owner with the given car.
  void SetPlayer(const UserCar& /*userCar*/) {}
};
