// The analytics events of the server replies reach the kit's journal through
// the event log, with the event log's names and parameters.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>
#include <vector>

#include "data/menu/menu_data.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "net/net_manager.hpp"
#include "net/netwowk_data.hpp"
#include "platform/kits/analytics.hpp"
#include "social/friends.hpp"
#include "social/search_friends.hpp"

namespace reply_analytics_test {

namespace {

using P = plat::kits::AnalyticsParameter;
using Json = nlohmann::ordered_json;

// One server reply and the analytics events it must produce, with both the order and the
// parameters significant. An empty list is a check too: that reply must log nothing.
struct Reply {
  const char* event;
  Json payload;                                                // status 1 unless it says otherwise
  std::vector<std::pair<std::string, std::vector<P>>> events;  // in order; empty: nothing logged
};

struct ReplyAnalyticsTest : ::testing::Test {
  eng::World world;
  // Taken from the world's services, so it must stay declared after the world.
  plat::kits::AnalyticsKit& kit = world.service<plat::kits::AnalyticsKit>();

  void SetUp() override {
    eng::Log::SetEnabled(false);
    // The reply handlers have to be loaded before the test passes events to HandleEvent by name.
    OSNet::NetManager::Instance().LoadEvents();
    *NetwowkData::uid = "u-own";
    // These components exist, and have had one frame to start, before the first reply arrives.
    world.CreateObject("MenuData")->AddComponent<MenuData>();
    world.CreateObject("Search")->AddComponent<SearchFriends>();
    world.Step(0.02f);
  }
  void TearDown() override { eng::Log::SetEnabled(true); }
};

TEST_F(ReplyAnalyticsTest, RepliesLogThroughTheEventLog) {
  // Objects such as the car arrive as JSON text inside the payload: carId 4, star 3 and num 12
  // become car_id, current_star and owned_car_count. An empty car text or a status of 0 logs
  // nothing. The two purchases differ only in purchaseType: 3 logs a received car with method
  // "gem", 1 logs nothing. An accepted friend logs two events when uId is the player's own
  // "u-own", and none when it is empty.
  const std::vector<Reply> replies = {
      {"upgrade",
       {{"car", R"({"carId":4,"star":3,"num":12})"}},
       {{"car_upgrade", {P("car_id", 4), P("current_star", 3), P("owned_car_count", 12)}}}},
      {"upgrade", {{"car", ""}}, {}},
      {"refreshshop", {{"carList", "[]"}, {"refreshGem", 5}}, {{"daily_car_refresh", {}}}},
      {"refreshshop", {{"status", 0}, {"carList", "[]"}}, {}},
      {"purchase",
       {{"purchaseId", 2}, {"reward", R"({"carId":9})"}, {"purchaseType", 3}},
       {{"receive_car", {P("car_id", 9), P("quantity", 1), P("method", "gem")}}}},
      {"purchase", {{"purchaseId", 2}, {"reward", R"({"carId":9})"}, {"purchaseType", 1}}, {}},
      {"addfriend", {{"friendUid", " u-9 "}}, {{"friend_add", {}}}},
      {"acceptfriend",
       {{"type", 1}, {"friend", R"({"uId":"u-9","state":1})"}, {"uId", "u-own"}},
       {{"friend_accepted", {}}, {"friend_confirm", {}}}},
      {"acceptfriend", {{"type", 1}, {"friend", R"({"uId":"u-8"})"}, {"uId", ""}}, {}},
  };
  for (const auto& reply : replies) {
    SCOPED_TRACE(std::string(reply.event) + " " + reply.payload.dump());
    // The journal collects events across calls, so without this each reply would also be measured
    // against the events of the ones before it.
    kit.ClearJournal();
    Json payload = reply.payload;
    // Filled in only when absent, so the refreshshop row with status 0 keeps its failure. The
    // change is made to a copy, as the table itself is const.
    if (!payload.contains("status")) payload["status"] = 1;
    OSNet::NetManager::Instance().HandleEvent(reply.event, payload);
    const auto logged = kit.events();
    // Has to be an ASSERT: the loop indexes the expected events by position in the logged ones,
    // which is in range only when both have the same size.
    ASSERT_EQ(logged.size(), reply.events.size());
    for (std::size_t i = 0; i < logged.size(); ++i) {
      EXPECT_EQ(logged[i].name, reply.events[i].first);
      EXPECT_EQ(logged[i].parameters, reply.events[i].second);
    }
  }
}

}  // namespace

}  // namespace reply_analytics_test
