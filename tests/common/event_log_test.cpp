/*
 * Calls ManageEventLog and compares what it leaves in the analytics kit of a fresh world with
 * hand-written records. One table covers the single events, row by row, with the kit's journal
 * cleared before each call so that rows do not mix. Two further tests cover the long team-finish
 * event and the user properties, where position in the list matters. The log is reached through
 * its static instance or static functions, while the kit comes from the test's own world.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/manage_event_log.hpp"
#include "net/netwowk_data.hpp"

namespace event_log_test {

namespace {

using P = plat::kits::AnalyticsParameter;

// One row of the table. The call receives the log by reference, so a row may make several calls,
// and the records must then match in number and order.
struct Expected {
  const char* what;
  std::function<void(ManageEventLog&)> call;
  std::vector<plat::kits::AnalyticsRecord> records;  // events in order; empty: nothing logged
};

// Builds an expected record with an empty value, since an event carries its data in its
// parameters.
plat::kits::AnalyticsRecord Event(std::string name, std::vector<P> parameters = {}) {
  return {plat::kits::AnalyticsRecord::Kind::Event, std::move(name), std::move(parameters), {}};
}

// The kit reference is initialised from the world, so the world must stay declared above it. The
// log switch is global, which is why TearDown turns it back on for later tests.
struct EventLogTest : ::testing::Test {
  eng::World world;
  plat::kits::AnalyticsKit& kit = world.service<plat::kits::AnalyticsKit>();
  void SetUp() override { eng::Log::SetEnabled(false); }
  void TearDown() override { eng::Log::SetEnabled(true); }
};

// Compares names and parameters only; kind and value are not looked at.
void ExpectRecords(const std::vector<plat::kits::AnalyticsRecord>& got,
                   const std::vector<plat::kits::AnalyticsRecord>& want, const char* what) {
  // A failed size check leaves just this helper, which keeps the loop below from indexing past the
  // shorter list, and the caller goes on to its next row.
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].name, want[i].name) << what;
    EXPECT_EQ(got[i].parameters, want[i].parameters) << what;
  }
}

TEST_F(EventLogTest, EventsAndTheirParameters) {
  *NetwowkData::uid = "u-42";
  // For a received car the first argument picks the method: 3 gives "chest_" with the fourth
  // argument, 4 gives "miss_" with the fifth, and 7 logs nothing. A gift logs "gem" for type 3 and
  // "coin" for type 2. Its carId may be 9, "9" or 9.0, but 0, true, "3x" and "0x1A" log nothing. A
  // mission's type is its last argument less one: 2 gives 1, 4 gives 3.
  const std::vector<Expected> cases = {
      {"chest receipt",
       [](auto& l) { l.SendReceiveCar(3, 12, 2, 4, -1); },
       {Event("receive_car", {P("car_id", 12), P("quantity", 2), P("method", "chest_4")})}},
      {"mission receipt",
       [](auto& l) { l.SendReceiveCar(4, 1, 1, 0, 77); },
       {Event("receive_car", {P("car_id", 1), P("quantity", 1), P("method", "miss_77")})}},
      {"unknown method", [](auto& l) { l.SendReceiveCar(7, 12, 2, 4, -1); }, {}},
      {"gift car 0", [](auto& l) { l.AnalyzeGiftPurchase(R"({"carId": 0})", 3); }, {}},
      {"gift type 1", [](auto& l) { l.AnalyzeGiftPurchase(R"({"carId": 9})", 1); }, {}},
      {"gift garbage", [](auto& l) { l.AnalyzeGiftPurchase("{oops", 3); }, {}},
      {"gift string id",
       [](auto& l) { l.AnalyzeGiftPurchase(R"({"carId": "9"})", 3); },
       {Event("receive_car", {P("car_id", 9), P("quantity", 1), P("method", "gem")})}},
      {"gift real id",
       [](auto& l) { l.AnalyzeGiftPurchase(R"({"carId": 9.0})", 2); },
       {Event("receive_car", {P("car_id", 9), P("quantity", 1), P("method", "coin")})}},
      {"gift flag id", [](auto& l) { l.AnalyzeGiftPurchase(R"({"carId": true})", 3); }, {}},
      {"gift text id with a tail", [](auto& l) { l.AnalyzeGiftPurchase(R"({"carId": "3x"})", 3); }, {}},
      {"gift hex text id", [](auto& l) { l.AnalyzeGiftPurchase(R"({"carId": "0x1A"})", 3); }, {}},
      {"gift nested too deeply",
       [](auto& l) {
         // The carId of 9 would be accepted by itself; the 100,000 nested arrays beside it make
         // the whole text count as unreadable, so no event follows.
         l.AnalyzeGiftPurchase(R"({"carId": 9, "x": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
                               3);
       },
       {}},
      {"gift by gems",
       [](auto& l) { l.AnalyzeGiftPurchase(R"({"carId": 9})", 3); },
       {Event("receive_car", {P("car_id", 9), P("quantity", 1), P("method", "gem")})}},
      {"gift by coins",
       [](auto& l) { l.AnalyzeGiftPurchase(R"({"carId": 9})", 2); },
       {Event("receive_car", {P("car_id", 9), P("quantity", 1), P("method", "coin")})}},
      {"mission type 3 of task 2", [](auto& l) { l.SendMissionComplete(3, 55, 2); }, {}},
      {"mission diamond",
       [](auto& l) { l.SendMissionComplete(2, 55, 2); },
       {Event("mission_completed", {P("mission_id", 55), P("method", "diamond"), P("type", 1)})}},
      {"mission task 4",
       [](auto& l) { l.SendMissionComplete(1, 55, 4); },
       {Event("mission_completed", {P("mission_id", 55), P("method", "regular"), P("type", 3)})}},
      {"mission task 6", [](auto& l) { l.SendMissionComplete(1, 55, 6); }, {}},
      {"social 3", [](auto& l) { l.SendSocialLogin(3); }, {Event("social_login")}},
      {"social facebook",
       [](auto& l) { l.SendSocialLogin(2); },
       {Event("social_login", {P("method", "facebook"), P("user_id", "u-42")})}},
      {"team start",
       [](auto& l) {
         // Car ids come first and stars second, and the event lists all the ids before all the
         // stars.
         l.SendStartPlayTeamMate({4, 5, 6}, {1, 2, 3});
       },
       {Event("start_playing", {P("mode", "team_mate"), P("car1_id", 4), P("car2_id", 5), P("car3_id", 6),
                                P("car1_star", 1), P("car2_star", 2), P("car3_star", 3)})}},
      {"photon",
       [](auto& l) {
         // Mode 2 reads as "team", whereas the 9 passed to the disconnect below ends as "none".
         l.SendConnectPhoton("u-42", ManageEventLog::ModeText(2));
         l.SendDisConnectPhoton("u-42", 9);
       },
       {Event("connect_photon", {P("uid", "u-42"), P("mode", "team")}),
        Event("disconnect_photon", {P("uid", "u-42"), P("mode", "none")})}},
      {"ads",
       [](auto& l) { l.SendWatchRewardedAds(false, "garage"); },
       {Event("watch_rewarded_ads", {P("has_video", "false"), P("scenarios", "garage")})}},
      {"friend accepted then confirmed",
       [](auto& l) {
         l.SendAcceptedFriend();
         l.SendConfirmFriend();
       },
       {Event("friend_accepted"), Event("friend_confirm")}},
  };
  // Without the clearing, the events of earlier rows would be counted against this one.
  for (const auto& c : cases) {
    kit.ClearJournal();
    c.call(*ManageEventLog::Instance());
    ExpectRecords(kit.events(), c.records, c.what);
  }
}

// A list that is null or not five long is replaced as a whole: the four ids 1 to 4 give five
// zeros, not 1, 2, 3, 4, 0. The five stars are of the right length and go through unchanged.
TEST_F(EventLogTest, TeamFinishPadsWrongListsWithZeros) {
  const std::vector<int> four{1, 2, 3, 4};
  const std::vector<int> stars{5, 4, 3, 2, 1};
  ManageEventLog::Instance()->SendTeamMateFinish(&four, &stars, true, 2, 1, 3, 9, 4, 11, 1500);
  ManageEventLog::Instance()->SendTeamMateFinish(nullptr, nullptr, false, 0, 0, 0, 0, 0, 0, 0);
  const auto events = kit.events();
  ASSERT_EQ(events.size(), 2u);
  const auto& p = events[0].parameters;
  // Five ids, five stars and eight further values; the checks below index by these positions.
  ASSERT_EQ(p.size(), 18u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(p[i], P("car" + std::to_string(i + 1) + "_id", 0));
    EXPECT_EQ(p[5 + i], P("car" + std::to_string(i + 1) + "_star", 5 - i));
  }
  EXPECT_EQ(p[10], P("result", "win"));
  EXPECT_EQ(p[14], P("most_useful_car_id", 9));
  EXPECT_EQ(p[15], P("most_useful_skill_id", 4));
  EXPECT_EQ(p[17], P("best_dame", 1500));
  EXPECT_EQ(events[1].parameters[10], P("result", "lose"));
}

// Expects one user-id record followed by seven properties. The gem count of 5,000,000,000 does not
// fit in 32 bits, so it also shows that the amount is not cut on its way to text.
TEST_F(EventLogTest, UserIdAndPropertiesInOrder) {
  ManageEventLog::SetUserId("u-42");
  ManageEventLog::SetUserProperties("u-42", 7, 5'000'000'000LL, 120, 33, 4, 2);
  const auto& journal = kit.journal();
  ASSERT_EQ(journal.size(), 8u);
  EXPECT_EQ(journal[0].kind, plat::kits::AnalyticsRecord::Kind::UserId);
  EXPECT_EQ(journal[0].value, "u-42");
  const std::vector<std::pair<std::string, std::string>> want{
      {"user_id", "u-42"},      {"level", "7"},        {"current_gems", "5000000000"},
      {"current_coins", "120"}, {"current_exp", "33"}, {"car_number", "4"},
      {"skin_number", "2"}};
  // Shifted by one because record 0 is the user id.
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(journal[i + 1].kind, plat::kits::AnalyticsRecord::Kind::UserProperty);
    EXPECT_EQ(journal[i + 1].name, want[i].first);
    EXPECT_EQ(journal[i + 1].value, want[i].second);
  }
}

}  // namespace

}  // namespace event_log_test
