// Bots of a team battle on whole clients: the master's bots drive and fire,
// their flag claims travel through the room server and take effect on every
// client in the server's order, and when the master leaves the new master
// resumes each bot's state less the time already spent in it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bots/bot_attacked_manager.hpp"
#include "bots/bot_controller.hpp"
#include "combat/bullet.hpp"
#include "combat/player_attacked_manager.hpp"
#include "match/manager/game_manager.hpp"
#include "match/team/flag.hpp"
#include "platform/room/network_view.hpp"
#include "tests/e2e/match_road_helpers.hpp"
#include "tests/e2e/team_road_helpers.hpp"
#include "tests/support/match_kit.hpp"

namespace bot_team_road_test {

namespace {

using cbtest::kRoadSeconds;
using cbtest::MatchKit;
using BotState = DecisionBot::STATE;

std::vector<BotController*> ReadyBots(eng::World& w) {
  std::vector<BotController*> out;
  for (auto* bot : w.FindObjectsOfType<BotController>())
    if (bot->profile && bot->profile->isReady && bot->gameObject().name() == rec::TextString(bot->profile->Bot.Name))
      out.push_back(bot);
  return out;
}

BotController* BotNamed(eng::World& w, const std::string& name) {
  for (auto* bot : ReadyBots(w))
    if (bot->gameObject().name() == name) return bot;
  return nullptr;
}

// Every client holds `count` ready bots and its own car.
bool AllInPlay(MatchKit& kit, std::size_t count) {
  for (int i = 0; i < kit.size(); ++i)
    if (!kit.Get<bool>(i, [count](eng::World& w) {
          return ReadyBots(w).size() == count && GameManager::Instance && GameManager::Instance->pPlayer;
        }))
      return false;
  return true;
}

// Steps until, on each of `clients`, every bot has moved more than a unit
// from where it stood and, on `shooter` (unless -1), one of them has fired.
// `everyBot`: every bot must move on every client; otherwise at least one on
// each (a bot may draw a waiting state for the whole window).
::testing::AssertionResult BotsDriveAndFire(MatchKit& kit, const std::vector<int>& clients, int shooter,
                                            bool everyBot = true) {
  using Start = std::vector<std::pair<std::string, eng::Vector3>>;
  std::vector<Start> start(clients.size());
  std::vector<std::vector<bool>> moved(clients.size());
  for (std::size_t c = 0; c < clients.size(); ++c) {
    kit.On(clients[c], [&](eng::World& w) {
      for (auto* bot : ReadyBots(w)) start[c].emplace_back(bot->gameObject().name(), bot->transform().position());
    });
    moved[c].assign(start[c].size(), false);
  }
  bool fired = shooter < 0;
  const bool done = kit.RunUntil(
      [&] {
        bool all = true;
        for (std::size_t c = 0; c < clients.size(); ++c)
          kit.On(clients[c], [&](eng::World& w) {
            bool any = false;
            for (std::size_t k = 0; k < start[c].size(); ++k) {
              const BotController* bot = BotNamed(w, start[c][k].first);
              moved[c][k] =
                  moved[c][k] || (bot && eng::Vector3::Distance(bot->transform().position(), start[c][k].second) > 1);
              if (everyBot) all = all && moved[c][k];
              any = any || moved[c][k];
            }
            all = all && any;
            if (clients[c] != shooter) return;
            for (auto* shot : w.FindObjectsOfType<Bullet>())
              if (eng::GameObject* owner = shot->owner.get();
                  shot->isBot && owner && owner->GetComponent<BotController>())
                fired = true;
          });
        return all && fired;
      },
      kRoadSeconds);
  if (done) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure() << "fired " << fired << ", not moved:";
  for (std::size_t c = 0; c < clients.size(); ++c)
    for (std::size_t k = 0; k < start[c].size(); ++k)
      if (!moved[c][k]) failure << " " << start[c][k].first << " on client " << clients[c];
  return failure;
}

struct FlagSeen {
  bool acting = false;
  std::string claimer;
  int ownerTeam = 2;
};

FlagSeen FlagOn(MatchKit& kit, int i) {
  return kit.Get<FlagSeen>(i, [](eng::World&) {
    FlagSeen seen;
    if (const Flag* flag = Flag::Instance.get()) {
      seen.acting = flag->isActing();
      // A bot by its name, a player's car by its owner (the copies of a
      // player's car are not named after him).
      if (const eng::GameObject* car = flag->GetCarActiveFlag()) {
        const auto* view = car->GetComponent<plat::room::NetworkView>();
        const bool bot = car->GetComponent<BotController>() != nullptr;
        seen.claimer = bot || !view ? car->name() : "car of actor " + std::to_string(view->ownerActor());
      }
      seen.ownerTeam = flag->flagOfTeam;
    }
    return seen;
  });
}

// The client that is the room's master: it owns the bots.
int MasterOf(MatchKit& kit) {
  for (int i = 0; i < kit.size(); ++i)
    if (kit.Get<bool>(i, [](eng::World& w) { return MatchKit::Room(w).IsMasterClient(); })) return i;
  return -1;
}

std::string FirstBotOfTeam(MatchKit& kit, int master, int team) {
  return kit.Get<std::string>(master, [team](eng::World& w) {
    for (auto* bot : ReadyBots(w))
      if (bot->profile->Bot.teamID == team) return bot->gameObject().name();
    return std::string();
  });
}

void ClaimWithOwnCar(eng::World&) { GameManager::Instance->pPlayer->GetComponent<PlayerAttackedManager>()->Active(); }

TEST(BotTeamRoad, TheMastersBotsDriveAndFireAndTheOtherClientSeesThemMove) {
  MatchKit kit({{"teambot-device-a", 1}, {"teambot-device-b", 3}});
  ASSERT_TRUE(kit.SignInAll());
  cbtest::IntoOneTeamBattle(kit);
  // Teams of three: one bot beside the two players, three against them.
  ASSERT_TRUE(kit.RunUntil([&] { return AllInPlay(kit, 4); }, kRoadSeconds));
  const int master = MasterOf(kit);
  ASSERT_GE(master, 0);
  kit.On(master, [](eng::World& w) {
    for (auto* bot : ReadyBots(w)) {
      EXPECT_TRUE(bot->GetComponent<BotAttackedManager>()->IsMine()) << bot->gameObject().name();
      EXPECT_TRUE(bot->isRun) << bot->gameObject().name();
    }
  });
  // The other client's copies follow the owner's moves.
  EXPECT_TRUE(BotsDriveAndFire(kit, {master, 1 - master}, master));
}

// Competing claims in one round, sent in both orders: the first that the
// room server relays claims the flag on every client, the sender of the
// other included; the bot that lost goes after the other team's claim (a
// raid or a straight attack), and one that won holds the flag until it is
// team B's on every client.
TEST(BotTeamRoad, ClaimsOfABotAndACarTakeTheServersOrderOnEveryClient) {
  for (const bool botFirst : {true, false}) {
    SCOPED_TRACE(botFirst ? "the bot sends first" : "the car sends first");
    MatchKit kit({{"claim-device-a", 1}, {"claim-device-b", 3}});
    ASSERT_TRUE(kit.SignInAll());
    cbtest::IntoOneTeamBattle(kit);
    ASSERT_TRUE(kit.RunUntil([&] { return AllInPlay(kit, 4); }, kRoadSeconds));
    const int master = MasterOf(kit), other = 1 - master;
    ASSERT_GE(master, 0);
    const std::string bot = FirstBotOfTeam(kit, master, 1);
    // A car keeps its claim only while it stands in the flag's zone: the
    // other client's car is taken as standing there.
    kit.On(other, [](eng::World&) {
      GameManager::Instance->pPlayer->GetComponent<PlayerAttackedManager>()->insideFlag = true;
    });
    const auto botClaims = [&](eng::World& w) { BotNamed(w, bot)->StartAState(BotState::GETFLAG); };
    if (botFirst) {
      kit.On(master, botClaims);
      kit.On(other, ClaimWithOwnCar);
    } else {
      kit.On(other, ClaimWithOwnCar);
      kit.On(master, botClaims);
    }
    kit.RunFor(0.2);
    const std::string car = kit.Get<std::string>(
        other, [](eng::World& w) { return "car of actor " + std::to_string(MatchKit::Room(w).localActor()); });
    const std::string winner = FlagOn(kit, master).claimer;
    ASSERT_TRUE(winner == bot || winner == car) << winner;
    for (int i = 0; i < kit.size(); ++i) {
      const FlagSeen seen = FlagOn(kit, i);
      EXPECT_TRUE(seen.acting) << "client " << i;
      EXPECT_EQ(seen.claimer, winner) << "client " << i;
    }
    const auto state = [&] {
      return kit.Get<BotState>(master, [&](eng::World& w) { return BotNamed(w, bot)->GetCurrrentState(); });
    };
    if (winner == car) {
      ASSERT_TRUE(kit.RunUntil([&] { return state() != BotState::GETFLAG; }, 2));
      const BotState next = state();
      EXPECT_TRUE(next == BotState::RAID || next == BotState::HIDEATTACK || next == BotState::STRAIGHTATTACK) << next;
      continue;
    }
    kit.RunFor(4);
    EXPECT_EQ(state(), BotState::GETFLAG) << "still at the flag after 4 s";
    ASSERT_TRUE(kit.RunUntil([&] { return FlagOn(kit, master).ownerTeam == 1; }, 2));
    kit.RunFor(0.1);
    for (int i = 0; i < kit.size(); ++i) {
      const FlagSeen seen = FlagOn(kit, i);
      EXPECT_EQ(seen.ownerTeam, 1) << "client " << i;
      EXPECT_FALSE(seen.acting) << "client " << i;
    }
    EXPECT_NE(state(), BotState::GETFLAG);
  }
}

// A bot's break-off of its claim re-arms the flag on every client.
TEST(BotTeamRoad, ABotsBrokenOffClaimFreesTheFlagEverywhere) {
  MatchKit kit({{"release-device-a", 1}, {"release-device-b", 3}});
  ASSERT_TRUE(kit.SignInAll());
  cbtest::IntoOneTeamBattle(kit);
  ASSERT_TRUE(kit.RunUntil([&] { return AllInPlay(kit, 4); }, kRoadSeconds));
  const int master = MasterOf(kit);
  ASSERT_GE(master, 0);
  const std::string bot = FirstBotOfTeam(kit, master, 1);
  kit.On(master, [&](eng::World& w) { BotNamed(w, bot)->StartAState(BotState::GETFLAG); });
  kit.RunFor(1);
  for (int i = 0; i < kit.size(); ++i) ASSERT_EQ(FlagOn(kit, i).claimer, bot) << "client " << i;
  kit.On(master, [&](eng::World& w) { BotNamed(w, bot)->GetComponent<BotAttackedManager>()->UnActive(); });
  kit.RunFor(0.4);
  for (int i = 0; i < kit.size(); ++i) {
    const FlagSeen seen = FlagOn(kit, i);
    EXPECT_FALSE(seen.acting) << "client " << i;
    EXPECT_EQ(seen.claimer, "") << "client " << i;
    EXPECT_EQ(seen.ownerTeam, 2) << "client " << i;
  }
  // Its claim gone, the bot fights on.
  EXPECT_EQ(kit.Get<BotState>(master, [&](eng::World& w) { return BotNamed(w, bot)->GetCurrrentState(); }),
            BotState::ATTACK);
}

TEST(BotTeamRoad, TheNewMasterResumesABotsStateLessTheTimeSpentAndItsBotsFight) {
  MatchKit kit({{"handover-device-a", 1}, {"handover-device-b", 3}, {"handover-device-c", 1}});
  ASSERT_TRUE(kit.SignInAll());
  cbtest::IntoOneTeamBattle(kit);
  // Three players in team A; the three bots are team B.
  ASSERT_TRUE(kit.RunUntil([&] { return AllInPlay(kit, 3); }, kRoadSeconds));
  const int master = MasterOf(kit);
  ASSERT_GE(master, 0);
  const std::string bot = FirstBotOfTeam(kit, master, 1);
  kit.On(master, [&](eng::World& w) { BotNamed(w, bot)->StartAState(BotState::DONTMOVE); });
  // The state records carry the state and its whole seconds: leave once
  // every other client holds 4 s spent.
  const auto synced = [&] {
    for (int i = 0; i < kit.size(); ++i)
      if (i != master && !kit.Get<bool>(i, [&](eng::World& w) {
            const BotController* copy = BotNamed(w, bot);
            return copy && copy->syncState == BotState::DONTMOVE && copy->timeOffset == 4;
          }))
        return false;
    return true;
  };
  ASSERT_TRUE(kit.RunUntil(synced, 6));
  kit.On(master, [](eng::World&) { GameManager::Instance->LeaveRoom(false); });
  int next = -1;
  ASSERT_TRUE(kit.RunUntil(
      [&] {
        next = MasterOf(kit);
        return next >= 0 && next != master;
      },
      kRoadSeconds));
  const auto resumed = [&] {
    return kit.Get<bool>(next, [&](eng::World& w) {
      const BotController* own = BotNamed(w, bot);
      return own && own->isRun && own->GetComponent<BotAttackedManager>()->IsMine() &&
             own->GetCurrrentState() == BotState::DONTMOVE;
    });
  };
  ASSERT_TRUE(kit.RunUntil(resumed, kRoadSeconds));
  // 9 s less the 4 spent: the wait ends 5 s after the new owner resumed it.
  int frames = 0;
  while (frames < kit.Frames(9) && kit.Get<BotState>(next, [&](eng::World& w) {
    return BotNamed(w, bot)->GetCurrrentState();
  }) == BotState::DONTMOVE) {
    kit.Step();
    ++frames;
  }
  EXPECT_NEAR(frames * kit.frameSeconds(), 5.0f, 0.3f);
  std::vector<int> left;
  for (int i = 0; i < kit.size(); ++i)
    if (i != master) left.push_back(i);
  EXPECT_TRUE(BotsDriveAndFire(kit, left, next, /*everyBot=*/false));
}

}  // namespace

}  // namespace bot_team_road_test
