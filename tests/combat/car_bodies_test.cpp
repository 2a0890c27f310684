// The bodies of the shipped player cars and bots: each rises from the car's
// pivot, which stands on the ground, so a car spawned on the ground is not
// half inside it, and a basic shot flying level from a muzzle 1 m up meets
// a car standing on the same ground with a real overlap, not a graze.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bots/bot_controller.hpp"
#include "car/weapons/player_shooter_manager.hpp"
#include "common/car_template_names.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "tests/support/shipped_scenes.hpp"

namespace car_bodies_test {

namespace {

TEST(CarBodies, EveryShippedCarStandsOnTheGroundAndMeetsALevelShotAtMuzzleHeight) {
  eng::World w;
  cbtest::RegisterShippedScenes();
  // Every shipped car that fights: the player cars with weapons and the bots.
  std::vector<std::string> cars;
  constexpr float kSpacing = 20;
  for (const auto& table : {car_templates::listnameCar, car_templates::listnameBotCar})
    for (std::string_view name : table) {
      if (!w.registry().Template(name)) continue;
      eng::GameObject* car =
          w.Instantiate(eng::Template{std::string(name)}, {static_cast<float>(cars.size()) * kSpacing, 0, 0}, {});
      ASSERT_NE(car, nullptr) << name;
      if (car->GetComponent<PlayerShooterManager>() || car->GetComponent<BotController>())
        cars.emplace_back(name);
      else
        car->transform().SetPosition({0, 0, 1000});  // out of the way
    }
  ASSERT_GE(cars.size(), 22u) << "the eleven weapon cars as players' cars, and the bots";
  w.Step(0.02f);
  auto& physics = w.service<eng::PhysicsWorld>();
  // The car's own solid body, not its weapons' trigger volumes.
  const auto body = [&](std::size_t i, eng::Vector3 at, float radius) {
    for (eng::Collider* c : physics.OverlapSphere(at, radius, eng::kAllLayers, eng::QueryTriggers::Ignore))
      if (&c->transform().root()->gameObject() == &c->gameObject() && c->gameObject().name().find(cars[i]) == 0)
        return true;
    return false;
  };
  for (std::size_t i = 0; i < cars.size(); ++i) {
    SCOPED_TRACE(cars[i]);
    const float x = static_cast<float>(i) * kSpacing;
    // A shot of radius 0.5 at 1 m reaches down to 0.5 m: the body is there
    // to 0.75 m at least, so the shot sinks a quarter metre into it.
    EXPECT_TRUE(body(i, {x, 1, 1.4f}, 0.25f)) << "a level shot at muzzle height only grazes the body";
    EXPECT_FALSE(body(i, {x, -0.3f, 0}, 0.2f)) << "the body reaches into the ground";
  }
}

}  // namespace

}  // namespace car_bodies_test
