#pragma once
// One car's totals of a team battle, and the car list text of
// "team_endbattle": a compact JSON array of these records, the fourteen keys
// in the order of kMyCarKeys.
#include <cstdint>
#include <string>
#include <vector>

struct MyCar {
  std::int32_t carId = 0, kill = 0, die = 0, support = 0, score = 0, playingTime = 0, totalDame = 0, star = 0,
               combo = 0, doubleKill = 0, tripleKill = 0, quadraKill = 0, pentaKill = 0, megaKill = 0;
  bool operator==(const MyCar&) const = default;
};

struct MyCarKey {
  const char* key;
  std::int32_t MyCar::*field;
};
inline constexpr MyCarKey kMyCarKeys[] = {
    {"carId", &MyCar::carId},
    {"kill", &MyCar::kill},
    {"die", &MyCar::die},
    {"support", &MyCar::support},
    {"score", &MyCar::score},
    {"playingTime", &MyCar::playingTime},
    {"totalDame", &MyCar::totalDame},
    {"star", &MyCar::star},
    {"combo", &MyCar::combo},
    {"doubleKill", &MyCar::doubleKill},
    {"tripleKill", &MyCar::tripleKill},
    {"quadraKill", &MyCar::quadraKill},
    {"pentaKill", &MyCar::pentaKill},
    {"megaKill", &MyCar::megaKill},
};

// The car list text: [{"carId":3,"kill":2,...,"megaKill":0}]; "[]" for no record.
std::string CarListText(const std::vector<MyCar>& cars);
