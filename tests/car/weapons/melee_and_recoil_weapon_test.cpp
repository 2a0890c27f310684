// The Rhino, Sword and Rocket weapons across two clients: every cast plays
// on both; the Rhino's effects follow its basic range, its flame follows
// only its owner's word; the Rocket's recoil throws the car against the
// turret's aim; the Sword's star dash ends where it began, off the
// synchronized position only while it runs.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "car/driving/player_cars.hpp"
#include "car/player_controller.hpp"
#include "car/profile_player.hpp"
#include "car/weapons/cars/player_shooter_rhino_car.hpp"
#include "car/weapons/cars/player_shooter_rocket_car.hpp"
#include "car/weapons/cars/player_shooter_sword_car.hpp"
#include "combat/car_combat_view.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "match/object_pooler.hpp"
#include "match/sync_transform.hpp"
#include "platform/room/network_view.hpp"
#include "platform/room/testing/room_clients.hpp"

namespace {

using plat::room::RoomClient;
using plat::room::testkit::RoomClients;

constexpr const char* kCar = "WeaponTestCar";

// Builds the car with weapon component W; `parts` adds its scene parts.
template <class W>
void SetUpClient(eng::World& w, std::function<void(eng::World&, eng::GameObject&, W&)> parts) {
  w.registry().AddTemplate(kCar, [parts](eng::World& world) {
    eng::GameObject* car = world.CreateObject(kCar);
    car->SetActive(false);
    car->AddComponent<plat::room::NetworkView>();
    auto* profile = car->AddComponent<ProfilePlayer>();
    profile->timeout = 0;
    ProfilePlayer::LevelItem level;
    level.rank = 3;
    level.rankSkill1 = 3;
    profile->listLevels = {level};
    car->AddComponent<eng::Rigidbody>()->SetUseGravity(false);
    car->AddComponent<SyncTransform>();
    auto* weapons = car->AddComponent<W>();
    parts(world, *car, *weapons);
    car->SetActive(true);
    return car;
  });
  w.CreateObject("Pool")->AddComponent<ObjectPooler>();
}

template <class W>
struct TwoClients {
  RoomClients room;
  explicit TwoClients(std::function<void(eng::World&, eng::GameObject&, W&)> parts)
      : room(2, {.setup = [parts](int, eng::World& w, RoomClient&) { SetUpClient<W>(w, parts); }}) {}

  static W* Weapons(eng::World& w) { return w.FindObjectOfType<W>(); }

