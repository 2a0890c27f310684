// The match manager's scene start: what a free-for-all client tells the game
// server, the own car's spawn point and profile, team spawns and the team-B
// view, the tutorial's start, the demo bots and the demo clock.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "car/own_car_controls_link.hpp"
#include "car/player_controller.hpp"
#include "car/profile_player.hpp"
#include "common/car_template_names.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/input/input.hpp"
#include "match/car_profile_view.hpp"
#include "match/score_controller.hpp"
#include "tests/match/game_manager_scene.hpp"

namespace game_manager_start_test {

namespace {

using namespace gmtest;

// Names() keeps only these events, in the order sent, so pings and other requests do not disturb
// the comparison.
const std::vector<std::string> kStartEvents = {"io_joinroom_confirm", "io_startbattle"};

TEST(GameManagerStart, AFreeForAllClientConfirmsItsJoinUnlessMasterAndEveryRoomClientStartsTheBattle) {
  struct Case {
    const char* name;
    bool inRoom;
    int client;
    // Expected requests in sending order: the join is confirmed before the battle is started.
    std::vector<std::string> events;
  };
  for (const Case& c :
       {Case{"master", true, 0, {"io_startbattle"}},
        Case{"not master", true, 1, {"io_joinroom_confirm", "io_startbattle"}}, Case{"no room", false, 0, {}}}) {
    SCOPED_TRACE(c.name);
    Room room(2);
    ASSERT_TRUE(room.room.ConnectAll());
    // Without this join the client is connected but in no room, which is the third case.
    if (c.inRoom) {
      ASSERT_TRUE(room.room.JoinAll("42"));
    }
    // Only the client under test builds a match; the other one just fills the room.
    room.On(c.client, [&](eng::World& w, RoomClient&) {
      SignIn(w, c.client, 0, {3}, 9);  // car 9 is not playable: no own car
      BuildMatch(w, {ModeType::IO});
    });
    room.room.Step(4);
    EXPECT_EQ(room.Names(c.client, kStartEvents), c.events);
    // Without a room there is no payload to compare.
    if (c.events.empty()) continue;
    const Json uid = "user-" + std::to_string(c.client);
    // The room id is the room's name "42" sent as a number.
    EXPECT_EQ(room.Sent(c.client, "io_startbattle"), (std::vector<Json>{{{"uid", uid}, {"roomId", 42}}}));
    if (c.client == 1) {
      EXPECT_EQ(room.Sent(1, "io_joinroom_confirm"),
                (std::vector<Json>{{{"uid", uid}, {"roomId", 42}, {"success", 1}}}));
    }
    EXPECT_FALSE(room.Get<bool>(c.client, [](eng::World&, GameManager& gm) { return bool(gm.pPlayer); }));
  }
}

// The own car of a free-for-all match: the last spawn point is never drawn.
TEST(GameManagerStart, TheOwnCarSpawnsAtADrawnPointButNeverTheLastWithItsProfileSet) {
  struct Case {
    std::vector<float> points;
    std::set<float> allowed;
  };
  // A single point is still used although it is also the last; with four points x = 30 must never
  // turn up.
  for (const Case& c : {Case{{0}, {0}}, Case{{0, 10, 20, 30}, {0, 10, 20}}}) {
    SCOPED_TRACE(c.points.size());
    std::set<float> seen;
    // Each seed gets a fresh room and one draw; ten draws have to reach every allowed point.
    for (unsigned seed = 1; seed <= 10; ++seed) {
      Room room(1);
      ASSERT_TRUE(room.room.ConnectAll());
      ASSERT_TRUE(room.room.JoinAll("5"));
      room.On(0, [&](eng::World& w, RoomClient&) {
        // The seed has to be set before the match is built, so that the spawn draw depends on it.
        w.random().Seed(seed);
        // The own car is 4, the second playable one, so a manager that just took the first of the
        // list would fail the carID check.
        SignIn(w, 0, 0, {2, 4}, 4);
        BuildMatch(w, {ModeType::IO, c.points});
      });
      ASSERT_TRUE(room.room.StepUntil(
          [&] { return room.Get<bool>(0, [](eng::World&, GameManager& gm) { return bool(gm.pPlayer); }); }, 40));
      room.room.Step(2);  // the routine resumes once it sees the car
      room.On(0, [&](eng::World&, RoomClient&) {
        eng::GameObject* car = Manager()->pPlayer.get();
        // Points() varies only x, so x alone tells which spawn point was drawn.
        seen.insert(car->transform().position().x);
        EXPECT_EQ(car->name(), "player0") << "the owner names its car after its player";
        EXPECT_TRUE(car->CompareTag("Player"));
        ASSERT_NE(car->GetComponent<ProfilePlayer>(), nullptr);
        EXPECT_EQ(car->GetComponent<ProfilePlayer>()->carID, 4);
        EXPECT_EQ(UIPlayGameManager::Instance->PlayerCar, car);
      });
    }
    // std::includes needs sorted ranges, which std::set provides. It proves that no forbidden
    // point was drawn; the size check below then proves that no allowed one was missed. A change
    // to the random generator can break the second check without any fault in the spawn rule.
    EXPECT_TRUE(std::includes(c.allowed.begin(), c.allowed.end(), seen.begin(), seen.end()));
    EXPECT_EQ(seen.size(), c.allowed.size());
  }
}

// Team spawns: team B's list is used for a team-B player, a short list spawns
// nothing, and the respawn count is capped at 4.
TEST(GameManagerStart, TeamSpawnsUseTheOwnTeamsPointsAndCapTheRespawnOrder) {
  // The order is the respawn count passed in and storedOrder the one the profile keeps: 7 is
  // stored as 4, 3 stays 3. The fields x and storedOrder are not looked at when nothing spawns.
  struct Case {
    const char* name;
    int team;
    std::vector<float> pointsB;
    int carID, order;
    bool spawns;
    float x;
    int storedOrder;
  };
  for (const Case& c :
       {Case{"team A", 0, {100}, 2, 7, true, 0, 4}, Case{"team B", 1, {100}, 2, 3, true, 100, 3},
        Case{"team B without points", 1, {}, 2, 1, false, 0, 0}, Case{"car not playable", 0, {100}, 6, 1, false, 0, 0},
        Case{"car id below 1", 0, {100}, 0, 1, false, 0, 0}}) {
    SCOPED_TRACE(c.name);
    Room room(1);
    ASSERT_TRUE(room.room.ConnectAll());
    ASSERT_TRUE(room.room.JoinAll("5"));
    room.On(0, [&](eng::World& w, RoomClient&) {
      // Car 0 is listed as playable on purpose: its case is then refused because the id is below
      // 1, not because the car is missing from the list. Car 6 covers the missing one.
      SignIn(w, 0, c.team, {2, 0});
      // Team A's point is at x = 0 and team B's at x = 100, so the car's position shows which list
      // was used.
      BuildMatch(w, {ModeType::TEAM, {0}, c.pointsB})->GeneratePlayerTeamMode(c.carID, c.order);
    });
    // A fixed 1 s rather than a wait for the car, since three of the cases must end without one.
    room.room.Step(20);
    room.On(0, [&](eng::World&, RoomClient&) {
      eng::GameObject* car = Manager()->pPlayer.get();
      ASSERT_EQ(car != nullptr, c.spawns);
      // The cases without a spawn are finished here; the rest reads the car's profile.
      if (!car) return;
      const ProfilePlayer* profile = car->GetComponent<ProfilePlayer>();
      EXPECT_EQ(profile->numberRespawn, c.storedOrder);
      EXPECT_EQ(profile->teamID, c.team);
      EXPECT_EQ(car->transform().position().x, c.x);
      // The manager keeps the spawn position as well, and it has to agree with the car's.
      EXPECT_EQ(Manager()->playerPos.x, c.x);
    });
  }
}

// The second call comes while the first car still stands, so the old car must be removed and not
// just forgotten by pPlayer.
TEST(GameManagerStart, ATeamRespawnReplacesTheOwnCar) {
  Room room(1);
  ASSERT_TRUE(room.room.ConnectAll());
  ASSERT_TRUE(room.room.JoinAll("5"));
  room.On(0, [&](eng::World& w, RoomClient&) {
    SignIn(w, 0, 0, {2, 5});
    BuildMatch(w, {ModeType::TEAM})->GeneratePlayerTeamMode(2, 0);
  });
  room.room.Step(20);
  room.On(0, [](eng::World&, RoomClient&) { Manager()->GeneratePlayerTeamMode(5, 1); });
  room.room.Step(20);
  room.On(0, [](eng::World& w, RoomClient&) {
    std::vector<int> cars;
    // Collects every car left in the scene, so a leftover car 2 would show up as {2, 5}. The
    // profile is read without a null check, which holds only while no car without a ProfilePlayer
    // is in this scene.
    for (eng::GameObject* o : w.FindGameObjectsWithTag("Player"))
      cars.push_back(o->GetComponent<ProfilePlayer>()->carID);
    EXPECT_EQ(cars, std::vector<int>{5});
    EXPECT_EQ(Manager()->pPlayer->GetComponent<ProfilePlayer>()->numberRespawn, 1);
  });
}

// A team match starts once every player has loaded it; the master then
// tells the server the battle is ready with the room's user ids.
// Through the car's profile view the own new car takes its car, star, team
// and respawn count, shows its star tier, and asks the game server for the
// car's record unless the manager holds it already; the owner's id reads back.
TEST(GameManagerStart, TheOwnCarsProfileIsSetUpAndAsksForAMissingCarRecord) {
  for (const bool recordHeld : {false, true}) {
    SCOPED_TRACE(recordHeld ? "record held" : "no record");
    Room room(1);
    ASSERT_TRUE(room.room.ConnectAll());
    ASSERT_TRUE(room.room.JoinAll("5"));
    room.On(0, [&](eng::World& w, RoomClient&) {
      // Team 1 makes the car spawn from the second list of points, at x = 100.
      SignIn(w, 0, 1, {2});
      RovarkGenericInfor::CarUserDetail owned;
      owned.car_id = 2;
      owned.star = 7;
      // The star in the profile comes from the user's owned cars: car 2 is listed with star 7, and
      // that value is expected both in the profile and in the request.
      MenuData::_menuData->listUserCarsDetails = {owned};
      GameManager* gm = BuildMatch(w, {ModeType::TEAM, {0}, {100}});
      // The record must be in place before GeneratePlayerTeamMode runs, as the lookup is part of
      // setting up the new car. Its user id and car id have to match the signed-in user and the
      // spawned car.
      if (recordHeld) {
        GenericCarInfor car;
        car.car_id = 2;
        GenericUserInfor user;
        user.userID = "user-0";
        user.listCar = std::vector<GenericCarInfor>{car};
        gm->listGenericUsers = {user};
      }
      gm->GeneratePlayerTeamMode(2, 3);
    });
    room.room.Step(20);
    room.On(0, [](eng::World&, RoomClient&) {
      eng::GameObject* car = Manager()->pPlayer.get();
      ASSERT_NE(car, nullptr);
      const ProfilePlayer* profile = car->GetComponent<ProfilePlayer>();
      EXPECT_EQ(profile->carID, 2);
      EXPECT_EQ(profile->star, 7);
      EXPECT_EQ(profile->teamID, 1);
      EXPECT_EQ(profile->numberRespawn, 3);
      EXPECT_EQ(CarProfileView::Get().OwnerUserID(*car), "user-0");
      // A spawn point carries no car profile, so the view answers with no value instead of an
      // empty id.
      EXPECT_EQ(CarProfileView::Get().OwnerUserID(*Manager()->spawnPoints.front()), std::nullopt);
      // Star 7 is tier 1.
      EXPECT_FALSE(car->transform().Find("Level1")->gameObject().activeSelf());
      // Tiers count from 0 and the objects' names from 1, so tier 1 shows Level2 and hides Level1.
      EXPECT_TRUE(car->transform().Find("Level2")->gameObject().activeSelf());
    });
    const std::vector<Json> asked = room.Sent(0, "car_info_player");
    if (recordHeld) {
      EXPECT_TRUE(asked.empty());
    } else {
      // Asserted, not expected, because the lines below index the first request.
      ASSERT_EQ(asked.size(), 1u);
      EXPECT_EQ(asked[0]["uid"], "user-0");
      // carList is JSON text inside a string; parsing both sides keeps differences in spacing from
      // failing the test.
      EXPECT_EQ(Json::parse(asked[0]["carList"].get<std::string>()),
                Json::parse(R"([{"uId":"user-0","carList":[{"carId":2,"star":7}]}])"));
    }
  }
}

TEST(GameManagerStart, ATeamMatchStartsWhenEveryPlayerIsOnGameAndTheMasterReportsItReady) {
  Room room(2);
  ASSERT_TRUE(room.room.ConnectAll());
  ASSERT_TRUE(room.room.JoinAll("5"));
  // Only the master has loaded the match at first; client 1 is in the room but has not yet set its
  // OnGame property.
  room.On(0, [](eng::World& w, RoomClient&) {
    SignIn(w, 0);
    w.CreateObject("Launcher")->AddComponent<Launcher>();
    BuildMatch(w, {ModeType::TEAM});
  });
  room.room.Step(10);
  const std::vector<std::string> start = {"team_startbattle", "team_battleisready"};
  EXPECT_TRUE(room.Names(0, start).empty()) << "the other player has not loaded the match";
  room.On(1, [](eng::World& w, RoomClient&) {
    SignIn(w, 1);
    BuildMatch(w, {ModeType::TEAM});
  });
  room.room.Step(10);
  // The battle id is Launcher::roomName, which SignIn sets to 77, and not the name of the room,
  // "5".
  EXPECT_EQ(room.Sent(0, "team_startbattle"), (std::vector<Json>{{{"uid", "user-0"}, {"battleId", 77}}}));
  // The list holds bare ids in brackets, without quotes, so it is not JSON. The other players come
  // first and the own id last.
  EXPECT_EQ(room.Sent(0, "team_battleisready"),
            (std::vector<Json>{{{"uid", "user-0"}, {"battleId", 77}, {"playerList", "[user-1,user-0]"}}}));
  // Every client starts the battle for itself, but the ready report is the master's alone.
  EXPECT_EQ(room.Names(1, start), std::vector<std::string>{"team_startbattle"});
}

TEST(GameManagerStart, ATeamBPlayerSeesTheArenaFromTheOtherEnd) {
  // Team A is the control: its camera must stay where BuildMatch put it, at (1, 20, -30).
  for (const int team : {0, 1}) {
    SCOPED_TRACE(team);
    Room room(1);
    ASSERT_TRUE(room.room.ConnectAll());
    ASSERT_TRUE(room.room.JoinAll("5"));
    room.On(0, [&](eng::World& w, RoomClient&) {
      SignIn(w, 0, team);
      BuildMatch(w, {ModeType::TEAM, {0}, {0}});
    });
    room.room.Step(2);
    room.On(0, [&](eng::World& w, RoomClient&) {
      const eng::Transform& cam = w.Find("SceneCamera")->transform();
      const eng::Transform& mini = w.Find("MiniMap_Cam")->transform();
      // Only z changes sign, from -30 to 30. The x of 1 is kept, so this is not a half turn about
      // the arena's centre, which would give x = -1.
      EXPECT_NEAR(cam.position().z, team == 1 ? 30 : -30, 1e-4);
      EXPECT_NEAR(cam.position().x, 1, 1e-4);
      EXPECT_NEAR(cam.eulerAngles().y, team == 1 ? 180 : 0, 1e-3);
      // The minimap camera is turned as well, so that the map matches the main view.
      EXPECT_NEAR(mini.eulerAngles().y, team == 1 ? 180 : 0, 1e-3);
    });
  }
}

// The tutorial spawns its own car: the manager only writes the player's properties.
TEST(GameManagerStart, ATutorialWritesThePlayersPropertiesAndStartsNothing) {
  Room room(2, 0.25f);
  ASSERT_TRUE(room.room.ConnectAll());
  ASSERT_TRUE(room.room.JoinAll("5"));
  room.On(0, [](eng::World& w, RoomClient&) {
    SignIn(w, 0, 1);
    BuildMatch(w, {ModeType::TUTORIAL});
  });
  // Longer than the 3 s ping period, so a ping would have been recorded if the tutorial sent one.
  room.room.Step(20);  // 5 s
  EXPECT_TRUE(room.room.Get<bool>(0, [&](eng::World&, RoomClient&) { return room.sent[0]->All().empty(); }));
  // Read on the other client, which proves that the properties went through the room and were not
  // just set locally.
  room.On(1, [](eng::World&, RoomClient& c) {
    const plat::room::Player* other = c.PlayerListOthers().at(0);
    EXPECT_EQ(other->Property<std::string>("uid"), "user-0");
    EXPECT_EQ(other->Property<std::int32_t>("teamID"), 1);
    EXPECT_EQ(other->Property<bool>("OnGame"), true);
  });
  room.On(0, [](eng::World& w, RoomClient&) {
    // Car 3 is playable and chosen here, so the missing own car is due to the mode.
    EXPECT_FALSE(Manager()->pPlayer);
    EXPECT_TRUE(BotCars(w).empty());
  });
}

// The demo's master draws two bots: a draw within the playable cars takes that
// car, a draw past them car 11; each has star 1, IQ 50 and no team.
TEST(GameManagerStart, TheDemoMasterSpawnsTwoBotsFromThePlayableCars) {
  // Gathered over all seeds, to show that both playable cars and the fallback car 11 are drawn.
  std::set<int> cars;
  for (unsigned seed = 1; seed <= 12; ++seed) {
    Room room(1);
    ASSERT_TRUE(room.room.ConnectAll());
    ASSERT_TRUE(room.room.JoinAll("5"));
    room.On(0, [&](eng::World& w, RoomClient&) {
      w.random().Seed(seed);
      SignIn(w, 0, 0, {5, 8}, 1);  // car 1 is not playable: the bots alone
      // The bots list has three entries here and one in the scoreboard test below, and both expect
      // two bots, so its length is not the number of bots.
      BuildMatch(w, {ModeType::DEMO, {0, 10}, {}, 3});
    });
    room.room.Step(4);
    room.On(0, [&](eng::World& w, RoomClient&) {
      const auto bots = BotCars(w);
      ASSERT_EQ(bots.size(), 2u);
      for (std::size_t k = 0; k < bots.size(); ++k) {
        const BotInfor::PlayerBot& bot = bots[k]->GetComponent<ProfileBotController>()->Bot;
        // Ids are given from 0 in spawn order, which is also the scene order BotCars returns.
        EXPECT_EQ(bot.botID, static_cast<int>(k));
        EXPECT_EQ(bot.IQ, 50);
        EXPECT_EQ(bot.teamID, -1);
        // listCar may hold no value, so it is tested before its size is read.
        ASSERT_TRUE(bot.listCar && bot.listCar->size() == 1u);
        const int car = bot.listCar->front().carId;
        EXPECT_EQ(bot.listCar->front().star, 1);
        EXPECT_EQ(bots[k]->name(), car_templates::NameBot(car));
        cars.insert(car);
      }
      EXPECT_EQ(Manager()->listIDBotsInGame, (std::vector<int>{0, 1}));
    });
    EXPECT_TRUE(room.Sent(0, "updatebot").empty()) << "demo bots are not reported";
  }
  // The 24 draws of twelve seeds must produce exactly these three cars: 5 and 8 from the playable
  // list and 11 for a draw past its end.
  EXPECT_EQ(cars, (std::set<int>{5, 8, 11}));
}

TEST(GameManagerStart, TheDemoClockCountsDownAndEndsTheDemoOnce) {
  Room room(1);
  ASSERT_TRUE(room.room.ConnectAll());
  ASSERT_TRUE(room.room.JoinAll("5"));
  room.On(0, [](eng::World& w, RoomClient&) {
    SignIn(w, 0);
    BuildMatch(w, {ModeType::DEMO});
  });
  room.room.Step(2);
  // The HUD's panels by path; an inactive one reads as not shown.
  const auto shown = [&](const char* path) {
    return room.room.Get<bool>(0, [&](eng::World& w, RoomClient&) { return w.Find(path) != nullptr; });
  };
  room.On(0, [](eng::World& w, RoomClient&) {
    ASSERT_NE(w.Find("HUD/DemoTimer"), nullptr);
    EXPECT_EQ(w.Find("HUD/DemoTimer")->GetComponent<eng::ui::Text>()->text(), "02:59");
    // The remaining time in seconds. Cutting it to 0.4 s, eight frames of 0.05 s, avoids stepping
    // through the whole demo.
    Manager()->timeDemoGame = 0.4f;
  });
  // Seven frames leave about 0.05 s on the clock, so the end panel must still be hidden.
  room.room.Step(7);  // 0.35 s
  EXPECT_FALSE(shown("HUD/EndDemo"));
  // Three frames instead of one leave room for rounding in the countdown.
  room.room.Step(3);
  EXPECT_TRUE(shown("HUD/EndDemo"));
  EXPECT_FALSE(shown("HUD/DemoTimer"));
  EXPECT_TRUE(room.Get<bool>(0, [](eng::World&, GameManager& gm) { return gm.isEndDemo; }));
  // Hidden by hand, so that a second run of the demo's end would show itself by switching the
  // panel on again.
  room.On(0, [](eng::World& w, RoomClient&) { w.Find("HUD/EndDemo")->SetActive(false); });
  EXPECT_FALSE(shown("HUD/EndDemo"));
  room.room.Step(10);
  EXPECT_FALSE(shown("HUD/EndDemo")) << "the demo ends once";
}

// The demo's end stops every car of the scoreboard: the own car, which was
// driving, stands still from then on, and a bot is marked dead with its
// controller off.
TEST(GameManagerStart, TheDemoEndStopsEveryCarOfTheScoreboard) {
  RegisterOwnCarControls();
  Room room(1);
  ASSERT_TRUE(room.room.ConnectAll());
  ASSERT_TRUE(room.room.JoinAll("5"));
  room.On(0, [](eng::World& w, RoomClient&) {
    SignIn(w, 0);
    // The scoreboard has to exist before the match, because the own car is looked up on it further
    // down.
    w.CreateObject("Scoreboard")->AddComponent<ScoreController>();
    // The profile gives car 3, the default of SignIn, a speed; the wait below needs one above 0.
    BuildMatch(w, {ModeType::DEMO, {0, 40}, {}, 1})
        ->LoadingGenericCarsProfiles(R"([{"uId":"user-0","carInfo":[{"carId":3,"profile":{"speed":450000}}]}])");
  });
  // Returns null while the manager or its car does not exist yet, which lets the wait below poll
  // it from the first frame.
  const auto driving = [](eng::World&) -> PlayerController* {
    eng::GameObject* car = Manager() ? Manager()->pPlayer.get() : nullptr;
    return car ? car->GetComponent<PlayerController>() : nullptr;
  };
  ASSERT_TRUE(room.room.StepUntil(
      [&] {
        return room.room.Get<bool>(0, [&](eng::World& w, RoomClient&) {
          const PlayerController* car = driving(w);
          // All three must hold before the test goes on: the car exists, it has its speed, and the
          // scoreboard knows it. The end stops the cars of the scoreboard, so a car not yet listed
          // would drive on.
          return car && car->speed > 0 && ScoreController::Instance->CarOf("user-0") == &car->gameObject();
        });
      },
      100));
  const auto position = [&] {
    // No null check here: use it only after the wait above has found the car.
    return room.room.Get<eng::Vector3>(0,
                                       [&](eng::World& w, RoomClient&) { return driving(w)->transform().position(); });
  };
  room.On(0, [](eng::World& w, RoomClient&) {
    // Full throttle stays on until the end of the test, so the car's later standstill cannot come
    // from a released control.
    eng::Input::Of(w).SetAxisOverride("Vertical", 1);
    // The bot behaviour registers its cars on the scoreboard; here by hand.
    const auto bots = BotCars(w);
    ASSERT_EQ(bots.size(), 2u);
    // Only the first bot gets a BotLife and an entry on the scoreboard; the checks at the end read
    // the same one.
    bots[0]->AddComponent<BotLife>();
    ScoreController::Instance->AddPlayer(bots[0], "JACK");
  });
  const eng::Vector3 start = position();
  room.room.Step(5);
  // Without proof that the car moves, the standstill checked below would mean nothing.
  ASSERT_NE(position(), start) << "the own car drives before the end";

  // Less than one frame of 0.05 s, so the very next countdown step ends the demo.
  room.On(0, [](eng::World&, RoomClient&) { Manager()->timeDemoGame = 0.01f; });
  room.room.Step(2);
  ASSERT_TRUE(room.Get<bool>(0, [](eng::World&, GameManager& gm) { return gm.isEndDemo; }));
  // Taken after the end, since the car may still have moved in the frame before it.
  const eng::Vector3 stopped = position();
  room.room.Step(10);
  // An exact comparison: over 0.5 s with the throttle held, not even a small drift is allowed.
  EXPECT_EQ(position(), stopped) << "the own car stands still after the end";
  room.On(0, [&](eng::World& w, RoomClient&) {
    const PlayerController* car = driving(w);
    EXPECT_TRUE(car->isDead);
    EXPECT_EQ(car->speed, 0);
    const auto* bot = BotCars(w)[0]->GetComponent<BotLife>();
    EXPECT_TRUE(bot->isDie);
    // The bot is stopped by switching its component off, on top of marking it dead.
    EXPECT_FALSE(bot->enabled());
    eng::Input::Of(w).ClearAxisOverride("Vertical");
  });
}

}  // namespace

}  // namespace game_manager_start_test
