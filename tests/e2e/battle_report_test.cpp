// Whole clients in one free-for-all room: once every client holds every car
// with its driver known, the room's master reports the battle to the game
// server ("io_syncbattle") with every player and every bot of the room (bots
// hold only the places no player holds), and the other clients report
// nothing. A player whose garage holds no car drives at star 1, so the others
// learn who drives it all the same.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "car/profile_player.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/game_object.hpp"
#include "tests/e2e/match_road_helpers.hpp"
#include "tests/support/match_kit.hpp"

namespace battle_report_test {

namespace {

using cbtest::kRoadSeconds;
using cbtest::MatchKit;
using Json = nlohmann::ordered_json;

// The drivers of the player cars client i holds, sorted; an unknown driver
// reads as an empty id.
std::vector<std::string> DriversSeenBy(MatchKit& kit, int i) {
  return kit.Get<std::vector<std::string>>(i, [](eng::World& w) {
    std::vector<std::string> drivers;
    for (const auto* profile : w.FindObjectsOfType<ProfilePlayer>())
      if (profile->gameObject().CompareTag("Player")) drivers.push_back(profile->userID);
    std::sort(drivers.begin(), drivers.end());
    return drivers;
  });
}

// A JSON text holding an array, sorted (the report lists cars in scene
// order and bots in creation order).
Json SortedArray(const Json& text) {
  Json list = Json::parse(text.get<std::string>());
  std::sort(list.begin(), list.end());
  return list;
}

void ExpectEveryPlayerAndBotReported(int clients, bool lastOwnsNoCar) {
  std::vector<cbtest::MatchClientSetup> setups;
  for (int i = 0; i < clients; ++i) setups.push_back({"report-device-" + std::to_string(i), 1 + i});
  MatchKit kit(setups);
  ASSERT_TRUE(kit.SignInAll());
  if (lastOwnsNoCar) kit.On(clients - 1, [](eng::World&) { MenuData::_menuData->listUserCarsDetails.clear(); });
  ASSERT_TRUE(cbtest::AllIntoOneArena(kit));

  std::vector<std::string> players;
  for (int i = 0; i < clients; ++i) players.push_back(kit.Uid(i));
  std::sort(players.begin(), players.end());
  ASSERT_TRUE(kit.RunUntil([&] { return DriversSeenBy(kit, 0) == players; }, kRoadSeconds))
      << "the master learns who drives every car";

  // The next report (one every 15 s) names them all, and the room's bots: the
  // stand-in server gives the first player of a new room bots 1 to 3, and
  // each later player takes the place of the newest one left.
  const std::size_t before = kit.SentBy(0, "io_syncbattle").size();
  ASSERT_TRUE(kit.RunUntil([&] { return kit.SentBy(0, "io_syncbattle").size() > before; }, 20));
  Json report = kit.SentBy(0, "io_syncbattle").back();
  ASSERT_TRUE(report.contains("playerList") && report["playerList"].is_string()) << report.dump();
  ASSERT_TRUE(report.contains("botList") && report["botList"].is_string()) << report.dump();
  report["playerList"] = SortedArray(report["playerList"]);
  report["botList"] = SortedArray(report["botList"]);
  Json bots = Json::array();
  for (int id = 1; id <= 4 - clients; ++id) bots.push_back(id);
  const Json expected = {{"uid", kit.Uid(0)},
                         {"roomId", std::stoi(cbtest::RoomOf(kit, 0))},
                         {"photonPlayer", clients},
                         {"playerList", players},
                         {"botList", bots}};
  EXPECT_EQ(report, expected);
  for (int i = 1; i < clients; ++i) EXPECT_TRUE(kit.SentBy(i, "io_syncbattle").empty()) << "client " << i;
}

TEST(BattleReport, TheMasterOfTwoPlayersReportsBothAndTheBotsThoughOneOwnsNoCar) {
  ExpectEveryPlayerAndBotReported(2, true);
}

TEST(BattleReport, TheMasterOfAFullRoomReportsAllFourAndNoBot) { ExpectEveryPlayerAndBotReported(4, false); }

}  // namespace

}  // namespace battle_report_test
