// The arena's pickups: each hands its own buff to the car that drives through
// it and switches off; map geometry and a bot's sensor volume take nothing.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "combat/items.hpp"
#include "shot_world.hpp"

namespace {

using shottest::RecordingCar;
using shottest::ShotWorld;

eng::GameObject* Pickup(ShotWorld& s, const std::function<void(eng::GameObject&)>& add) {
  eng::GameObject* item = s.w.CreateObject("Item");
  item->transform().SetPosition({20, 1, 0});
  item->AddComponent<eng::SphereCollider>(1.5f)->SetTrigger(true);
  add(*item);
  return item;
}

template <class T>
std::function<void(eng::GameObject&)> With() {
  return [](eng::GameObject& o) { o.AddComponent<T>(); };
}

TEST(Pickups, EachKindHandsItsBuffToTheCarAndVanishes) {
  struct Case {
    std::function<void(eng::GameObject&)> add;
    const char* buff;
  };
  const Case cases[] = {{With<HealthItem>(), "HealthBuff"},
                        {With<SpeedItem>(), "SpeedBuff"},
                        {With<DameItem>(), "DamageBuff"},
                        {With<DefItem>(), "DefBuff"},
                        {With<CreItem>(), "PowerUpBuff"}};
  for (const Case& c : cases) {
    ShotWorld s;
    RecordingCar* car = s.Car("Car", {0, 1, 0});
    eng::GameObject* item = Pickup(s, c.add);
    s.Steps(1);
    car->transform().SetPosition({20, 1, 0});
    s.Steps(2);
    ASSERT_EQ(car->buffs.size(), 1u) << c.buff;
    EXPECT_EQ(car->buffs[0], c.buff);
    EXPECT_FALSE(item->activeSelf()) << c.buff << ": used up";
  }
}

TEST(Pickups, MapGeometryAndABotsSensorTakeNothing) {
  ShotWorld s;
  eng::GameObject* item = Pickup(s, With<HealthItem>());
  // A wall the spawner showed the pickup in.
  eng::GameObject* wall = s.w.CreateObject("Wall");
  wall->SetTag("Map");
  wall->transform().SetPosition({40, 1, 0});
  wall->AddComponent<eng::Rigidbody>()->SetKinematic(true);
  wall->AddComponent<eng::BoxCollider>(eng::Vector3{2, 2, 2});
  // A bot whose body is far away and whose sensor volume reaches the pickup.
  RecordingCar* bot = s.Car("Bot", {0, 1, 30});
  eng::GameObject* sensor = s.w.CreateObject("Sensor", &bot->transform());
  sensor->SetTag("Bot");
  sensor->AddComponent<eng::SphereCollider>(1)->SetTrigger(true);
  s.Steps(1);
  wall->transform().SetPosition({20, 1, 0});
  sensor->transform().SetPosition({20, 1, 0});
  s.Steps(2);
  EXPECT_TRUE(bot->buffs.empty());
  EXPECT_TRUE(item->activeSelf()) << "the pickup stays";
}

}  // namespace
