// Bots of a free-for-all room on whole clients: a client that did not spawn
// a bot builds its profile from the bot's attribute records and asks the
// game server for the car's statistics; when the master leaves while a dead
// bot waits for its respawn, the new master brings it back on every client.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bots/bot_attacked_manager.hpp"
#include "bots/bot_controller.hpp"
#include "combat/bullet.hpp"
#include "match/manager/game_manager.hpp"
#include "tests/e2e/match_road_helpers.hpp"
#include "tests/support/match_kit.hpp"

namespace bot_sync_road_test {

namespace {

using cbtest::kRoadSeconds;
using cbtest::MatchKit;
using Json = nlohmann::ordered_json;

struct BotSeen {
  std::string name;
  int botID = 0, carId = 0, star = 0;
  bool ready = false, dead = false, respawned = false, mine = false;
};

std::vector<BotSeen> Bots(eng::World& w) {
  std::vector<BotSeen> out;
  for (auto* bot : w.FindObjectsOfType<BotController>(true)) {
    BotSeen seen;
    seen.name = bot->gameObject().name();
    const ProfileBotController* p = bot->profile.get();
    // Ready once the profile is built and the object carries the bot's name.
    seen.ready = p && p->isReady && seen.name == rec::TextString(p->Bot.Name);
    if (seen.ready) {
      seen.botID = p->Bot.botID;
      if (const auto* car = p->CurrentCar()) {
        seen.carId = car->carId;
        seen.star = car->star;
      }
    }
    seen.dead = bot->isDie;
    if (const auto* h = bot->GetComponent<BotAttackedManager>()) {
      seen.respawned = h->isRespawn;
      seen.mine = h->IsMine();
    }
    out.push_back(seen);
  }
  return out;
}

const BotSeen* Named(const std::vector<BotSeen>& bots, const std::string& name) {
  for (const auto& b : bots)
    if (b.name == name) return &b;
  return nullptr;
}

bool AllReady(MatchKit& kit, int i) {
  const auto bots = kit.Get<std::vector<BotSeen>>(i, Bots);
  if (bots.empty()) return false;
  for (const auto& b : bots)
    if (!b.ready) return false;
  return true;
}

// The owner's killing hit on bot `name`, from `shooter` (none by default).
void KillBot(eng::World& w, const std::string& name, eng::GameObject* shooter = nullptr) {
  for (auto* bot : w.FindObjectsOfType<BotController>(true)) {
    if (bot->gameObject().name() != name) continue;
    auto* health = bot->GetComponent<BotAttackedManager>();
    if (health->currentHealth > 1) health->MinusHealth(health->currentHealth - 1);
    eng::GameObject* holder = w.CreateObject("KillingShot");
    auto* shot = holder->AddComponent<Bullet>();
    shot->damageSkill = 1000;
    shot->owner = shooter;
    bot->GetComponent<HealthBot>()->TakeDamage(*shot, {}, false, false, false, true);
  }
}

TEST(BotSyncRoad, TheOtherClientBuildsEveryBotsProfileAndAsksForItsCars) {
  MatchKit kit({{"botsync-device-a", 1}, {"botsync-device-b", 2}});
  ASSERT_TRUE(kit.SignInAll());
  ASSERT_TRUE(cbtest::AllIntoOneArena(kit));
  ASSERT_TRUE(kit.RunUntil([&] { return AllReady(kit, 0) && AllReady(kit, 1); }, kRoadSeconds));
  const auto master = kit.Get<std::vector<BotSeen>>(0, Bots);
  const auto copies = kit.Get<std::vector<BotSeen>>(1, Bots);
  ASSERT_EQ(copies.size(), master.size());
  for (const auto& own : master) {
    SCOPED_TRACE(own.name);
    const BotSeen* copy = Named(copies, own.name);
    ASSERT_NE(copy, nullptr) << "the copy is named after the bot";
    EXPECT_EQ(copy->botID, own.botID);
    EXPECT_EQ(copy->carId, own.carId);
    EXPECT_EQ(copy->star, own.star);
    EXPECT_FALSE(copy->mine);
  }
  // Client 1 holds no server record of the bots: one request per bot, with
  // its car list.
  ASSERT_TRUE(kit.RunUntil([&] { return kit.SentBy(1, "car_info_bot").size() >= master.size(); }, 10));
  std::vector<Json> expected;
  for (const auto& own : master)
    expected.push_back({{"uid", kit.Uid(1)},
                        {"carList", "[{\"botId\":" + std::to_string(own.botID) + ",\"carList\":[{\"carId\":" +
                                        std::to_string(own.carId) + ",\"star\":" + std::to_string(own.star) + "}]}]"}});
  auto sent = kit.SentBy(1, "car_info_bot");
  const auto byText = [](const Json& a, const Json& b) { return a.dump() < b.dump(); };
  std::sort(sent.begin(), sent.end(), byText);
  std::sort(expected.begin(), expected.end(), byText);
  EXPECT_EQ(sent, expected);
  // The reply gives client 1 the server's statistics: the retry takes them.
  kit.RunFor(1);
  kit.On(1, [](eng::World& w) {
    for (auto* bot : w.FindObjectsOfType<BotController>())
      EXPECT_EQ(bot->profile->profileBot.leveItem.HP, 1500) << "the stand-in's 1,500,000 thousandths";
  });
}

TEST(BotSyncRoad, TheNewMasterRespawnsABotWhoseMasterLeftDuringTheWait) {
  MatchKit kit({{"respawn-device-a", 1}, {"respawn-device-b", 2}, {"respawn-device-c", 3}});
  ASSERT_TRUE(kit.SignInAll());
  ASSERT_TRUE(cbtest::AllIntoOneArena(kit));
  ASSERT_TRUE(kit.RunUntil([&] { return AllReady(kit, 0) && AllReady(kit, 1) && AllReady(kit, 2); }, kRoadSeconds));
  const std::string name = kit.Get<std::vector<BotSeen>>(0, Bots).front().name;
  kit.On(0, [&](eng::World& w) { KillBot(w, name); });
  for (int i = 0; i < 3; ++i)
    ASSERT_TRUE(kit.RunUntil(
        [&] {
          const auto bots = kit.Get<std::vector<BotSeen>>(i, Bots);
          const BotSeen* b = Named(bots, name);
          return b && b->dead;
        },
        5))
        << "client " << i << " sees the bot dead";
  kit.On(0, [](eng::World&) { GameManager::Instance->LeaveRoom(false); });
  ASSERT_TRUE(
      kit.RunUntil([&] { return kit.Get<bool>(1, [](eng::World& w) { return MatchKit::Room(w).IsMasterClient(); }); },
                   kRoadSeconds));
  // The wait is at most 7 s and the bot shows 0.3 s after the respawn call.
  for (int i = 1; i < 3; ++i)
    ASSERT_TRUE(kit.RunUntil(
        [&] {
          const auto bots = kit.Get<std::vector<BotSeen>>(i, Bots);
          const BotSeen* b = Named(bots, name);
          return b && !b->dead && b->respawned;
        },
        9))
        << "client " << i << " sees the bot back";
  const auto bots = kit.Get<std::vector<BotSeen>>(1, Bots);
  EXPECT_TRUE(Named(bots, name)->mine) << "the new master owns the bot";
  kit.On(1, [&](eng::World& w) {
    for (auto* bot : w.FindObjectsOfType<BotController>())
      if (bot->gameObject().name() == name) {
        EXPECT_TRUE(bot->isRun) << "its loops run on the new master";
        EXPECT_FALSE(bot->hasBullet);
      }
  });
}

// A bot with no hit points left takes no further hit: the second killing
// hit brings no second death, kill credit or respawn call.
TEST(BotSyncRoad, ADeadBotTakesNoSecondDeathOrKillCredit) {
  MatchKit kit({{"second-device-a", 1}, {"second-device-b", 2}});
  ASSERT_TRUE(kit.SignInAll());
  ASSERT_TRUE(cbtest::AllIntoOneArena(kit));
  ASSERT_TRUE(kit.RunUntil([&] { return AllReady(kit, 0) && AllReady(kit, 1); }, kRoadSeconds));
  const std::string name = kit.Get<std::vector<BotSeen>>(0, Bots).front().name;
  const auto kills = [&] {
    return kit.Get<int>(0, [](eng::World&) {
      eng::GameObject* own = GameManager::Instance->pPlayer.get();
      const auto* m = own ? own->GetComponent<AttackedManager>() : nullptr;
      return m ? m->kill : -1;
    });
  };
  const auto deaths = [&](int i) {
    return kit.Get<int>(i, [&](eng::World& w) {
      for (auto* h : w.FindObjectsOfType<BotAttackedManager>(true))
        if (h->gameObject().name() == name) return h->deathNm;
      return -1;
    });
  };
  const int killsBefore = kills();
  kit.On(0, [&](eng::World& w) { KillBot(w, name, GameManager::Instance->pPlayer.get()); });
  kit.RunFor(0.5);
  kit.On(0, [&](eng::World& w) { KillBot(w, name, GameManager::Instance->pPlayer.get()); });
  kit.RunFor(1);
  EXPECT_EQ(kills(), killsBefore + 1);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(deaths(i), 1) << "client " << i;
}

}  // namespace

}  // namespace bot_sync_road_test