  void Start() {
    RegisterCarCombatView();
    ASSERT_TRUE(room.ConnectAll());
    ASSERT_TRUE(room.JoinAll("arena"));
    room.On(0, [](eng::World&, RoomClient& c) { c.Instantiate(kCar, {}, eng::Quaternion::identity()); });
    ASSERT_TRUE(room.StepUntil(
        [&] {
          for (int i : {0, 1})
            if (!room.Get<bool>(i, [](eng::World& w, RoomClient&) {
                  auto* weapons = Weapons(w);
                  return weapons && weapons->isAllReadyRange;
                }))
              return false;
          return true;
        },
        40));
    room.Step(2);
  }
  template <class R>
  R On(int client, std::function<R(W&)> read) {
    return room.Get<R>(client, [read](eng::World& w, RoomClient&) { return read(*Weapons(w)); });
  }
};

TEST(RhinoWeapon, EffectsFollowTheBasicRangeAndTheFlameOnlyItsOwnersWord) {
  TwoClients<PlayerShooter_Rhino_car> two([](eng::World& world, eng::GameObject& car, PlayerShooter_Rhino_car& w) {
    w.effectSkill01Left = world.CreateObject("Left", &car.transform());
    w.effectSkill01Right = world.CreateObject("Right", &car.transform());
    w.fire_engine = world.CreateObject("Flame", &car.transform());
  });
  two.Start();
  for (int client : {0, 1}) {
    SCOPED_TRACE(client);
    const float range = two.On<float>(client, [](auto& w) { return w.rangeSkill0; });
    ASSERT_FLOAT_EQ(range, 3);
    EXPECT_NEAR(two.On<float>(client, [](auto& w) { return w.effectSkill01Left->transform().localPosition().z; }), 5.1f,
                1e-4f);
    EXPECT_NEAR(two.On<float>(client, [](auto& w) { return w.effectSkill01Right->transform().localPosition().z; }),
                -5.1f, 1e-4f);
  }
  // A copy's forged "Fire" is ignored on both clients.
  two.room.On(1, [](eng::World& w, RoomClient&) {
    TwoClients<PlayerShooter_Rhino_car>::Weapons(w)->gameObject().GetComponent<plat::room::NetworkView>()->RPC(
        "Fire", plat::room::RpcTarget::AllViaServer, true);
  });
  two.room.Step(5);
  for (int client : {0, 1})
    EXPECT_TRUE(two.On<bool>(client, [](auto& w) { return w.fire_engine->activeSelf(); })) << client;
  // The owner's standing car hides the flame everywhere.
  two.room.On(0, [](eng::World& w, RoomClient&) { TwoClients<PlayerShooter_Rhino_car>::Weapons(w)->FireEngine(true); });
  two.room.Step(5);
  for (int client : {0, 1})
    EXPECT_FALSE(two.On<bool>(client, [](auto& w) { return w.fire_engine->activeSelf(); })) << client;
}

TEST(RhinoWeapon, ABasicAttackShowsItsHitBoxForPointEightSecondsOnEveryClient) {
  TwoClients<PlayerShooter_Rhino_car> two([](eng::World& world, eng::GameObject& car, PlayerShooter_Rhino_car& w) {
    w.bullet_L1 = world.CreateObject("Box", &car.transform());
    w.bullet_L1->SetActive(false);
  });
  two.Start();
  two.room.On(
      0, [](eng::World& w, RoomClient&) { TwoClients<PlayerShooter_Rhino_car>::Weapons(w)->AttackSkill(0, true); });
  int frames[2] = {0, 0};
  for (int round = 0; round < 80; ++round) {
    two.room.Step();
    for (int client : {0, 1}) frames[client] += two.On<bool>(client, [](auto& w) { return w.bullet_L1->activeSelf(); });
  }
  for (int client : {0, 1})
    EXPECT_NEAR(frames[client] * two.room.frameSeconds(), PlayerShooter_Rhino_car::kAttackBoxTime,
                two.room.frameSeconds() * 1.01f)
        << client;
}

TEST(RocketWeapon, ARecoilShotThrowsTheCarAgainstTheTurretsAim) {
  TwoClients<PlayerShooter_Rocket_car> two([](eng::World& world, eng::GameObject& car, PlayerShooter_Rocket_car& w) {
    w.turret1 = world.CreateObject("Turret", &car.transform());
  });
  two.Start();
  // The turret aims along +x while the body faces +z: the car goes to -x.
  for (int client : {0, 1})
    two.room.On(client, [](eng::World& w, RoomClient&) {
      TwoClients<PlayerShooter_Rocket_car>::Weapons(w)->turret1->transform().SetRotation(
          eng::Quaternion::Euler({0, 90, 0}));
    });
  two.room.On(0, [](eng::World& w, RoomClient&) {
    auto* weapons = TwoClients<PlayerShooter_Rocket_car>::Weapons(w);
    weapons->PlayAttackSkill(2, false, true);
  });
  const eng::Vector3 v = two.On<eng::Vector3>(0, [](auto& w) { return w.rid->velocity(); });
  EXPECT_NEAR(v.x, -40, 1e-3f);
  EXPECT_NEAR(v.z, 0, 1e-3f);
}

TEST(RocketWeapon, ATappedRecoilShotWithNoTargetFiresNothingAndClearsTheStopOnBothClients) {
  TwoClients<PlayerShooter_Rocket_car> two([](eng::World& world, eng::GameObject& car, PlayerShooter_Rocket_car& w) {
    w.turret1 = world.CreateObject("Turret", &car.transform());
    w.control = car.AddComponent<Player_Rocket_car>();
  });
  two.Start();
  for (int client : {0, 1})
    two.room.On(client, [](eng::World& w, RoomClient&) {
      TwoClients<PlayerShooter_Rocket_car>::Weapons(w)->control->isStop = true;
    });
  two.room.On(
      0, [](eng::World& w, RoomClient&) { TwoClients<PlayerShooter_Rocket_car>::Weapons(w)->AttackSkill(2, true); });
  two.room.Step(5);
  for (int client : {0, 1}) {
    EXPECT_FALSE(two.On<bool>(client, [](auto& w) { return w.control->isStop; })) << client;
    const eng::Vector3 v = two.On<eng::Vector3>(client, [](auto& w) { return w.rid->velocity(); });
    EXPECT_NEAR(eng::Vector3::Distance(v, {}), 0, 1e-4f) << client << ": no recoil without a shot";
  }
}

TEST(SwordWeapon, TheStarDashEndsWhereItBeganOnBothClientsOffTheSyncOnlyMeanwhile) {
  TwoClients<PlayerShooter_Sword_car> two([](eng::World& world, eng::GameObject& car, PlayerShooter_Sword_car& w) {
    w.turret = world.CreateObject("Turret", &car.transform());
  });
  two.Start();
  const eng::Vector3 start = two.On<eng::Vector3>(0, [](auto& w) { return w.transform().position(); });
  two.room.On(
      0, [](eng::World& w, RoomClient&) { TwoClients<PlayerShooter_Sword_car>::Weapons(w)->AttackSkill(3, false); });
  bool moved[2] = {false, false}, offSync[2] = {false, false};
  for (int round = 0; round < 80; ++round) {
    two.room.Step();
    for (int client : {0, 1}) {
      const bool running = two.On<bool>(client, [](auto& w) { return w.starDashing(); });
      const bool notSync = two.On<bool>(client, [](auto& w) { return w.syncTransform->notSync; });
      EXPECT_EQ(notSync, running) << client << " at round " << round;
      offSync[client] = offSync[client] || notSync;
      const eng::Vector3 p = two.On<eng::Vector3>(client, [](auto& w) { return w.transform().position(); });
      moved[client] = moved[client] || eng::Vector3::Distance(p, start) > 3;
    }
  }
  for (int client : {0, 1}) {
    EXPECT_TRUE(offSync[client]) << client;
    if (client == 0) {
      EXPECT_TRUE(moved[client]);
    }
    const eng::Vector3 p = two.On<eng::Vector3>(client, [](auto& w) { return w.transform().position(); });
    EXPECT_NEAR(eng::Vector3::Distance(p, start), 0, 0.05f) << client;
  }
}

}  // namespace
