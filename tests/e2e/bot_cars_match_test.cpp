// A free-for-all room on two whole clients with bots of seven or so
// different car types: they fight for a minute of match time, and the
// projectiles of each bot appear on both clients.
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "bots/cars/bot_car_frame.hpp"
#include "combat/bullet.hpp"
#include "match/manager/game_manager.hpp"
#include "tests/e2e/match_road_helpers.hpp"
#include "tests/support/match_kit.hpp"

namespace bot_cars_match_test {

namespace {

using cbtest::kRoadSeconds;
using cbtest::MatchKit;

TEST(BotCarsMatch, FiveBotTypesFightAMinuteAndTheirShotsShowOnBothClients) {
  MatchKit kit({{"bot-cars-a", 1}, {"bot-cars-b", 2}});
  ASSERT_TRUE(kit.SignInAll());
  ASSERT_TRUE(cbtest::AllIntoOneArena(kit));
  // Beside the room's own bots the master spawns five of other car types
  // (sword, crane, rocket, ice, poison), as a roster of a full room would.
  kit.On(0, [](eng::World&) {
    int id = 900;
    for (int car : {16, 12, 13, 9, 6}) {
      std::vector<BotInfor::BotCar> cars{{car, 1}};
      GameManager::Instance->GenerateBots(0, BotInfor::PlayerBot(id, "Car" + std::to_string(car), 95, -1, cars), false);
      ++id;
    }
  });
  auto types = [&](int i) {
    return kit.Get<std::set<std::string>>(i, [](eng::World& w) {
      std::set<std::string> names;
      for (auto* bot : w.FindObjectsOfType<BotCarFrame>()) names.insert(bot->gameObject().name());
      return names;
    });
  };
  ASSERT_TRUE(kit.RunUntil([&] { return types(0).size() >= 5 && types(1).size() >= 5; }, kRoadSeconds));

  // The master's bot records reach the other client's copies as the bots'
  // synchronisation hands them over.
  std::map<std::string, BotInfor::PlayerBot> records;
  auto handOver = [&] {
    kit.On(0, [&](eng::World& w) {
      for (auto* bot : w.FindObjectsOfType<BotCarFrame>())
        if (bot->profile && bot->profile->isReady) records[bot->gameObject().name()] = bot->profile->Bot;
    });
    kit.On(1, [&](eng::World& w) {
      for (auto* bot : w.FindObjectsOfType<BotCarFrame>()) {
        const auto it = records.find(bot->gameObject().name());
        if (it == records.end() || !bot->profile || bot->profile->isReady) continue;
        const BotInfor::PlayerBot& r = it->second;
        bot->profile->SetProfileBot(r.botID, rec::TextString(r.Name), r.IQ, r.teamID, 0,
                                    r.listCar ? *r.listCar : std::vector<BotInfor::BotCar>{}, {}, false);
      }
    });
  };

  // A minute of match time; each client notes whose shots it saw.
  std::set<std::string> shooters[2];
  std::size_t most[2] = {0, 0};
  for (int frame = 0, frames = kit.Frames(60); frame < frames; ++frame) {
    kit.Step();
    handOver();
    for (int i = 0; i < 2; ++i) {
      most[i] = std::max(most[i], types(i).size());
      kit.On(i, [&](eng::World& w) {
        for (auto* shot : w.FindObjectsOfType<Bullet>())
          if (shot->isBot && shot->owner && shot->gameObject().activeInHierarchy())
            shooters[i].insert(shot->owner->name());
      });
    }
  }
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_GE(most[i], 5u) << "bot car types in the match";
    EXPECT_GE(shooters[i].size(), 5u) << "bots whose shots this client saw";
  }
}

}  // namespace

}  // namespace bot_cars_match_test
