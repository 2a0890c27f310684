// Two whole clients fight in one free-for-all room until each has died once:
// each death sends its life's "endbattle" with the life's figures, the
// victory panel opens a second later with the reply's chest, coins and
// revival price, the replay respawns the car after 5 s with its counters
// reset and reports the run's end, and the paid revival brings the car back
// at once with its counters kept, its gems paid and "respawn" sent. While
// the owner is paused the shooter's client judges the death, and the owner
// reports the life once.
#include <string>

#include <gtest/gtest.h>

#include "bots/bot_controller.hpp"
#include "car/player_controller.hpp"
#include "car/profile_player.hpp"
#include "combat/bullet.hpp"
#include "combat/player_attacked_manager.hpp"
#include "engine/core/game_object.hpp"
#include "match/health_player.hpp"
#include "match/hud/ui_play_game_manager.hpp"
#include "match/manager/game_manager.hpp"
#include "net/netwowk_data.hpp"
#include "platform/room/network_view.hpp"
#include "tests/e2e/match_road_helpers.hpp"
#include "tests/support/match_kit.hpp"

namespace combat_death_test {

namespace {

using cbtest::kRoadSeconds;
using cbtest::MatchKit;
using Json = nlohmann::ordered_json;

int ActorOf(MatchKit& kit, int i) {
  return kit.Get<int>(i, [](eng::World& w) {
    const auto* me = MatchKit::Room(w).LocalPlayer();
    return me ? me->actorNumber : -1;
  });
}

PlayerAttackedManager* CarOf(eng::World& world, int actor) {
  for (auto* manager : world.FindObjectsOfType<PlayerAttackedManager>()) {
    const auto* view = manager->GetComponent<plat::room::NetworkView>();
    if (view && view->ownerActor() == actor) return manager;
  }
  return nullptr;
}

struct Life {
  int currentHealth = -1, maxHealth = -1, score = -1, kill = -1, timePlay = -1, timeSurvive = -1, isRespawn = -1;
  bool dead = false, bodyShown = false;
};

struct Fight {
  MatchKit kit{{{"death-device-a", 1}, {"death-device-b", 2}}};
  int actors[2] = {-1, -1};

  ::testing::AssertionResult Ready() {
    if (!kit.SignInAll()) return ::testing::AssertionFailure() << "sign-in";
    if (auto r = cbtest::AllIntoOneArena(kit); !r) return r;
    actors[0] = ActorOf(kit, 0);
    actors[1] = ActorOf(kit, 1);
    const bool full = kit.RunUntil(
        [&] {
          StillBots();
          for (int client : {0, 1})
            for (int owner : {0, 1})
              if (const Life l = Of(client, owner); l.maxHealth <= 0 || l.currentHealth != l.maxHealth) return false;
          return true;
        },
        kRoadSeconds);
    if (!full) return ::testing::AssertionFailure() << "the cars never reach their full health on both clients";
    return ::testing::AssertionSuccess();
  }

  // The room's bots stand still and hold their fire: their shots, spawned on
  // every client, would hit the cars whose health the test follows.
  void StillBots() {
    for (int client : {0, 1})
      kit.On(client, [](eng::World& w) {
        for (auto* bot : w.FindObjectsOfType<BotController>(true)) bot->isDie = true;
      });
  }

  // On client `client`, the car of client `owner`.
  Life Of(int client, int owner) {
    return kit.Get<Life>(client, [&](eng::World& w) {
      const PlayerAttackedManager* m = CarOf(w, actors[owner]);
      if (!m) return Life{};
      const auto* driver = m->GetComponent<PlayerController>();
      const eng::GameObject* body = m->allObj_Off.empty() ? nullptr : m->allObj_Off[0].get();
      return Life{m->currentHealth,
                  m->maxHealth,
                  m->score,
                  m->kill,
                  m->timePlay,
                  m->timeSurvive,
                  m->isRespawn,
                  driver && driver->isDead,
                  body ? body->activeSelf() : true};
    });
  }

