// Idle player cars in a whole team battle against the server's bots: cars
// that are shot, pushed, dragged and killed but never driven keep to the
// ground and stay at the arena, on their owner's client and on every other
// client's copy, for the whole battle.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "car/player_controller.hpp"
#include "engine/core/game_object.hpp"
#include "platform/room/network_view.hpp"
#include "tests/e2e/team_road_helpers.hpp"
#include "tests/support/match_kit.hpp"

namespace idle_cars_test {

namespace {

using cbtest::MatchKit;

constexpr int kBattleSeconds = 300;  // the battle's clock; the cars are looked at every second
// A throw-up lifts a car 3 m for 1.1 s; a car off the ground for longer stays there.
constexpr int kOffGroundSamples = 2;
// The team arena's walls stand at x ±40.5 and z ±25.5; a car squeezed
// against one by a bot may end up a little way into or past it.
constexpr float kArenaX = 40.5f + 5, kArenaZ = 25.5f + 5;

struct LivingCar {
  int actor = -1;
  eng::Vector3 position;
};

// The living player cars of client i (a wreck rises out of the arena).
std::vector<LivingCar> LivingCars(MatchKit& kit, int i) {
  return kit.Get<std::vector<LivingCar>>(i, [](eng::World& w) {
    std::vector<LivingCar> cars;
    for (auto* driving : w.FindObjectsOfType<PlayerController>()) {
      if (driving->isDead) continue;
      const auto* view = driving->GetComponent<plat::room::NetworkView>();
      cars.push_back({view ? view->ownerActor() : -1, driving->transform().position()});
    }
    return cars;
  });
}

std::string Where(const LivingCar& car, int client) {
  const eng::Vector3 p = car.position;
  return "client " + std::to_string(client) + ", car of actor " + std::to_string(car.actor) + " at (" +
         std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}

TEST(IdleCars, KeepToTheGroundAndTheArenaOnEveryClientThroughATeamBattle) {
  MatchKit kit({{"idle-cars-a", 1}, {"idle-cars-b", 3}, {"idle-cars-c", 1}});
  ASSERT_TRUE(kit.SignInAll());
  cbtest::IntoOneTeamBattle(kit);
  std::map<std::pair<int, int>, int> offGround;  // (client, actor): samples in a row
  for (int second = 0; second < kBattleSeconds; ++second) {
    kit.RunFor(1);
    for (int i = 0; i < kit.size(); ++i)
      for (const LivingCar& car : LivingCars(kit, i)) {
        SCOPED_TRACE("second " + std::to_string(second));
        const eng::Vector3 p = car.position;
        ASSERT_TRUE(std::abs(p.x) <= kArenaX && std::abs(p.z) <= kArenaZ) << Where(car, i);
        ASSERT_GE(p.y, -0.05f) << "under the ground: " << Where(car, i);
        int& above = offGround[{i, car.actor}];
        above = p.y > 0.05f ? above + 1 : 0;
        ASSERT_LE(above, kOffGroundSamples) << "held off the ground: " << Where(car, i);
      }
  }
}

}  // namespace

}  // namespace idle_cars_test
