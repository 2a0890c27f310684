// Hits between two clients in one room: only the victim's owner applies a
// hit and its health reaches the copy; while the owner is paused the
// shooter's client judges; a kill credits the shooter on every client; a
// freeze is shown on every client through the server; calls that change a
// car's state are ignored from anyone but the client that may send them.
#include <gtest/gtest.h>

#include <string>

#include "car/profile_player.hpp"
#include "combat/bullet.hpp"
#include "combat/car_combat_view.hpp"
#include "combat/player_attacked_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "match/health_player.hpp"
#include "match/object_pooler.hpp"
#include "match/sync_transform.hpp"
#include "net/netwowk_data.hpp"
#include "platform/room/network_view.hpp"
#include "platform/room/testing/room_clients.hpp"
#include "tests/combat/combat_test_car.hpp"

namespace hits_between_clients_test {

namespace {

using plat::room::RoomClient;
using plat::room::testkit::RoomClients;

// Both clients register a template under this name, so a car instantiated by one client can also
// be built on the other.
constexpr const char* kCar = "HitTestCar";
constexpr const char* kIce = "IceBallImpact";

// Runs once for each client's world, giving it its own user id, the car and ice templates and an
// effect pool.
void SetUpClient(int index, eng::World& w, RoomClient&) {
  NetwowkData::uid = "user" + std::to_string(index);
  w.registry().AddTemplate(kCar, [](eng::World& world) {
    eng::GameObject* car = CreateCombatTestCar(world, kCar);
    car->SetActive(true);
    return car;
  });
  w.registry().AddTemplate(kIce, [](eng::World& world) { return world.CreateObject(kIce); });
  auto* pool = w.CreateObject("Pool")->AddComponent<ObjectPooler>();
  // The pool starts with no ice objects and creates them on demand. The last test relies on this
  // when it takes an empty pool as proof that no effect was shown.
  pool->itemsToPool.push_back({0, eng::Template{kIce}, kIce, true});
}

// Two clients in one room, each owning one car, so there are four car instances: an owner's car
// and a copy of it on the other client.
struct TwoCars : ::testing::Test {
  RoomClients room{2, {.setup = SetUpClient}};

  void SetUp() override {
    RegisterCarCombatView();
    ASSERT_TRUE(room.ConnectAll());
    ASSERT_TRUE(room.JoinAll("arena"));
    for (int i : {0, 1})
      room.On(i, [](eng::World&, RoomClient& c) { c.Instantiate(kCar, {}, eng::Quaternion::identity()); });
    // Health gives 0 while a car is still missing, so waiting for 1000 in all four combinations
    // covers both the spawning and the starting health.
    ASSERT_TRUE(room.StepUntil(
        [&] {
          for (int client : {0, 1})
            for (int owner : {0, 1})
              if (Health(client, owner) != 1000) return false;
          return true;
        },
        100));
  }

