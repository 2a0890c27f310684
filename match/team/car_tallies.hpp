#pragma once
// The per-car tallies of one player in a team battle, indexed by car id. In a
// team battle the team score keeper holds them for the whole battle scene, so
// every car object the player drives adds to the same lists; outside team
// battles each car manager keeps its own. Car ids run from 0 to kCarIds - 1:
// an id outside that range changes and reads nothing.
#include <array>
#include <cstddef>
#include <vector>

struct CarTallies {
  static constexpr int kCarIds = 20;

  std::vector<int> carKills, carDeaths, carSupports, carScores, carTotalDames;
  std::vector<int> carDoubleKills, carTripleKills, carQuadraKills, carPentaKills, carMegaKills;
  // Seconds each car was in play.
  std::array<double, kCarIds> carTimes{};
  // The player's largest single hit of the battle.
  int bestDame = 0;

  CarTallies() {
    for (std::vector<int>* list : Lists()) list->assign(kCarIds, 0);
  }

  std::array<std::vector<int>*, 10> Lists() {
    return {&carKills,       &carDeaths,      &carSupports,    &carScores,     &carTotalDames,
            &carDoubleKills, &carTripleKills, &carQuadraKills, &carPentaKills, &carMegaKills};
  }

  static bool Holds(const std::vector<int>& list, int carID) {
    return carID >= 0 && static_cast<std::size_t>(carID) < list.size();
  }
  static int At(const std::vector<int>& list, int carID) {
    return Holds(list, carID) ? list[static_cast<std::size_t>(carID)] : 0;
  }
  static void Add(std::vector<int>& list, int carID, int amount) {
    if (Holds(list, carID)) list[static_cast<std::size_t>(carID)] += amount;
  }
  static void Set(std::vector<int>& list, int carID, int value) {
    if (Holds(list, carID)) list[static_cast<std::size_t>(carID)] = value;
  }
  double TimeOf(int carID) const {
    return carID >= 0 && carID < kCarIds ? carTimes[static_cast<std::size_t>(carID)] : 0.0;
  }
  void AddTime(int carID, double seconds) {
    if (carID >= 0 && carID < kCarIds) carTimes[static_cast<std::size_t>(carID)] += seconds;
  }
};
