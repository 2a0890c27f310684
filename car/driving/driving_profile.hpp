#pragma once
// What the driving reads of a car's match profile: whether it is ready, the
// car's team and its full speed (level entry 0). The car's scene or the
// spawn code fills it; other cars' teams are read from their drivers.
#include <optional>

namespace eng {
class GameObject;
}

struct DrivingProfile {
  bool isReady = false;
  int teamID = 0;
  float speed = 0;
};

// The team of a car of the match: a player's car by its driver's profile, a
// bot by its ready bot profile; nothing for any other object.
std::optional<int> TeamOfCar(const eng::GameObject& car);
// The local player's team in this match.
int LocalTeam();
