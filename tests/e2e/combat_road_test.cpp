// Two whole clients fight in one free-for-all room: each car's health comes
// from its player's match records as soon as they arrive and reaches the
// other client, a kill judged on the victim's client credits the shooter on
// both, and each owner pings the game server with its room.
#include <string>

#include <gtest/gtest.h>

#include "car/profile_player.hpp"
#include "combat/bullet.hpp"
#include "combat/player_attacked_manager.hpp"
#include "engine/core/game_object.hpp"
#include "match/health_player.hpp"
#include "match/manager/game_manager.hpp"
#include "platform/room/network_view.hpp"
#include "tests/e2e/match_road_helpers.hpp"
#include "tests/support/match_kit.hpp"

namespace combat_road_test {

namespace {

using cbtest::kRoadSeconds;
using cbtest::MatchKit;

int ActorOf(MatchKit& kit, int i) {
  return kit.Get<int>(i, [](eng::World& w) {
    const auto* me = MatchKit::Room(w).LocalPlayer();
    return me ? me->actorNumber : -1;
  });
}

// The combat manager of the car owned by `actor`, as this client holds it.
PlayerAttackedManager* CarOf(eng::World& world, int actor) {
  for (auto* manager : world.FindObjectsOfType<PlayerAttackedManager>()) {
    const auto* view = manager->GetComponent<plat::room::NetworkView>();
    if (view && view->ownerActor() == actor) return manager;
  }
  return nullptr;
}

struct Seen {
  int currentHealth = -1, maxHealth = -1, score = -1, kill = -1, deathNm = -1;
  bool operator==(const Seen&) const = default;
};

TEST(CombatRoad, AKillOnTheVictimsClientCreditsTheShooterOnBothAndOwnersPing) {
  MatchKit kit({{"combat-device-a", 1}, {"combat-device-b", 2}});
  ASSERT_TRUE(kit.SignInAll());
  cbtest::StartFreeForAll(kit, 0);
  // The own car's statistics come from its player's records, not from the wait's time limit.
  float waitLeft = -1;
  ASSERT_TRUE(kit.RunUntil(
      [&] {
        return kit.Get<bool>(0, [&](eng::World&) {
          GameManager* gm = GameManager::Instance.get();
          eng::GameObject* car = gm ? gm->pPlayer.get() : nullptr;
          const auto* profile = car ? car->GetComponent<ProfilePlayer>() : nullptr;
          if (!profile || !profile->isCarInfoplayer) return false;
          waitLeft = profile->timeout;
          return true;
        });
      },
      kRoadSeconds));
  EXPECT_GT(waitLeft, 0) << "the records arrived and ended the wait early";
  cbtest::StartFreeForAll(kit, 1);
  ASSERT_TRUE(kit.RunUntil([&] { return cbtest::SceneOf(kit, 1) == "GamePlayIO"; }, kRoadSeconds));
  ASSERT_EQ(cbtest::RoomOf(kit, 1), cbtest::RoomOf(kit, 0));
  const int victim = ActorOf(kit, 0), shooter = ActorOf(kit, 1);

  auto seen = [&](int client, int owner) {
    return kit.Get<Seen>(client, [&](eng::World& w) {
      const PlayerAttackedManager* m = CarOf(w, owner);
      return m ? Seen{m->currentHealth, m->maxHealth, m->score, m->kill, m->deathNm} : Seen{};
    });
  };
  // Health and counters travel: each copy shows its owner's full health.
  ASSERT_TRUE(kit.RunUntil(
      [&] {
        const Seen own = seen(0, victim);
        return own.maxHealth > 0 && seen(1, victim) == own && seen(0, shooter) == seen(1, shooter) &&
               seen(1, shooter).maxHealth > 0;
      },
      kRoadSeconds))
      << "victim " << seen(0, victim).currentHealth << "/" << seen(1, victim).currentHealth;
  const Seen before = seen(0, victim);
  EXPECT_EQ(before.currentHealth, before.maxHealth);

  // On the victim's client its copy of the shooter's projectile hits the own car.
  kit.On(0, [&](eng::World& w) {
    auto* bullet = w.CreateObject("Shot")->AddComponent<Bullet>();
    bullet->damageSkill = before.maxHealth * 2;
    bullet->owner = &CarOf(w, shooter)->gameObject();
    CarOf(w, victim)->GetComponent<HealthPlayer>()->TakeDamage(bullet, {}, false, false, false, true);
  });
  ASSERT_TRUE(kit.RunUntil([&] { return seen(0, shooter).score == 10 && seen(1, shooter).score == 10; }, 5));
  for (int client : {0, 1}) {
    EXPECT_EQ(seen(client, shooter).kill, 1) << client;
    EXPECT_EQ(seen(client, victim).deathNm, 1) << client;
  }
  EXPECT_LE(seen(0, victim).currentHealth, 0);

  // Each owner pings the game server with its room, every 15 s; a refused
  // ping changes nothing and the next one follows. Read from the connection.
  kit.server().Reply("ping_photon", "ping_photon", {{"status", 0}, {"message", "Busy"}, {"timeServer", 0}}, true);
  ASSERT_TRUE(kit.RunUntil([&] { return kit.SentBy(0, "ping_photon").size() >= 2; }, 50));
  const int ping = kit.Get<int>(0, [](eng::World& w) { return MatchKit::Room(w).GetPing(); });
  const nlohmann::ordered_json expected = {
      {"uid", kit.Uid(0)}, {"pingValue", ping}, {"roomId", std::stoi(cbtest::RoomOf(kit, 0))}, {"roomType", 1}};
  for (const auto& sent : kit.SentBy(0, "ping_photon")) EXPECT_EQ(sent, expected);
  EXPECT_TRUE(kit.server().Violations().empty());
}

}  // namespace

}  // namespace combat_road_test
