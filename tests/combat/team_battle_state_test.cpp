// A team battle between two clients' cars: the per-car tallies live with the
// team score keeper and survive a respawn, a respawned car reads the player's
// totals back, and a support is credited within 20 s of the victim's last
// hit and not after.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>

#include "car/profile_player.hpp"
#include "combat/bullet.hpp"
#include "combat/car_combat_view.hpp"
#include "combat/player_attacked_manager.hpp"
#include "combat/team_battle_view.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "match/game_manager.hpp"
#include "match/health_player.hpp"
#include "match/player_data.hpp"
#include "match/sync_transform.hpp"
#include "match/team_controller.hpp"
#include "net/netwowk_data.hpp"
#include "platform/room/network_view.hpp"
#include "platform/room/testing/room_clients.hpp"
#include "tests/combat/combat_test_car.hpp"

namespace team_battle_state_test {

namespace {

using plat::room::RoomClient;
using plat::room::testkit::RoomClients;

constexpr const char* kCar = "TeamTestCar";
constexpr int kCarId = 3;

// Seconds the wall clock of both clients has moved on.
std::atomic<int> wallSeconds{0};

void SetUpClient(int index, eng::World& w, RoomClient&) {
  NetwowkData::uid = "user" + std::to_string(index);
  const auto start = std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 365 * 50);
  w.clock().wallClock = [start] { return start + std::chrono::seconds(wallSeconds.load()); };
  w.registry().AddTemplate(kCar, [](eng::World& world) {
    eng::GameObject* car = CreateCombatTestCar(world, kCar);
    car->GetComponent<ProfilePlayer>()->carID = kCarId;
    car->SetActive(true);
    return car;
  });
  GameManager* match = w.CreateObject("GameManager")->AddComponent<GameManager>();
  match->modeGame = ModeType::TEAM;
  match->SetEnabled(false);  // only its mode is read
  w.CreateObject("TeamController")->AddComponent<TeamController>();
  w.CreateObject("PlayerData")->AddComponent<PlayerData>();
}

struct TeamCars : ::testing::Test {
  RoomClients room{2, {.setup = SetUpClient}};

  void SetUp() override {
    wallSeconds = 0;
    RegisterCarCombatView();
    RegisterTeamBattleView();
    ASSERT_TRUE(room.ConnectAll());
    ASSERT_TRUE(room.JoinAll("team"));
    for (int i : {0, 1}) Spawn(i);
  }

  void Spawn(int client) {
    room.On(client, [](eng::World&, RoomClient& c) { c.Instantiate(kCar, {}, eng::Quaternion::identity()); });
    ASSERT_TRUE(room.StepUntil(
        [&] {
          return OnCar<bool>(client, client, [](PlayerAttackedManager& m) { return m.isReady && m.maxHealth > 0; });
        },
        100));
    room.Step(5);
  }

