// The master client's periodic reports: the free-for-all battle report at
// once and every 15 s, skipped while a bot id is 0, and the master ping every
// 3 s in every mode but the tutorial.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "car/profile_player.hpp"
#include "match/health_player.hpp"
#include "tests/match/game_manager_scene.hpp"

namespace game_manager_reports_test {

namespace {

using namespace gmtest;

// A player car of the scene as the battle report sees it.
void AddCar(eng::World& w, const std::string& owner) {
  eng::GameObject* car = w.CreateObject(owner);
  car->SetTag("Player");
  car->AddComponent<HealthPlayer>();
  // An empty owner is stored as an empty userID, which is how the car without owner case below is
  // made.
  car->AddComponent<ProfilePlayer>()->userID = owner;
}

TEST(GameManagerReports, TheFreeForAllMasterReportsTheBattleAtOnceAndEvery15Seconds) {
  struct Case {
    const char* name;
    std::vector<int> bots;
    std::vector<std::string> cars;
    // Payloads expected from the first frames; an empty list means that the report is skipped.
    std::vector<Json> first;
  };
  // Both lists travel as strings that hold JSON text, not as arrays. Json keeps insertion order,
  // so the comparison also checks the order of the keys.
  const Json sync = {{"uid", "user-0"},
                     {"roomId", 9},
                     {"photonPlayer", 2},
                     {"playerList", R"(["user-0","user-1"])"},
                     {"botList", "[4,9]"}};
  for (const Case& c : {Case{"bots 4 and 9", {4, 9}, {"user-0", "user-1"}, {sync}},
                        Case{"a bot id 0", {4, 0}, {"user-0", "user-1"}, {}},
                        Case{"a car without owner", {4}, {"user-0", ""}, {}}, Case{"no car", {4}, {}, {}}}) {
    SCOPED_TRACE(c.name);
    // Frames of 0.25 s add up exactly in floating point, so 60 of them are 15 s without drift.
    Room room(2, 0.25f);
    ASSERT_TRUE(room.room.ConnectAll());
    ASSERT_TRUE(room.room.JoinAll("9"));
    for (int i = 0; i < 2; ++i)
      room.On(i, [&, i](eng::World& w, RoomClient&) {
        // Both clients get the same cars and bot ids, so the silence of client 1 can only come
        // from its role.
        for (const auto& owner : c.cars) AddCar(w, owner);
        // Car 9 is not among the playable cars {3}, so no own car joins the ones added by hand.
        SignIn(w, i, 0, {3}, 9);
        BuildMatch(w, {ModeType::IO})->listIDBotsInGame = c.bots;
      });
    room.room.Step(2);
    EXPECT_EQ(room.Sent(0, "io_syncbattle"), c.first);
    room.room.Step(60);  // 15 s
    // One report becomes two after 15.5 s, at 0 and 15 s; a skipped report stays skipped at the
    // second deadline too.
    EXPECT_EQ(room.Sent(0, "io_syncbattle").size(), 2 * c.first.size());
    EXPECT_TRUE(room.Sent(1, "io_syncbattle").empty()) << "not the master";
    // Pings at 0, 3, 6, 9, 12 and 15 s. The count holds in the skipped cases as well, so the ping
    // does not depend on the battle report.
    EXPECT_EQ(room.Sent(0, "ping_master").size(), 6u);
    EXPECT_TRUE(room.Sent(1, "ping_master").empty());
  }
}

TEST(GameManagerReports, TheMasterPingsEveryThreeSecondsInEveryModeButTheTutorial) {
  struct Case {
    ModeType mode;
    std::size_t pings;
  };
  for (const Case& c :
       {Case{ModeType::IO, 3}, Case{ModeType::TEAM, 3}, Case{ModeType::DEMO, 3}, Case{ModeType::TUTORIAL, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Room room(1, 0.25f);
    ASSERT_TRUE(room.room.ConnectAll());
    ASSERT_TRUE(room.room.JoinAll("9"));
    room.On(0, [&](eng::World& w, RoomClient&) {
      SignIn(w, 0, 0, {3}, 9);
      BuildMatch(w, {c.mode});
    });
    room.room.Step(28);  // 7 s: at 0, 3 and 6 s
    const auto pings = room.Sent(0, "ping_master");
    EXPECT_EQ(pings.size(), c.pings);
    // The tutorial case has no ping to index.
    if (!pings.empty()) {
      EXPECT_EQ(pings[0], (Json{{"uid", "user-0"}, {"curPhotonPlayer", 1}}));
    }
    // Even the free-for-all case stays silent here, because no car is in the scene.
    EXPECT_TRUE(room.Sent(0, "io_syncbattle").empty());
  }
}

// A paused master sends nothing; its timers go on.
TEST(GameManagerReports, APausedMasterSendsNothing) {
  Room room(1, 0.25f);
  ASSERT_TRUE(room.room.ConnectAll());
  ASSERT_TRUE(room.room.JoinAll("9"));
  room.On(0, [](eng::World& w, RoomClient&) {
    SignIn(w, 0, 0, {3}, 9);
    BuildMatch(w, {ModeType::TEAM});
  });
  // Lets the ping at 0 s out before the pause.
  room.room.Step(1);
  room.On(0, [](eng::World& w, RoomClient&) { w.SetApplicationPause(true); });
  // 16 frames are 4 s, which takes the timer past the 3 s mark where a second ping would be due.
  room.room.Step(16);
  EXPECT_EQ(room.Sent(0, "ping_master").size(), 1u);
}

}  // namespace

}  // namespace game_manager_reports_test
