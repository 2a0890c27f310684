// The Panther car's weapon across two clients: a dash plays on both, driven
// for the push projectile's range / 15 + 0.05 s; an area preview sent by
// anyone but the car's owner is ignored.
#include <gtest/gtest.h>

#include <string>

#include "car/profile_player.hpp"
#include "car/weapons/cars/player_shooter_panther_car.hpp"
#include "combat/bullet.hpp"
#include "combat/car_combat_view.hpp"
#include "combat/player_attacked_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "match/object_pooler.hpp"
#include "platform/room/network_view.hpp"
#include "platform/room/testing/room_clients.hpp"

namespace panther_weapon_test {

namespace {

using plat::room::RoomClient;
using plat::room::testkit::RoomClients;

constexpr const char* kCar = "PantherTestCar";
constexpr const char* kPush = "BulletPanther_car3";
constexpr float kPushRange = 6;  // range units: a dash of 6 / 15 = 0.4 s

// Both clients run this, so each world holds the same car template, push template and pool, and
// the dash can play in either one.
void SetUpClient(int, eng::World& w, RoomClient&) {
  w.registry().AddTemplate(kCar, [](eng::World& world) {
    eng::GameObject* car = world.CreateObject(kCar);
    // The car stays inactive while it is put together and is switched on last, once the profile,
    // bullet names and turret are in place.
    car->SetActive(false);
    car->AddComponent<plat::room::NetworkView>();
    auto* profile = car->AddComponent<ProfilePlayer>();
    // The profile waits up to this long for match records; none arrive here, so zero lets it go
    // ahead without them.
    profile->timeout = 0;
    profile->listLevels = {ProfilePlayer::LevelItem{}};
    car->AddComponent<PlayerAttackedManager>();
    auto* weapons = car->AddComponent<PlayerShooter_Panther_car>();
    // The push sits at index 2, the same index the dash test passes to AttackSkill.
    weapons->lstbulletName = {"", "", kPush, ""};
    weapons->turret1 = world.CreateObject("Turret", &car->transform());
    car->SetActive(true);
    return car;
  });
  // The push: numbers known from its template, no velocity, no end of its own.
  w.registry().AddTemplate(kPush, [](eng::World& world) {
    eng::GameObject* push = world.CreateObject(kPush);
    auto* bullet = push->AddComponent<Bullet>();
    bullet->isGetData = true;
    bullet->originalRange = kPushRange;
    bullet->isSetParticle = true;
    bullet->speed = 0;
    return push;
  });
  auto* pool = w.CreateObject("Pool")->AddComponent<ObjectPooler>();
  pool->itemsToPool.push_back({0, eng::Template{kPush}, kPush, true});
}

// Null until the car exists in that client's world. SetUp checks for this; the later callers
// dereference the result directly and rely on SetUp having succeeded.
PlayerShooter_Panther_car* Weapons(eng::World& w) { return w.FindObjectOfType<PlayerShooter_Panther_car>(); }

struct PantherCar : ::testing::Test {
  RoomClients room{2, {.setup = SetUpClient}};

  void SetUp() override {
    RegisterCarCombatView();
    ASSERT_TRUE(room.ConnectAll());
    ASSERT_TRUE(room.JoinAll("arena"));
    room.On(0, [](eng::World&, RoomClient& c) { c.Instantiate(kCar, {}, eng::Quaternion::identity()); });
    // Client 0 creates the car and so owns it, while client 1 gets its copy only after some steps.
    // Waiting for both profiles to be filled keeps the tests from casting on a half-built car.
    ASSERT_TRUE(room.StepUntil(
        [&] {
          for (int i : {0, 1})
            if (!room.Get<bool>(i, [](eng::World& w, RoomClient&) {
                  auto* weapons = Weapons(w);
                  return weapons && weapons->profile && weapons->profile->isCarInfoplayer;
                }))
              return false;
          return true;
        },
        40));
  }
  bool Dashing(int client) {
    return room.Get<bool>(client, [](eng::World& w, RoomClient&) { return Weapons(w)->dashing(); });
  }
};

TEST_F(PantherCar, ADashDrivesOnEveryClientForThePushRangeOverFifteenPlusASettle) {
  room.On(0, [](eng::World& w, RoomClient&) { Weapons(w)->AttackSkill(2, false); });
  int frames[2] = {0, 0};
  bool started[2] = {false, false};
  // The rounds must outlast the dash, or the frame count would be cut short. Each client is
  // sampled once after every step, so its count times the frame length is its dash time.
  for (int round = 0; round < 40; ++round) {
    room.Step();
    for (int client : {0, 1}) {
      const bool dashing = Dashing(client);
      started[client] = started[client] || dashing;
      frames[client] += dashing ? 1 : 0;
    }
  }
  // With a range of 6 this is 6 / 15 + 0.05 = 0.45 s.
  const float expected = kPushRange / PlayerShooter_Panther_car::kPushRangePerSecond + 0.05f;
  for (int client : {0, 1}) {
    EXPECT_TRUE(started[client]) << "client " << client;
    // Sampling in whole frames can miss the true length by up to one frame; the extra 1% absorbs
    // float rounding.
    EXPECT_NEAR(frames[client] * room.frameSeconds(), expected, room.frameSeconds() * 1.01f) << "client " << client;
  }
}

TEST_F(PantherCar, AnAreaPreviewFromAnyoneButTheOwnerIsIgnored) {
  // Client 1 holds a copy: its forged preview must not switch skill 3 on anywhere.
  room.On(1, [](eng::World& w, RoomClient&) {
    // The call goes straight through the view to all clients, client 1 included, so the sender's
    // own copy has to reject it too.
    Weapons(w)->gameObject().GetComponent<plat::room::NetworkView>()->RPC("Rpc_OnReg", plat::room::RpcTarget::All,
                                                                          std::int16_t{3}, true);
  });
  // Time for the call to arrive, so that an index still at 0 means it was rejected, not that it is
  // still on its way.
  room.Step(5);
  for (int client : {0, 1})
    EXPECT_EQ(room.Get<int>(client, [](eng::World& w, RoomClient&) { return Weapons(w)->skillIndex; }), 0)
        << "client " << client;
  // The owner's own preview reaches both.
  room.On(0, [](eng::World& w, RoomClient&) {
    // Same call and payload as the forged one, with only the sender changed. Reaching 3 within the
    // same five steps shows that the earlier 0 came from the ownership check.
    Weapons(w)->gameObject().GetComponent<plat::room::NetworkView>()->RPC("Rpc_OnReg", plat::room::RpcTarget::All,
                                                                          std::int16_t{3}, true);
  });
  room.Step(5);
  for (int client : {0, 1})
    EXPECT_EQ(room.Get<int>(client, [](eng::World& w, RoomClient&) { return Weapons(w)->skillIndex; }), 3)
        << "client " << client;
}

}  // namespace

}  // namespace panther_weapon_test