  static PlayerAttackedManager* Car(eng::World& w, int owner) {
    for (auto* m : w.FindObjectsOfType<PlayerAttackedManager>())
      if (m->GetComponent<plat::room::NetworkView>()->ownerActor() == owner + 1) return m;
    return nullptr;
  }
  template <class T>
  T OnCar(int client, int owner, std::function<T(PlayerAttackedManager&)> fn) {
    return room.Get<T>(client, [&](eng::World& w, RoomClient&) {
      PlayerAttackedManager* m = Car(w, owner);
      return m ? fn(*m) : T{};
    });
  }
  template <class T>
  T OnKeeper(int client, std::function<T(CarTallies&)> fn) {
    return room.Get<T>(client, [&](eng::World&, RoomClient&) { return fn(TeamController::Instance->tallies); });
  }
  // On `client`: a projectile of `shooter`'s car hits `victim`'s car.
  void Shoot(int client, int shooter, int victim, int damage) {
    room.On(client, [&](eng::World& w, RoomClient&) {
      auto* bullet = w.CreateObject("Shot")->AddComponent<Bullet>();
      bullet->damageSkill = damage;
      bullet->owner = &Car(w, shooter)->gameObject();
      Car(w, victim)->GetComponent<HealthPlayer>()->TakeDamage(bullet, {}, false, false, false, true);
    });
  }
};

TEST_F(TeamCars, TheTalliesAndTotalsOfADeadCarCarryOverToTheNextCar) {
  Shoot(0, 1, 0, 400);  // judged on client 0, the victim's owner
  room.Step(10);
  EXPECT_EQ(OnKeeper<int>(1, [](CarTallies& t) { return t.carTotalDames[kCarId]; }), 400)
      << "the shooter's owner keeps the damage";
  EXPECT_EQ(OnKeeper<int>(1, [](CarTallies& t) { return t.bestDame; }), 400);
  EXPECT_EQ(OnKeeper<int>(0, [](CarTallies& t) { return t.carTotalDames[kCarId]; }), 0);
  Shoot(0, 1, 0, 1000);  // the kill
  ASSERT_TRUE(
      room.StepUntil([&] { return OnKeeper<int>(0, [](CarTallies& t) { return t.carDeaths[kCarId]; }) == 1; }, 40));
  room.Step(10);
  EXPECT_EQ(OnKeeper<int>(1, [](CarTallies& t) { return t.carKills[kCarId]; }), 1);
  EXPECT_EQ(OnKeeper<int>(1, [](CarTallies& t) { return t.carScores[kCarId]; }), 10);
  EXPECT_EQ(OnKeeper<int>(1, [](CarTallies& t) { return t.carTotalDames[kCarId]; }), 1400);
  EXPECT_EQ(OnKeeper<int>(1, [](CarTallies& t) { return t.bestDame; }), 1000);
  for (int client : {0, 1})
    EXPECT_EQ(room.Get<int>(client,
                            [](eng::World&, RoomClient&) {
                              return TeamController::Instance->scoreB + TeamController::Instance->scoreA;
                            }),
              PlayerAttackedManager::kTeamKillPoints)
        << "the kill's team points on client " << client;

  // The team respawn: the dead car goes, a new car object takes its place.
  room.On(0, [](eng::World& w, RoomClient& c) { c.Destroy(&Car(w, 0)->gameObject()); });
  room.Step(10);
  Spawn(0);
  EXPECT_EQ(
      OnCar<bool>(0, 0, [](PlayerAttackedManager& m) { return &m.tallies() == &TeamController::Instance->tallies; }),
      true);
  EXPECT_EQ(OnKeeper<int>(0, [](CarTallies& t) { return t.carDeaths[kCarId]; }), 1) << "the tallies outlive the car";
  EXPECT_EQ(OnCar<int>(0, 0, [](PlayerAttackedManager& m) { return m.deathNm; }), 1)
      << "the new car continues the player's stored totals";
  EXPECT_EQ(OnCar<int>(1, 1, [](PlayerAttackedManager& m) { return m.kill * 100 + m.score; }), 110);
}

TEST_F(TeamCars, ASupportIsCreditedWithinTwentySecondsOfTheVictimsLastHit) {
  struct Step {
    int hitAt, checkAt;
    int supports;  // client 1's supports after the check
  };
  for (const Step& s : {Step{0, 19, 1}, Step{19, 40, 1}, Step{40, 60, 2}}) {
    wallSeconds = s.hitAt;
    Shoot(0, 1, 0, 10);  // car 1 hits car 0: the hit time of user0 on every client
    room.Step(10);
    wallSeconds = s.checkAt;
    // Car 0 dies to another car: the judge asks car 1's owner to credit a support.
    room.On(0, [](eng::World& w, RoomClient&) { Car(w, 1)->CheckSupport("user0"); });
    room.Step(10);
    EXPECT_EQ(OnCar<int>(1, 1, [](PlayerAttackedManager& m) { return m.supPortNm; }), s.supports)
        << "hit at " << s.hitAt << " s, death at " << s.checkAt << " s";
    EXPECT_EQ(OnKeeper<int>(1, [](CarTallies& t) { return t.carSupports[kCarId]; }), s.supports);
    EXPECT_EQ(OnKeeper<int>(0, [](CarTallies& t) { return t.carSupports[kCarId]; }), 0);
  }
}

}  // namespace

}  // namespace team_battle_state_test
