// A bot's parts stay hidden until its profile arrives: shown at once when it
// is ready at creation, handed to the match manager after two seconds
// without it, and on a client that is not the master watched on until the
// profile arrives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "match/manager/bot_parts.hpp"
#include "match/manager/game_manager.hpp"
#include "match/manager/show_hide_manager.hpp"
#include "platform/room/testing/room_clients.hpp"

namespace show_hide_manager_test {

namespace {

using plat::room::RoomClient;
using plat::room::testkit::RoomClients;

// Per client: what the match manager was handed.
struct HandOvers {
  std::vector<std::string> bots;
};

void BuildBot(eng::World& w, bool readyAtCreation, HandOvers& handed) {
  // A manager that never starts: a started one without a room would load the menu scene.
  eng::GameObject* manager = w.CreateObject("GameManager");
  manager->SetActive(false);
  GameManager::Instance = manager->AddComponent<GameManager>();
  ShowHideManager::numberBotManager = [&handed](eng::GameObject* bot) { handed.bots.push_back(bot->name()); };
  eng::GameObject* bot = w.CreateObject("Bot");
  bot->SetActive(false);
  eng::GameObject* body = w.CreateObject("Body", &bot->transform());
  bot->AddComponent<BotLife>();
  bot->AddComponent<ProfileBotController>()->isReady = readyAtCreation;
  bot->AddComponent<ShowHideManager>()->hideObjects = {body};
  bot->SetActive(true);
}

struct State {
  bool shown = false;
  std::vector<std::string> handed;
};

struct BotRoom : ::testing::Test {
  static plat::room::testkit::RoomClientsOptions Options() {
    plat::room::testkit::RoomClientsOptions options;
    options.disconnectTimeoutMs = 2000;  // a vanished master is replaced after two seconds
    return options;
  }
  RoomClients room{2, Options()};
  HandOvers handed[2];

  void SetUp() override {
    ASSERT_TRUE(room.ConnectAll());
    ASSERT_TRUE(room.JoinAll("arena"));  // client 0 is the master
  }
  void Start(bool ready) {
    for (int i = 0; i < 2; ++i) room.On(i, [&, i](eng::World& w, RoomClient&) { BuildBot(w, ready, handed[i]); });
  }
  State On(int i) {
    return room.Get<State>(i, [&, i](eng::World& w, RoomClient&) {
      const eng::GameObject* body = w.Find("Bot/Body");
      return State{body != nullptr, handed[i].bots};
    });
  }
  void ProfileArrives(int i) {
    room.On(i, [](eng::World& w, RoomClient&) { w.Find("Bot")->GetComponent<ProfileBotController>()->isReady = true; });
  }
};

TEST_F(BotRoom, ABotReadyAtCreationShowsAtOnceAndIsNeverHandedOver) {
  Start(true);
  room.Step();
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(On(i).shown) << "client " << i;
  room.Step(80);  // 4 s
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(On(i).shown) << "client " << i;
    EXPECT_TRUE(On(i).handed.empty()) << "client " << i;
  }
}

TEST_F(BotRoom, AProfileArrivingInTimeShowsTheBot) {
  Start(false);
  room.Step(20);  // 1 s
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(On(i).shown) << "client " << i;
  ProfileArrives(0);
  ProfileArrives(1);
  room.Step(60);
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(On(i).shown) << "client " << i;
    EXPECT_TRUE(On(i).handed.empty()) << "client " << i;
  }
}

TEST_F(BotRoom, AfterTwoSecondsWithoutAProfileTheBotIsHandedOverAndOnlyTheOthersWatchOn) {
  Start(false);
  room.Step(36);  // 1.8 s
  for (int i = 0; i < 2; ++i) {
    EXPECT_FALSE(On(i).shown) << "client " << i;
    EXPECT_TRUE(On(i).handed.empty()) << "client " << i;
  }
  room.Step(8);  // past 2 s
  for (int i = 0; i < 2; ++i) EXPECT_EQ(On(i).handed, std::vector<std::string>{"Bot"}) << "client " << i;
  // The profile arrives late: the master no longer waits for it, the other
  // client shows the bot.
  ProfileArrives(0);
  ProfileArrives(1);
  room.Step(10);
  EXPECT_FALSE(On(0).shown);
  EXPECT_TRUE(On(1).shown);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(On(i).handed.size(), 1u) << "client " << i;
}

TEST_F(BotRoom, AWatchingClientHandsTheBotOverAgainOnceItBecomesTheMaster) {
  Start(false);
  room.Step(44);
  ASSERT_EQ(On(1).handed.size(), 1u);
  room.Vanish(0);
  ASSERT_TRUE(room.StepUntil(
      [&] { return room.Get<bool>(1, [](eng::World&, RoomClient& c) { return c.IsMasterClient(); }); }, 80));
  room.Step();
  EXPECT_EQ(On(1).handed, (std::vector<std::string>{"Bot", "Bot"}));
  EXPECT_FALSE(On(1).shown);
  room.Step(20);
  EXPECT_EQ(On(1).handed.size(), 2u) << "the watch ends with the second hand-over";
}

TEST(ShowHideManager, ADeadBotKeepsItsPartsAsTheyAre) {
  eng::World world;
  HandOvers handed;
  BuildBot(world, false, handed);
  eng::GameObject* bot = world.Find("Bot");
  bot->GetComponent<BotLife>()->isDie = true;
  world.Step(0.05f);
  EXPECT_NE(world.Find("Bot/Body"), nullptr) << "hidden only while the bot lives";
}

}  // namespace

}  // namespace show_hide_manager_test
