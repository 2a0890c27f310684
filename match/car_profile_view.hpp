#pragma once
// What the match manager asks of a player car's match profile, which lives
// with the car above the match: set the own new car up, and read whose car
// an object is. The car registers its implementation at composition; with
// none registered, or an object without a profile, nothing is set up and no
// owner is known.
#include <optional>
#include <string>

#include "common/view_link.hpp"
#include "engine/core/game_object.hpp"

class CarProfileView : public ViewLink<CarProfileView> {
 public:
  virtual ~CarProfileView() = default;
  static CarProfileView& Get() { return RegisteredOrEmpty(); }

  // The spawn code's values for the own new car; a team match also gives the
  // car's team and the number of earlier respawns.
  struct OwnCar {
    int carID = 0;
    int star = 0;
    std::optional<int> teamID;
    std::optional<int> numberRespawn;
  };
  // Writes the values into the car's profile, then sets the profile up for
  // its owner; false when the car has no profile.
  virtual bool SetUpOwnCar(eng::GameObject& /*car*/, const OwnCar& /*values*/) { return false; }
  // The user id of the car's driver; nullopt when the object has no profile.
  virtual std::optional<std::string> OwnerUserID(const eng::GameObject& /*car*/) { return std::nullopt; }
  // The team of the car's driver; nullopt when the object has no profile.
  virtual std::optional<int> TeamOf(const eng::GameObject& /*car*/) { return std::nullopt; }
  // The car id of the car's profile; nullopt when the object has no profile.
  virtual std::optional<int> CarIdOf(const eng::GameObject& /*car*/) { return std::nullopt; }
};
