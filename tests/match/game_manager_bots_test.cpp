// The bots of a match on the master client: one bot however often it is
// ordered, the "updatebot" reports by mode, master-only spawning, and the
// team respawn's car, death count and spawn point.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/match/game_manager_scene.hpp"

namespace game_manager_bots_test {

namespace {

using namespace gmtest;

Json Action(const char* action, int id) { return Json::array({{{"action", action}, {"botId", id}}}).dump(); }

Json UpdateBot(const char* action, int id) { return {{"uid", "user-0"}, {"roomId", 9}, {"bot", Action(action, id)}}; }

TEST(GameManagerBots, AnInstructionRepeatedWithinTheSpawnDelaySpawnsOneBot) {
  Room room(1);
  ASSERT_TRUE(room.room.ConnectAll());
  ASSERT_TRUE(room.room.JoinAll("9"));
  room.On(0, [](eng::World& w, RoomClient&) {
    SignIn(w, 0, 0, {3}, 9);
    GameManager* gm = BuildMatch(w, {ModeType::IO, {0, 10}});
    gm->GenerateBots(1, Bot(5, -1, {3}), false);
    gm->GenerateBots(0.5f, Bot(5, -1, {3}), false);
    gm->GenerateBots(1, Bot(6, -1, {}), false);  // no car: ignored
  });
  room.room.Step(30);
  room.On(0, [](eng::World& w, RoomClient&) {
    const auto bots = BotCars(w);
    ASSERT_EQ(bots.size(), 1u);
    // The bot takes its record's name once its profile is ready; its car is car 3's.
    EXPECT_EQ(bots[0]->name(), "B5");
    const auto* profile = bots[0]->GetComponent<ProfileBotController>();
    ASSERT_TRUE(profile && profile->CurrentCar());
    EXPECT_EQ(profile->CurrentCar()->carId, 3);
    EXPECT_EQ(Manager()->listIDBotsInGame, std::vector<int>{5});
  });
  EXPECT_EQ(room.Sent(0, "updatebot"), std::vector<Json>{UpdateBot("createbot", 5)});
  room.On(0, [](eng::World&, RoomClient&) { Manager()->GenerateBots(0, Bot(5, -1, {3}), false); });
  room.room.Step(4);
  EXPECT_EQ(room.Sent(0, "updatebot").size(), 1u) << "a bot already in the match";
}

TEST(GameManagerBots, CreatedBotsAreReportedInFreeForAllOnlyAndRemovedOnesInEveryMode) {
  struct Case {
    ModeType mode;
    int team;
    float x;  // where the bot stands
    std::vector<Json> reports;
  };
  for (const Case& c : {Case{ModeType::IO, -1, 0, {UpdateBot("createbot", 6), UpdateBot("destroybot", 6)}},
                        Case{ModeType::TEAM, 1, 100, {UpdateBot("destroybot", 6)}}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Room room(1);
    ASSERT_TRUE(room.room.ConnectAll());
    ASSERT_TRUE(room.room.JoinAll("9"));
    room.On(0, [&](eng::World& w, RoomClient&) {
      SignIn(w, 0);
      BuildMatch(w, {c.mode, {0}, {100}})->GenerateBots(0, Bot(6, c.team, {3}), false);
    });
    room.room.Step(4);
    room.On(0, [&](eng::World& w, RoomClient&) {
      ASSERT_EQ(BotCars(w).size(), 1u);
      EXPECT_EQ(BotCars(w)[0]->transform().position().x, c.x);
      Manager()->DestroyBots(0.2f, 6);
    });
    room.room.Step(8);
    room.On(0, [](eng::World& w, RoomClient&) {
      EXPECT_TRUE(BotCars(w).empty());
      EXPECT_TRUE(Manager()->botsInGame.empty());
      EXPECT_TRUE(Manager()->listIDBotsInGame.empty());
    });
    EXPECT_EQ(room.Sent(0, "updatebot"), c.reports);
  }
}

TEST(GameManagerBots, OnlyTheMasterSpawnsAndReportsBots) {
  Room room(2);
  ASSERT_TRUE(room.room.ConnectAll());
  ASSERT_TRUE(room.room.JoinAll("9"));
  room.On(1, [](eng::World& w, RoomClient&) {
    SignIn(w, 1);
    BuildMatch(w, {ModeType::IO})->GenerateBots(0, Bot(5, -1, {3}), false);
  });
  room.room.Step(6);
  EXPECT_TRUE(room.Sent(1, "updatebot").empty());
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(room.room.Get<std::size_t>(i, [](eng::World& w, RoomClient&) { return BotCars(w).size(); }), 0u);
}

// A dead team bot comes back after 0.1 s: with another of its cars unless the
// draw keeps it (1 in 10), its death count capped at 4, at its team's point.
TEST(GameManagerBots, ATeamBotRespawnsWithItsDeathCountedAtItsTeamsPoint) {
  struct Case {
    const char* name;
    int team;
    std::vector<int> cars;
    std::vector<int> dead;
    int order;
    std::set<int> carsSeen;  // car ids of the respawned bot over the seeds
    int deadAtOrder;         // the death count of the car that died
    float x;
  };
  for (const Case& c :
       {Case{"single car", 0, {4}, {0}, 0, {4}, 1, 0}, Case{"dead five times", 0, {4, 7}, {4, 0}, 0, {4, 7}, 4, 0},
        Case{"team B", 1, {4, 7, 9}, {0, 2, 0}, 1, {4, 7, 9}, 3, 200},
        Case{"order past the cars", 0, {4}, {}, 5, {4}, 1, 0}}) {
    SCOPED_TRACE(c.name);
    std::set<int> seen;
    for (unsigned seed = 1; seed <= 20; ++seed) {
      Room room(1);
      ASSERT_TRUE(room.room.ConnectAll());
      ASSERT_TRUE(room.room.JoinAll("9"));
      room.On(0, [&](eng::World& w, RoomClient&) {
        w.random().Seed(seed);
        SignIn(w, 0);
        BuildMatch(w, {ModeType::TEAM, {0, 50}, {100, 200}})->GenerateBots(0, Bot(3, c.team, c.cars), false);
      });
      room.room.Step(3);
      room.On(0, [&](eng::World& w, RoomClient&) {
        ASSERT_EQ(BotCars(w).size(), 1u);
        BotInfor::PlayerBot record(3, "B3", 50, c.team, *Bot(3, c.team, c.cars).listCar, c.dead, c.order);
        Manager()->DestroyBotTeam(BotCars(w)[0], record);
      });
      room.room.Step(4);
      room.On(0, [&](eng::World& w, RoomClient&) {
        const auto bots = BotCars(w);
        ASSERT_EQ(bots.size(), 1u);
        const BotInfor::PlayerBot& bot = bots[0]->GetComponent<ProfileBotController>()->Bot;
        const int died = c.order < static_cast<int>(c.cars.size()) ? c.order : 0;
        ASSERT_TRUE(bot.listDead && bot.listDead->size() == c.cars.size());
        EXPECT_EQ((*bot.listDead)[static_cast<std::size_t>(died)], c.deadAtOrder);
        const int car = (*bot.listCar)[static_cast<std::size_t>(bot.Order)].carId;
        EXPECT_EQ(bots[0]->name(), "B3") << "named after its record once its profile is ready";
        seen.insert(car);
        EXPECT_EQ(bots[0]->transform().position().x, c.x);
      });
    }
    EXPECT_EQ(seen, c.carsSeen);
  }
}

// One id per bot: respawns keep the single entry, so a removal clears the bot
// and a later creation of that id is not mistaken for a bot in the match; a
// removal that comes during a respawn's wait stops the respawn.
TEST(GameManagerBots, ATeamBotKeepsOneIdThroughItsRespawnsAndARemovalClearsIt) {
  Room room(1);
  ASSERT_TRUE(room.room.ConnectAll());
  ASSERT_TRUE(room.room.JoinAll("9"));
  room.On(0, [](eng::World& w, RoomClient&) {
    SignIn(w, 0);
    BuildMatch(w, {ModeType::TEAM, {0}, {100}})->GenerateBots(0, Bot(3, 0, {4, 7}), false);
  });
  room.room.Step(3);
  const auto ids = [&] {
    return room.Get<std::vector<int>>(0, [](eng::World&, GameManager& gm) { return gm.listIDBotsInGame; });
  };
  const auto respawn = [&] {
    room.On(0, [](eng::World& w, RoomClient&) {
      ASSERT_EQ(BotCars(w).size(), 1u);
      Manager()->DestroyBotTeam(BotCars(w)[0], BotCars(w)[0]->GetComponent<ProfileBotController>()->Bot);
    });
  };
  for (int k = 0; k < 2; ++k) {
    respawn();
    room.room.Step(4);
  }
  EXPECT_EQ(ids(), std::vector<int>{3});
  room.On(0, [](eng::World&, RoomClient&) { Manager()->DestroyBots(0, 3); });
  room.room.Step(3);
  EXPECT_TRUE(ids().empty());
  room.On(0, [](eng::World&, RoomClient&) { Manager()->GenerateBots(0, Bot(3, 0, {4}), false); });
  room.room.Step(3);
  EXPECT_EQ(ids(), std::vector<int>{3});
  EXPECT_EQ(room.room.Get<std::size_t>(0, [](eng::World& w, RoomClient&) { return BotCars(w).size(); }), 1u);

  respawn();
  room.On(0, [](eng::World&, RoomClient&) { Manager()->DestroyBots(0, 3); });
  room.room.Step(6);
  EXPECT_TRUE(ids().empty());
  EXPECT_EQ(room.room.Get<std::size_t>(0, [](eng::World& w, RoomClient&) { return BotCars(w).size(); }), 0u)
      << "no respawn after the removal";
  EXPECT_EQ(room.Sent(0, "updatebot"), (std::vector<Json>{UpdateBot("destroybot", 3), UpdateBot("destroybot", 3)}));
}

// A removal that arrives while the bot's creation waits out its delay (or
// for the arena's points) drops the creation: no bot, no "createbot". A
// creation ordered after the removal spawns as usual.
TEST(GameManagerBots, ARemovalDuringTheCreationDelayStopsTheSpawnAndItsReport) {
  for (const bool pointsLate : {false, true}) {
    SCOPED_TRACE(pointsLate ? "waiting for the arena's points" : "in the delay");
    Room room(1);
    ASSERT_TRUE(room.room.ConnectAll());
    ASSERT_TRUE(room.room.JoinAll("9"));
    room.On(0, [&](eng::World& w, RoomClient&) {
      SignIn(w, 0);
      Match m{ModeType::IO};
      m.handOverPoints = !pointsLate;
      GameManager* gm = BuildMatch(w, m);
      gm->GenerateBots(pointsLate ? 0 : 1, Bot(5, -1, {3}), false);
      gm->DestroyBots(0.2f, 5);
    });
    room.room.Step(30);
    if (pointsLate) room.On(0, [](eng::World& w, RoomClient&) { Manager()->spawnPoints = Points(w, "Late", {0}); });
    room.room.Step(4);
    EXPECT_EQ(room.room.Get<std::size_t>(0, [](eng::World& w, RoomClient&) { return BotCars(w).size(); }), 0u);
    EXPECT_TRUE(
        room.Get<std::vector<int>>(0, [](eng::World&, GameManager& gm) { return gm.listIDBotsInGame; }).empty());
    EXPECT_TRUE(room.Sent(0, "updatebot").empty());

    room.On(0, [](eng::World&, RoomClient&) { Manager()->GenerateBots(0, Bot(5, -1, {3}), false); });
    room.room.Step(3);
    EXPECT_EQ(room.room.Get<std::size_t>(0, [](eng::World& w, RoomClient&) { return BotCars(w).size(); }), 1u);
    EXPECT_EQ(room.Sent(0, "updatebot"), std::vector<Json>{UpdateBot("createbot", 5)});
  }
}

// A bot spawns whenever its team has a point: the index is drawn over team
// A's points, and one past team B's shorter list takes B's first point. Ten
// bots a row, each its own draw.
TEST(GameManagerBots, ABotSpawnsAtItsTeamsPointsHoweverFewTheyAre) {
  constexpr int kBots = 10;
  struct Case {
    const char* name;
    std::vector<float> pointsA, pointsB;
    int team;
    bool respawn;
    std::set<float> where;  // where the bots may stand (x)
  };
  for (const Case& c : {Case{"B has one, A four", {0, 10, 20, 30}, {100}, 1, false, {100}},
                        Case{"A has one, B three", {0}, {100, 200, 300}, 1, false, {100}},
                        Case{"team A, four points", {0, 10, 20, 30}, {100}, 0, false, {0, 10, 20}},
                        Case{"B respawn with one point", {0, 10}, {100}, 1, true, {100}}}) {
    SCOPED_TRACE(c.name);
    Room room(1);
    ASSERT_TRUE(room.room.ConnectAll());
    ASSERT_TRUE(room.room.JoinAll("9"));
    room.On(0, [&](eng::World& w, RoomClient&) {
      SignIn(w, 0);
      GameManager* gm = BuildMatch(w, {ModeType::TEAM, c.pointsA, c.pointsB});
      for (int id = 1; id <= kBots; ++id) gm->GenerateBots(0, Bot(id, c.team, {4}), false);
    });
    room.room.Step(3);
    if (c.respawn)
      room.On(0, [&](eng::World& w, RoomClient&) {
        for (eng::GameObject* bot : BotCars(w))
          Manager()->DestroyBotTeam(bot, bot->GetComponent<ProfileBotController>()->Bot);
      });
    room.room.Step(4);
    room.On(0, [&](eng::World& w, RoomClient&) {
      const auto bots = BotCars(w);
      ASSERT_EQ(bots.size(), static_cast<std::size_t>(kBots));
      for (const eng::GameObject* bot : bots) EXPECT_TRUE(c.where.contains(bot->transform().position().x));
    });
  }
}

}  // namespace

}  // namespace game_manager_bots_test