  // On the victim's own client, its copy of the shooter's projectile hits the victim's car.
  void Kill(int victim, int shooter) {
    kit.On(victim, [&](eng::World& w) {
      PlayerAttackedManager* target = CarOf(w, actors[victim]);
      auto* bullet = w.CreateObject("Shot")->AddComponent<Bullet>();
      bullet->damageSkill = target->maxHealth * 3;
      bullet->owner = &CarOf(w, actors[shooter])->gameObject();
      target->GetComponent<HealthPlayer>()->TakeDamage(bullet, {}, false, false, false, true);
    });
  }

  UIPlayGameManager::VictoryFigures Panel(int client, bool& shown) {
    return kit.Get<UIPlayGameManager::VictoryFigures>(client, [&](eng::World&) {
      UIPlayGameManager* hud = UIPlayGameManager::Instance.get();
      const eng::GameObject* panel = hud ? hud->panelVictory.get() : nullptr;
      shown = panel && panel->activeSelf();
      return hud ? hud->victory : UIPlayGameManager::VictoryFigures{};
    });
  }
};

TEST(CombatDeath, EachDeathReportsItsLifeAndTheWayBackIsTheReplayOrThePaidRevival) {
  Fight f;
  ASSERT_TRUE(f.Ready());
  const std::string room = cbtest::RoomOf(f.kit, 0);

  // Client 0 kills client 1's car: client 1's life ends with no kill.
  f.Kill(1, 0);
  ASSERT_TRUE(f.kit.RunUntil([&] { return f.kit.SentBy(1, "endbattle").size() == 1; }, 10));
  const Life dead1 = f.Of(1, 1);
  EXPECT_TRUE(dead1.dead);
  EXPECT_EQ(f.kit.SentBy(1, "endbattle")[0], (Json{{"uid", f.kit.Uid(1)},
                                                   {"carId", 2},
                                                   {"score", 0},
                                                   {"doubleKill", 0},
                                                   {"tripleKill", 0},
                                                   {"quadraKill", 0},
                                                   {"pentaKill", 0},
                                                   {"megaKill", 0},
                                                   {"killNumber", 0},
                                                   {"isRespawn", 0},
                                                   {"timePlayWithCar", dead1.timePlay}}));
  for (int client : {0, 1})
    ASSERT_TRUE(f.kit.RunUntil([&] { return !f.Of(client, 1).bodyShown; }, 2)) << "client " << client;

  // The victory panel opens 1 s after the death with the stand-in's reply:
  // no chest, 20 coins, a first revival at 10 gems.
  bool shown = false;
  f.kit.RunFor(0.8f);
  f.Panel(1, shown);
  EXPECT_FALSE(shown) << "the panel waits a second for the reply";
  ASSERT_TRUE(f.kit.RunUntil(
      [&] {
        f.Panel(1, shown);
        return shown;
      },
      0.5f));
  const UIPlayGameManager::VictoryFigures panel1 = f.Panel(1, shown);
  EXPECT_EQ(panel1, (UIPlayGameManager::VictoryFigures{"0", static_cast<float>(dead1.timeSurvive), 0, 0, 0, 0, 0, 0, 0,
                                                       20, 10}));
  // A second death notice of the same life changes nothing: no second report.
  f.kit.On(1, [&](eng::World& w) {
    CarOf(w, f.actors[1])
        ->GetComponent<plat::room::NetworkView>()
        ->RPC("OffObj", plat::room::RpcTarget::AllBufferedViaServer);
  });
  f.kit.RunFor(0.5);
  EXPECT_EQ(f.kit.SentBy(1, "endbattle").size(), 1u);

  // The replay: the car comes back 5 s later with full health, and the run's end is reported.
  f.kit.On(1, [](eng::World&) { UIPlayGameManager::Instance->Continue(); });
  EXPECT_EQ(f.kit.Get<bool>(1, [](eng::World&) { return UIPlayGameManager::Instance->panelVictory->activeSelf(); }),
            false);
  ASSERT_TRUE(f.kit.RunUntil([&] { return f.kit.SentBy(1, "io_endgame").size() == 1; }, 10));
  EXPECT_EQ(f.kit.SentBy(1, "io_endgame")[0], (Json{{"uid", f.kit.Uid(1)}, {"roomId", std::stoi(room)}}));
  f.kit.RunFor(4.5f);
  EXPECT_FALSE(f.Of(1, 1).bodyShown) << "still waiting out the 5 s";
  for (int client : {0, 1})
    ASSERT_TRUE(f.kit.RunUntil([&] { return f.Of(client, 1).bodyShown; }, 2)) << "client " << client;
  const Life back1 = f.Of(1, 1);
  EXPECT_FALSE(back1.dead);
  EXPECT_EQ(back1.currentHealth, back1.maxHealth);
  EXPECT_EQ(back1.isRespawn, 0);

  // Client 1 kills client 0's car, which made one kill this life.
  f.kit.server().Reply("endbattle", "endbattle",
                       {{"status", 1}, {"box", R"({"type":2})"}, {"respawnGem", 15}, {"coin", 3'000'000'000LL}}, true);
  f.Kill(0, 1);
  ASSERT_TRUE(f.kit.RunUntil([&] { return f.kit.SentBy(0, "endbattle").size() == 1; }, 10));
  const Life dead0 = f.Of(0, 0);
  EXPECT_EQ(f.kit.SentBy(0, "endbattle")[0], (Json{{"uid", f.kit.Uid(0)},
                                                   {"carId", 1},
                                                   {"score", 10},
                                                   {"doubleKill", 0},
                                                   {"tripleKill", 0},
                                                   {"quadraKill", 0},
                                                   {"pentaKill", 0},
                                                   {"megaKill", 0},
                                                   {"killNumber", 1},
                                                   {"isRespawn", 0},
                                                   {"timePlayWithCar", dead0.timePlay}}));
  for (int client : {0, 1}) EXPECT_EQ(f.Of(client, 1).score, 10) << "client " << client << ": the kill credit";
  ASSERT_TRUE(f.kit.RunUntil(
      [&] {
        f.Panel(0, shown);
        return shown;
      },
      1.5f));
  EXPECT_EQ(f.Panel(0, shown), (UIPlayGameManager::VictoryFigures{"1", static_cast<float>(dead0.timeSurvive), 0, 0, 0,
                                                                  0, 0, 0, 2, 3'000'000'000LL, 15}));

  // The paid revival: at once, the 64-bit gem balance pays the price, the
  // kill and score stay and the revival is reported.
  const std::int64_t gems = f.kit.Get<std::int64_t>(0, [](eng::World&) { return (*NetwowkData::userGameData)->gem; });
  ASSERT_GE(gems, 15);
  f.kit.On(0, [](eng::World&) { UIPlayGameManager::Instance->Revial(); });
  EXPECT_EQ(f.kit.Get<std::int64_t>(0, [](eng::World&) { return (*NetwowkData::userGameData)->gem; }), gems - 15);
  EXPECT_EQ(f.kit.Get<int>(0, [](eng::World&) { return UIPlayGameManager::Instance->iNumberRespawnIO; }), 2);
  ASSERT_TRUE(f.kit.RunUntil([&] { return f.kit.SentBy(0, "respawn").size() == 1; }, 10));
  EXPECT_EQ(f.kit.SentBy(0, "respawn")[0], (Json{{"uid", f.kit.Uid(0)}, {"mode", 1}}));
  for (int client : {0, 1})
    ASSERT_TRUE(f.kit.RunUntil([&] { return f.Of(client, 0).bodyShown; }, 1)) << "client " << client;
  const Life back0 = f.Of(0, 0);
  EXPECT_EQ(back0.kill, 1);
  EXPECT_EQ(back0.score, 10);
  EXPECT_EQ(back0.isRespawn, 1);
  EXPECT_EQ(back0.currentHealth, back0.maxHealth);
  EXPECT_TRUE(f.kit.SentBy(0, "io_endgame").empty()) << "the run goes on";
  EXPECT_EQ(f.kit.SentBy(0, "endbattle").size(), 1u);
  EXPECT_EQ(f.kit.SentBy(1, "endbattle").size(), 1u);

  // The life that began with the paid revival reports it, with the kept kill.
  f.Kill(0, 1);
  ASSERT_TRUE(f.kit.RunUntil([&] { return f.kit.SentBy(0, "endbattle").size() == 2; }, 10));
  EXPECT_EQ(f.kit.SentBy(0, "endbattle")[1], (Json{{"uid", f.kit.Uid(0)},
                                                   {"carId", 1},
                                                   {"score", 10},
                                                   {"doubleKill", 0},
                                                   {"tripleKill", 0},
                                                   {"quadraKill", 0},
                                                   {"pentaKill", 0},
                                                   {"megaKill", 0},
                                                   {"killNumber", 1},
                                                   {"isRespawn", 1},
                                                   {"timePlayWithCar", f.Of(0, 0).timePlay}}));
  EXPECT_TRUE(f.kit.server().Violations().empty());
}

// Both orders of the race: the shooter's death calls reach the owner while
// it is still paused, or only after it has resumed.
class PausedOwner : public ::testing::TestWithParam<bool> {};

TEST_P(PausedOwner, TheShootersClientJudgesAndTheOwnerReportsTheLifeOnce) {
  const bool resumesFirst = GetParam();
  Fight f;
  ASSERT_TRUE(f.Ready());
  f.kit.On(0, [&](eng::World& w) { CarOf(w, f.actors[0])->SynchPauseSign(true); });
  ASSERT_TRUE(f.kit.RunUntil(
      [&] { return f.kit.Get<bool>(1, [&](eng::World& w) { return CarOf(w, f.actors[0])->isIdlePause; }); }, 2));

  // Client 1's own projectile hits its copy of client 0's car.
  f.kit.On(1, [&](eng::World& w) {
    PlayerAttackedManager* target = CarOf(w, f.actors[0]);
    auto* bullet = w.CreateObject("Shot")->AddComponent<Bullet>();
    bullet->damageSkill = target->maxHealth * 3;
    bullet->owner = &CarOf(w, f.actors[1])->gameObject();
    target->GetComponent<HealthPlayer>()->TakeDamage(bullet, {}, false, false, false, true);
  });
  if (resumesFirst) f.kit.On(0, [&](eng::World& w) { CarOf(w, f.actors[0])->SynchPauseSign(false); });
  ASSERT_TRUE(f.kit.RunUntil([&] { return f.kit.SentBy(0, "endbattle").size() == 1; }, 10))
      << "the owner runs its part of the death it was told of";
  for (int client : {0, 1}) {
    ASSERT_TRUE(f.kit.RunUntil([&] { return !f.Of(client, 0).bodyShown; }, 2)) << "client " << client;
    EXPECT_EQ(f.Of(client, 1).score, 10) << "client " << client << ": one kill credit";
    EXPECT_TRUE(f.kit.Get<bool>(client, [&](eng::World& w) { return CarOf(w, f.actors[0])->isDie; }));
    EXPECT_EQ(f.kit.Get<int>(client, [&](eng::World& w) { return CarOf(w, f.actors[0])->deathNm; }), 1)
        << "client " << client << ": one death";
  }
  const Life dead = f.Of(0, 0);
  EXPECT_TRUE(dead.dead) << "the owner's car no longer drives";
  EXPECT_EQ(dead.currentHealth, 0);
  if (!resumesFirst) f.kit.On(0, [&](eng::World& w) { CarOf(w, f.actors[0])->SynchPauseSign(false); });
  f.kit.RunFor(2);
  EXPECT_EQ(f.Of(1, 0).currentHealth, 0) << "the shooter's copy keeps the death";
  EXPECT_EQ(f.kit.SentBy(0, "endbattle").size(), 1u);
  EXPECT_TRUE(f.kit.SentBy(1, "endbattle").empty()) << "only the owner reports its car's life";
  for (int client : {0, 1}) EXPECT_EQ(f.Of(client, 1).score, 10) << "client " << client;
  EXPECT_TRUE(f.kit.server().Violations().empty());
}

INSTANTIATE_TEST_SUITE_P(CombatDeath, PausedOwner, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "ResumedBeforeTheCallsArrive" : "StillPausedWhenTheyArrive";
                         });

}  // namespace

}  // namespace combat_death_test
