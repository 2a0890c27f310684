// The connection manager's roster operations: they decode into the manager's
// own team id and rosters, for the logged-in user, and reach the match
// manager.
#include "match/game_manager.hpp"
#include "net/netwowk_data.hpp"
#include "tests/net/bot_orders_recorder.hpp"
#include "tests/net/sc_fixture.hpp"
#include "tests/support/sent_requests.hpp"

namespace netwowk_rosters_test {

namespace {

using sctest::Json;

struct ManagerRosters : sctest::ReplyFixture {
  NetwowkData* net = nullptr;
  cbtest::SentRequests sent;  // what the rosters report to the game server

  void SetUp() override {
    ReplyFixture::SetUp();
    net = Add<NetwowkData>("NetwowkData");  // not started: no connection is opened
    Add<GameManager>("GameManager");
    cbtest::BotOrdersRecorder::Install();
  }
  void TearDown() override {
    cbtest::BotOrdersRecorder::Restore();
    ReplyFixture::TearDown();
  }
  cbtest::BotOrdersRecorder::Orders& Orders() { return *cbtest::BotOrdersRecorder::orders; }
};

Json Bot(int id) {
  return {{"action", "createbot"}, {"botId", id}, {"carList", Json::array({{{"carId", 3}, {"star", 1}}})}};
}

TEST_F(ManagerRosters, TeamListFillsTheManagersRostersAndItsBotsAreCreatedOnTheMatchStart) {
  const Json list = {
      {"teamA", {{"players", Json::array({{{"uId", "x"}, {"userName", "X"}}})}, {"bot", Json::array()}}},
      {"teamB", {{"players", Json::array({{{"uId", "u-own"}, {"userName", "Me"}}})}, {"bot", Json::array({Bot(4)})}}}};
  net->DecodeTeamsInfor(5, list.dump(), true);
  EXPECT_EQ(net->teamID, 1);
  ASSERT_TRUE(net->teamB && net->teamB->listPlayersNames);
  EXPECT_EQ(*net->teamB->listPlayersNames, std::vector<rec::Text>{"Me"});
  // The report names the signed-in user and every created bot with its cars.
  EXPECT_EQ(sent.Of("car_info_bot"),
            (std::vector<Json>{{{"uid", "u-own"}, {"carList", R"([{"botId":4,"carList":[{"carId":3,"star":1}]}])"}}}));
  EXPECT_TRUE(Orders().generatedBots.empty()) << "team bots wait for the match start";

  net->PhotonCreateBotsTeamMode();
  ASSERT_EQ(Orders().generatedBots.size(), 1u);
  EXPECT_EQ(Orders().generatedBots[0].bot.teamID, 1);

  // After a departure, the team ids come from the held rosters.
  net->DecodeBotsTeamInfor(Json{{"teamB", {{"bot", Json::array({Bot(6)})}}}}.dump());
  ASSERT_EQ(Orders().generatedBots.size(), 2u);
  EXPECT_EQ(Orders().generatedBots[1].bot.teamID, 1);

  net->DecodeBotsRoomInfor(R"([{"action":"destroybot","botId":6,"delaytime":2}])", -1, false);
  ASSERT_EQ(Orders().destroyedBots.size(), 1u);
  EXPECT_EQ(Orders().destroyedBots[0].id, 6);

  net->PhotonCheckLastPlayerLeft("[]", true);
  EXPECT_EQ(Orders().lastPlayerLeftChecks.size(), 1u);
}

}  // namespace

}  // namespace netwowk_rosters_test
