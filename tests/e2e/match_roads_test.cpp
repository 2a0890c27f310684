// Whole clients on the match roads against the stand-in game server and the
// in-process room server: the free-for-all road from the menu into the
// arena, and rooms whose master leaves.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "match/manager/bot_parts.hpp"
#include "match/manager/game_manager.hpp"
#include "match/manager/launcher.hpp"
#include "net/netwowk_data.hpp"
#include "tests/e2e/match_road_helpers.hpp"
#include "tests/support/match_kit.hpp"

namespace match_roads_test {

namespace {

using cbtest::kRoadSeconds;
using cbtest::MatchKit;
using cbtest::SceneOf;
using cbtest::StartFreeForAll;
using Json = nlohmann::ordered_json;

// Counts bots by their objects in this client's scene, so it also works on a client whose
// GameManager holds no bots. CompareTag adds 1 or 0, so a ProfileBotController on an object
// without the "Player" tag is left out.
int BotObjects(eng::World& world) {
  int n = 0;
  for (const auto* profile : world.FindObjectsOfType<ProfileBotController>())
    n += profile->gameObject().CompareTag("Player");
  return n;
}

TEST(MatchRoads, FreeForAllFromTheMenuIntoTheArena) {
  MatchKit kit({{"road-device", 1}});
  ASSERT_TRUE(kit.SignInAll());
  StartFreeForAll(kit, 0);
  ASSERT_TRUE(kit.RunUntil([&] { return SceneOf(kit, 0) == "GamePlayIO"; }, kRoadSeconds));

  const std::string uid = kit.Uid(0);
  const auto joins = kit.SentBy(0, "io_joinroom");
  ASSERT_EQ(joins.size(), 1u);
  EXPECT_EQ(joins[0], (Json{{"uid", uid}, {"carId", 1}, {"region", "asia"}}));
  const auto confirms = kit.SentBy(0, "io_joinroom_confirm");
  ASSERT_EQ(confirms.size(), 1u) << "the master of a new room confirms once, before the load";
  // The id is taken from the confirmation itself, and the checks below tie it to the room's name
  // and to the battle report. A confirmation without the field gives -1, which then fails the
  // whole-object comparison.
  const int roomId = confirms[0].value("roomId", -1);
  EXPECT_EQ(confirms[0], (Json{{"uid", uid}, {"roomId", roomId}, {"success", 1}}));
  kit.On(0, [&](eng::World& w) {
    const auto* room = MatchKit::Room(w).CurrentRoom();
    ASSERT_NE(room, nullptr);
    // The room is named with the game server's id in decimal, so id 12 means a room called "12".
    EXPECT_EQ(room->name, std::to_string(roomId));
    EXPECT_EQ(room->maxPlayers, 4);
  });

  // The arena's manager reports the battle, spawns the own car on the chosen
  // map and the server's bots; the start watchdog no longer runs.
  ASSERT_TRUE(kit.RunUntil(
      [&] {
        // Instance is tested first because there may be no manager yet, and the manager can exist
        // before its car does.
        return kit.Get<bool>(0, [](eng::World&) { return GameManager::Instance && GameManager::Instance->pPlayer; });
      },
      kRoadSeconds));
  // Read without a further wait, so the report must be out by the time the car exists. Comparing
  // the whole list also proves it was sent exactly once.
  EXPECT_EQ(kit.SentBy(0, "io_startbattle"), (std::vector<Json>{{{"uid", uid}, {"roomId", roomId}}}));
  ASSERT_TRUE(kit.RunUntil([&] { return !kit.SentBy(0, "updatebot").empty(); }, kRoadSeconds));
  // The "bot" field is a string that contains JSON, so it is compared as text and its spacing and
  // key order count.
  EXPECT_EQ(kit.SentBy(0, "updatebot")[0].value("bot", ""), R"([{"action":"createbot","botId":1}])");
  // The scene was already right at the spawn; only letting time pass can show that nothing leaves
  // it afterwards.
  kit.RunFor(30);
  EXPECT_EQ(SceneOf(kit, 0), "GamePlayIO") << "no watchdog sends the player back";
  EXPECT_GT(kit.Get<int>(0, BotObjects), 0);
}

TEST(MatchRoads, WhenTheMasterLeavesTheNextOneTakesOverTheBots) {
  MatchKit kit({{"master-device-a", 1}, {"master-device-b", 2}, {"master-device-c", 3}});
  ASSERT_TRUE(kit.SignInAll());
  // Client 0 enters alone and first, which is why it is expected to be the master below.
  ASSERT_TRUE(cbtest::AllIntoOneArena(kit));
  auto isMaster = [&](int i) {
    return kit.Get<bool>(i, [](eng::World& w) { return MatchKit::Room(w).IsMasterClient(); });
  };
  ASSERT_TRUE(isMaster(0));
  auto botsHeld = [&](int i) {
    return kit.Get<int>(i, [](eng::World&) {
      // Instance is the manager of the client being asked. -1 means there is no manager, as
      // opposed to 0 for a manager without bots.
      return GameManager::Instance ? static_cast<int>(GameManager::Instance->botsInGame.size()) : -1;
    });
  };
  ASSERT_TRUE(kit.RunUntil([&] { return botsHeld(0) > 0; }, kRoadSeconds));
  // The first bot ends the wait above; this second lets the others spawn and reach client 1 before
  // the count becomes the reference.
  kit.RunFor(1);
  const int bots = botsHeld(0);
  EXPECT_EQ(botsHeld(1), 0) << "only the master holds the bots";
  EXPECT_EQ(kit.Get<int>(1, BotObjects), bots) << "every client sees the room's bots";
  // Still empty here, so the message awaited below can only come from the handover.
  EXPECT_TRUE(kit.SentBy(1, "setroommaster").empty());

  kit.On(0, [](eng::World&) { GameManager::Instance->LeaveRoom(false); });
  ASSERT_TRUE(kit.RunUntil([&] { return isMaster(1); }, kRoadSeconds));
  ASSERT_TRUE(kit.RunUntil([&] { return !kit.SentBy(1, "setroommaster").empty(); }, kRoadSeconds));
  EXPECT_EQ(kit.SentBy(1, "setroommaster"), (std::vector<Json>{{{"uid", kit.Uid(1)}}}));
  EXPECT_TRUE(kit.SentBy(2, "setroommaster").empty());
  EXPECT_EQ(botsHeld(1), bots) << "the new master collects the room's bots from its scene";
  EXPECT_EQ(kit.Get<int>(1, BotObjects), bots) << "room bots stay when their master leaves";
  EXPECT_EQ(SceneOf(kit, 0), "Menu");
}

// Four players, and the master leaves: the next master tells the game server
// with the whole "io_leaveroom", whichever the room says first, that the
// player left or who the new master is, and spawns the bot the server sends
// for the empty place. Nobody else reports the departure.
TEST(MatchRoads, TheNextMasterReportsADepartedMasterAndFillsItsPlaceWithABot) {
  for (const bool handedOverFirst : {false, true}) {
    SCOPED_TRACE(handedOverFirst ? "master changed, then player left" : "player left, then master changed");
    const std::string tag = handedOverFirst ? "handed" : "left";
    MatchKit kit({{tag + "-device-a", 1}, {tag + "-device-b", 2}, {tag + "-device-c", 3}, {tag + "-device-d", 4}});
    ASSERT_TRUE(kit.SignInAll());
    ASSERT_TRUE(cbtest::AllIntoOneArena(kit));
    auto isMaster = [&](int i) {
      return kit.Get<bool>(i, [](eng::World& w) { return MatchKit::Room(w).IsMasterClient(); });
    };
    ASSERT_TRUE(isMaster(0));
    // Relies on the room's name being the decimal id; std::stoi throws on the empty name RoomOf
    // gives outside a room.
    const int roomId = std::stoi(cbtest::RoomOf(kit, 0));
    if (handedOverFirst) {
      kit.On(0, [&](eng::World& w) {
        auto& room = MatchKit::Room(w);
        // The room lists players by actor, not by kit index, so client 1 is found through its
        // "uid" property.
        for (const auto* player : room.PlayerList())
          if (player->Property<std::string>("uid") == kit.Uid(1)) room.SetMasterClient(*player);
      });
      // Client 0 leaves only after client 1 has reacted to the handover, which keeps the two
      // events in the order this pass is about.
      ASSERT_TRUE(kit.RunUntil([&] { return !kit.SentBy(1, "setroommaster").empty(); }, kRoadSeconds));
    }
    // Client 1 may have reported bots already, so the wait below looks for growth beyond this
    // count, not for a first message.
    const std::size_t botReports = kit.SentBy(1, "updatebot").size();
    kit.On(0, [](eng::World&) { GameManager::Instance->LeaveRoom(false); });
    ASSERT_TRUE(kit.RunUntil([&] { return !kit.SentBy(1, "io_leaveroom").empty(); }, kRoadSeconds));
    // "uid" is the reporting client and "leaveUid" the departed one.
    EXPECT_EQ(kit.SentBy(1, "io_leaveroom"),
              (std::vector<Json>{{{"uid", kit.Uid(1)}, {"leaveUid", kit.Uid(0)}, {"roomId", roomId}}}));
    ASSERT_TRUE(kit.RunUntil([&] { return kit.SentBy(1, "updatebot").size() > botReports; }, kRoadSeconds))
        << "a bot takes the departed master's place";
    const Json created = kit.SentBy(1, "updatebot").back();
    EXPECT_EQ(created["uid"], kit.Uid(1));
    EXPECT_EQ(created["roomId"], roomId);
    // The string is parsed and only the first entry's action checked, which leaves the bot's id
    // open.
    EXPECT_EQ(Json::parse(created["bot"].get<std::string>())[0]["action"], "createbot");
    // Gives a late or repeated report time to show up; without it the checks for absence could
    // pass too early.
    kit.RunFor(0.5);
    for (const int i : {0, 2, 3}) EXPECT_TRUE(kit.SentBy(i, "io_leaveroom").empty()) << "client " << i;
    EXPECT_EQ(kit.SentBy(1, "io_leaveroom").size(), 1u);
  }
}

}  // namespace

}  // namespace match_roads_test
