// Bots of a free-for-all room on whole clients: the master's bots drive over
// the navigation mesh, fire their basic attack at a target within reach, and
// a bot at zero health dies on every client.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bots/bot_attacked_manager.hpp"
#include "bots/bot_controller.hpp"
#include "combat/bullet.hpp"
#include "match/manager/game_manager.hpp"
#include "tests/e2e/match_road_helpers.hpp"
#include "tests/support/match_kit.hpp"

namespace bot_fight_test {

namespace {

using cbtest::kRoadSeconds;
using cbtest::MatchKit;

BotController* FirstBot(eng::World& w) {
  for (auto* bot : w.FindObjectsOfType<BotController>())
    // Ready, and named after its bot as on every client.
    if (bot->profile && bot->profile->isReady && bot->gameObject().name() == rec::TextString(bot->profile->Bot.Name))
      return bot;
  return nullptr;
}

TEST(BotFight, AFreeForAllBotDrivesShootsAndDiesOnEveryClient) {
  MatchKit kit({{"bot-device-a", 1}, {"bot-device-b", 2}});
  ASSERT_TRUE(kit.SignInAll());
  ASSERT_TRUE(cbtest::AllIntoOneArena(kit));
  ASSERT_TRUE(kit.RunUntil([&] { return kit.Get<bool>(0, [](eng::World& w) { return FirstBot(w) != nullptr; }); },
                           kRoadSeconds));
  const auto start = kit.Get<eng::Vector3>(0, [](eng::World& w) { return FirstBot(w)->transform().position(); });
  const std::string name = kit.Get<std::string>(0, [](eng::World& w) { return FirstBot(w)->gameObject().name(); });

  // The bot picks a target, drives toward it and fires.
  bool moved = false, fired = false;
  ASSERT_TRUE(kit.RunUntil(
      [&] {
        kit.On(0, [&](eng::World& w) {
          BotController* bot = FirstBot(w);
          if (!bot) return;
          moved = moved || eng::Vector3::Distance(bot->transform().position(), start) > 1;
          for (auto* shot : w.FindObjectsOfType<Bullet>())
            fired = fired || (shot->isBot && shot->owner.get() == &bot->gameObject());
        });
        return moved && fired;
      },
      kRoadSeconds * 2))
      << "moved " << moved << ", fired " << fired;
  kit.On(0, [&](eng::World& w) {
    BotController* bot = FirstBot(w);
    ASSERT_TRUE(bot->player);
    EXPECT_NE(bot->player.get(), &bot->gameObject());
  });

  // A killing hit judged on the owner hides the bot on every client.
  kit.On(0, [&](eng::World& w) {
    BotController* bot = FirstBot(w);
    auto* health = bot->GetComponent<BotAttackedManager>();
    health->MinusHealth(health->currentHealth - 1);
    Bullet* shot = nullptr;
    for (auto* b : w.FindObjectsOfType<Bullet>()) shot = shot ? shot : b;
    // No shot in flight at this moment: a hit of its own.
    if (!shot) shot = w.CreateObject("KillingHit")->AddComponent<Bullet>();
    shot->damageSkill = 1000;
    shot->owner = nullptr;
    bot->GetComponent<HealthBot>()->TakeDamage(*shot, {}, false, false, false, true);
  });
  for (int i = 0; i < 2; ++i)
    ASSERT_TRUE(kit.RunUntil(
        [&] {
          return kit.Get<bool>(i, [&](eng::World& w) {
            for (eng::GameObject* car : w.FindGameObjectsWithTag("Player"))
              if (auto* bot = car->GetComponent<BotController>(); bot && car->name() == name && bot->isDie) return true;
            return false;
          });
        },
        10))
        << "client " << i << " sees the bot dead";
}

}  // namespace

}  // namespace bot_fight_test
