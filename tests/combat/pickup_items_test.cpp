// The arena's pickups on a car spawned from the shipped template: each hands
// its own buff to the car that drives through it, on the car's owner only,
// and vanishes on every client; map geometry, a bot's sensor volume and a
// dead car take nothing and the pickup stays.
#include <string>

#include <gtest/gtest.h>

#include "car/player_controller.hpp"
#include "car/weapons/player_shooter_manager.hpp"
#include "engine/core/registry.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "tests/combat/shipped_car_room.hpp"

namespace pickup_items_test {

namespace {

using combattest::kShippedCarHP;
using combattest::ShippedCarRoom;
using plat::room::RoomClient;

// What a car's manager and controls hold that a pickup may change.
struct Buffs {
  int currentHealth = 0, extraHealth = 0, maxHealth = 0;
  float speed = 0, basicFactor = 0, skillFactor = 0;
  bool operator==(const Buffs&) const = default;
};

Buffs Read(PlayerAttackedManager& m) {
  Buffs b{m.currentHealth, m.extraHealth, m.maxHealth};
  if (auto* driver = m.GetComponent<PlayerController>()) b.speed = driver->speed;
  if (auto* shooter = m.GetComponent<PlayerShooterManager>(); shooter && shooter->listPercentDameSkills) {
    b.basicFactor = (*shooter->listPercentDameSkills)[0];
    b.skillFactor = (*shooter->listPercentDameSkills)[3];
  }
  return b;
}

std::ostream& operator<<(std::ostream& out, const Buffs& b) {
  return out << "{health " << b.currentHealth << " shield " << b.extraHealth << " max " << b.maxHealth << " speed "
             << b.speed << " factors " << b.basicFactor << "/" << b.skillFactor << "}";
}

// The shipped pickup `item` on both clients, at (20, 0, 20).
void ShowPickup(ShippedCarRoom& s, const char* item) {
  for (int i : {0, 1})
    s.room.On(i, [&](eng::World& w, RoomClient&) {
      ASSERT_NE(w.Instantiate(eng::Template{item}, {20, 0, 20}, {}), nullptr) << item;
    });
}

bool PickupShown(ShippedCarRoom& s, int client, const char* tag) {
  return s.room.Get<bool>(client, [&](eng::World& w, RoomClient&) { return w.FindWithTag(tag) != nullptr; });
}

TEST(Pickups, EachKindBuffsTheOwnersShippedCarAndVanishesEverywhere) {
  constexpr int half = kShippedCarHP / 2;
  struct Row {
    const char* item;
    const char* tag;
    Buffs expected;  // on the owner's client, from a car at half health
  };
  const Row rows[] = {
      {"Item_Health", "ItemHealth", {half + 450, 0, kShippedCarHP, 550, 0, 0}},
      {"Item_Speed", "SpeedItem", {half, 0, kShippedCarHP, 660, 0, 0}},
      {"Item_Dame", "DameItem", {half, 0, kShippedCarHP, 550, 1.0f, 0}},
      {"Item_Arm", "ArmItem", {half + 300, 300, kShippedCarHP, 550, 0, 0}},
      {"Item_Cre", "CreItem", {half + 150, 0, kShippedCarHP + 150, 550, 0.1f, 0.1f}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.item);
    ShippedCarRoom s;
    ASSERT_TRUE(s.Ready());
    s.OnCar<bool>(0, 0, [](PlayerAttackedManager& m) {
      m.MinusHealth(half);
      m.SetCurrentHealth();
      return true;
    });
    const Buffs before = s.OnCar<Buffs>(1, 0, [](PlayerAttackedManager& m) { return Read(m); });
    ShowPickup(s, row.item);
    s.Steps(3);
    ASSERT_TRUE(PickupShown(s, 0, row.tag) && PickupShown(s, 1, row.tag));

    s.OnCar<bool>(0, 0, [](PlayerAttackedManager& m) {
      m.transform().SetPosition({20, 0, 20});
      return true;
    });
    for (int i : {0, 1})
      ASSERT_TRUE(s.room.StepUntil([&] { return !PickupShown(s, i, row.tag); }, 40)) << "client " << i;
    s.Steps(2);
    EXPECT_EQ(s.OnCar<Buffs>(0, 0, [](PlayerAttackedManager& m) { return Read(m); }), row.expected);
    // The copy on the other client heals, shields and speeds up by nothing of
    // its own: its health and shield come from the owner's state. Its shots'
    // damage factors follow the owner's, as every client fires its own copy.
    const Buffs copy = s.OnCar<Buffs>(1, 0, [](PlayerAttackedManager& m) { return Read(m); });
    EXPECT_EQ(copy.speed, before.speed);
    EXPECT_EQ(copy.basicFactor, row.expected.basicFactor);
    EXPECT_EQ(copy.skillFactor, row.expected.skillFactor);
    ASSERT_TRUE(s.room.StepUntil(
        [&] {
          const Buffs c = s.OnCar<Buffs>(1, 0, [](PlayerAttackedManager& m) { return Read(m); });
          return c.currentHealth == row.expected.currentHealth && c.extraHealth == row.expected.extraHealth;
        },
        40))
        << "the copy learns the health " << row.expected;
    EXPECT_EQ(s.OnCar<int>(1, 1, [](PlayerAttackedManager& m) { return m.currentHealth; }), kShippedCarHP)
        << "the other car took nothing";
  }
}

TEST(Pickups, MapGeometryABotsSensorAndADeadCarTakeNothing) {
  ShippedCarRoom s;
  ASSERT_TRUE(s.Ready());
  ShowPickup(s, "Item_Health");
  s.room.On(0, [](eng::World& w, RoomClient&) {
    // A wall the spawner showed the pickup in, and a bot's sensor volume reaching it.
    eng::GameObject* wall = w.CreateObject("Wall");
    wall->SetTag("Map");
    wall->transform().SetPosition({20, 0, 20});
    wall->AddComponent<eng::Rigidbody>()->SetKinematic(true);
    wall->AddComponent<eng::BoxCollider>(eng::Vector3{2, 2, 2});
    eng::GameObject* sensor = w.CreateObject("Sensor", &ShippedCarRoom::Car(w, 0)->transform());
    sensor->SetTag("Bot");
    sensor->transform().SetPosition({20, 0, 20});
    sensor->AddComponent<eng::SphereCollider>(1)->SetTrigger(true);
  });
  s.Steps(5);
  EXPECT_TRUE(PickupShown(s, 0, "ItemHealth")) << "the pickup stays";

  // The car dies, then drives its wreck into the pickup.
  s.OnCar<bool>(0, 0, [](PlayerAttackedManager& m) {
    m.MinusHealth(kShippedCarHP);
    m.transform().SetPosition({20, 0, 20});
    return true;
  });
  s.Steps(5);
  EXPECT_TRUE(PickupShown(s, 0, "ItemHealth")) << "a dead car takes no pickup";
  EXPECT_EQ(s.OnCar<int>(0, 0, [](PlayerAttackedManager& m) { return m.currentHealth; }), 0);
}

}  // namespace

}  // namespace pickup_items_test