  // On client `client`, the car owned by client `owner`.
  static PlayerAttackedManager* Car(eng::World& w, RoomClient& c, int owner) {
    // Actor numbers start at 1 while client indexes start at 0, so client 0's car has owner actor
    // 1. This relies on the clients joining in index order.
    const int actor = owner + 1;
    (void)c;
    for (auto* m : w.FindObjectsOfType<PlayerAttackedManager>())
      if (m->GetComponent<plat::room::NetworkView>()->ownerActor() == actor) return m;
    return nullptr;
  }
  // Runs fn on one client's instance of a car. A car that isn't there gives T{}, that is 0 or
  // false, which lets the wait in SetUp poll before the cars exist.
  template <class T>
  T OnCar(int client, int owner, std::function<T(PlayerAttackedManager&)> fn) {
    return room.Get<T>(client, [&](eng::World& w, RoomClient& c) {
      PlayerAttackedManager* m = Car(w, c, owner);
      return m ? fn(*m) : T{};
    });
  }
  int Health(int client, int owner) {
    return OnCar<int>(client, owner, [](PlayerAttackedManager& m) { return m.currentHealth; });
  }
  // On client `client`: a projectile of `shooter`'s car (as that client sees it) hits `victim`'s car.
  void Shoot(int client, int shooter, int victim, int damage, const char* tag = "Untagged", float stunTime = 0) {
    // The projectile is a plain object in one client's world and TakeDamage is called directly, so
    // no collision or network message starts the hit. Both cars must already exist there. The tag
    // is what makes a hit a freeze in the ice test.
    room.On(client, [&](eng::World& w, RoomClient& c) {
      eng::GameObject* shot = w.CreateObject("Shot");
      shot->SetTag(tag);
      auto* bullet = shot->AddComponent<Bullet>();
      bullet->damageSkill = damage;
      bullet->stun_timeSkill = stunTime;
      bullet->owner = &Car(w, c, shooter)->gameObject();
      Car(w, c, victim)->GetComponent<HealthPlayer>()->TakeDamage(bullet, {}, false, false, false, true);
    });
  }
  // The flag is set directly on both clients' instances, so both agree at once that the owner is
  // paused and no step is needed before shooting.
  void Pause(int owner, bool paused) {
    for (int client : {0, 1})
      OnCar<bool>(client, owner, [&](PlayerAttackedManager& m) { return m.isIdlePause = paused; });
  }
};

TEST_F(TwoCars, OnlyTheVictimsOwnerAppliesAHitAndTheCopyLearnsTheHealth) {
  Shoot(1, 1, 0, 300);  // client 1 does not own car 0: dropped there
  // The steps give a wrongly applied hit time to travel, so the health is checked on both clients
  // and not just on the one that fired.
  room.Step(5);
  EXPECT_EQ(Health(0, 0), 1000);
  EXPECT_EQ(Health(1, 0), 1000);

  Shoot(0, 1, 0, 300);  // the owner's copy of the projectile
  // No step runs between the shot and this check: the owner applies the hit within the call, and
  // only the copy has to wait for the network.
  EXPECT_EQ(Health(0, 0), 700);
  ASSERT_TRUE(room.StepUntil([&] { return Health(1, 0) == 700; }, 40)) << "the copy never learnt the health";
  EXPECT_EQ(OnCar<int>(1, 1, [](PlayerAttackedManager& m) { return m.damageDeal; }), 0)
      << "the shooter's own client did not judge this hit";
  // Damage dealt is counted on the client that judged the hit, so client 0's copy of car 1 holds
  // 300 while client 1's own car still holds 0.
  EXPECT_EQ(OnCar<int>(0, 1, [](PlayerAttackedManager& m) { return m.damageDeal; }), 300);
}

TEST_F(TwoCars, AKillCreditsTheShooterOnEveryClientOnce) {
  // 1500 exceeds the full 1000 health, so one hit kills, and the kill is worth 10 points.
  Shoot(0, 1, 0, 1500);
  ASSERT_TRUE(room.StepUntil(
      [&] {
        return OnCar<int>(0, 1, [](PlayerAttackedManager& m) { return m.score; }) == 10 &&
               OnCar<int>(1, 1, [](PlayerAttackedManager& m) { return m.score; }) == 10;
      },
      40));
  for (int client : {0, 1}) {
    EXPECT_EQ(OnCar<int>(client, 1, [](PlayerAttackedManager& m) { return m.kill; }), 1) << client;
    EXPECT_EQ(OnCar<int>(client, 0, [](PlayerAttackedManager& m) { return m.deathNm; }), 1) << client;
  }
  // A second credit would show as a score of 20 and two deaths after these steps.
  Shoot(0, 1, 0, 1500);  // already dead: no second death or credit
  room.Step(10);
  for (int client : {0, 1}) {
    EXPECT_EQ(OnCar<int>(client, 1, [](PlayerAttackedManager& m) { return m.score; }), 10) << client;
    EXPECT_EQ(OnCar<int>(client, 0, [](PlayerAttackedManager& m) { return m.deathNm; }), 1) << client;
  }
}

TEST_F(TwoCars, WhileTheOwnerIsPausedTheShootersClientJudgesAndCreditsItself) {
  Pause(0, true);
  Shoot(1, 1, 0, 400);
  EXPECT_EQ(Health(1, 0), 600) << "the shooter's client applies the hit to its copy";
  // 700 is more than the 600 left, so this hit kills. The wait below looks at client 0, which did
  // not judge it and has to learn of the score and the death over the network.
  Shoot(1, 1, 0, 700);
  ASSERT_TRUE(room.StepUntil(
      [&] {
        return OnCar<int>(0, 1, [](PlayerAttackedManager& m) { return m.score; }) == 10 &&
               OnCar<bool>(0, 0, [](PlayerAttackedManager& m) { return m.isDie; });
      },
      40));
  for (int client : {0, 1}) {
    EXPECT_EQ(OnCar<int>(client, 1, [](PlayerAttackedManager& m) { return m.kill; }), 1) << client;
    EXPECT_EQ(OnCar<int>(client, 0, [](PlayerAttackedManager& m) { return m.deathNm; }), 1) << client;
    EXPECT_TRUE(OnCar<bool>(client, 0, [](PlayerAttackedManager& m) { return m.isDie; })) << client;
  }
}

TEST_F(TwoCars, AFreezeStopsTheCarAndIsShownOnEveryClientThroughTheServer) {
  // 100 damage leaves the car alive, so the stun is seen on its own for its 2 seconds.
  Shoot(0, 1, 0, 100, "Bullet_Ice_car2", 2);
  EXPECT_TRUE(OnCar<bool>(0, 0, [](PlayerAttackedManager& m) { return m.isStun; }));
  auto iceShown = [&](int client) {
    return room.Get<bool>(client, [](eng::World&, RoomClient&) {
      for (const auto& ref : ObjectPooler::sharedInstance.get()->pooledObjects)
        if (ref && ref->CompareTag(kIce) && ref->activeSelf()) return true;
      return false;
    });
  };
  // No step has run since the shot, so the server cannot have returned the call yet, although
  // isStun is already set.
  EXPECT_FALSE(iceShown(0)) << "a call via the server runs on the sender when the server returns it";
  ASSERT_TRUE(room.StepUntil([&] { return iceShown(0) && iceShown(1); }, 20));
  // Seconds are turned into whole frames. The 0.2 s beyond the stun leaves room for the dropped
  // fraction and for the effect's later start.
  room.Step(static_cast<int>(2.2f / room.frameSeconds()));
  EXPECT_FALSE(OnCar<bool>(0, 0, [](PlayerAttackedManager& m) { return m.isStun; }));
  EXPECT_FALSE(iceShown(0) || iceShown(1)) << "the effect ends with the freeze";
}

TEST_F(TwoCars, StateCallsFromAClientThatMayNotSendThemAreIgnored) {
  // Client 1 neither owns car 0 nor judges for it: its death and shield calls change nothing anywhere.
  room.On(1, [](eng::World& w, RoomClient& c) {
    auto* view = Car(w, c, 0)->GetComponent<plat::room::NetworkView>();
    // Both ways of sending are tried: one goes to all clients including the sender, the other
    // comes back through the server. The death count is therefore checked on client 1 as well.
    view->RPC("AddDeath", plat::room::RpcTarget::All);
    view->RPC("ShowIceBallEffect", plat::room::RpcTarget::AllViaServer, 2.f);
  });
  room.Step(10);
  for (int client : {0, 1})
    EXPECT_EQ(OnCar<int>(client, 0, [](PlayerAttackedManager& m) { return m.deathNm; }), 0) << client;
  // The list is checked for being empty rather than for active objects, so even an effect that had
  // already ended would be noticed.
  EXPECT_TRUE(room.Get<bool>(
      0, [](eng::World&, RoomClient&) { return ObjectPooler::sharedInstance.get()->pooledObjects.empty(); }));
}

}  // namespace

}  // namespace hits_between_clients_test
