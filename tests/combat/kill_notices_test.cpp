// Two clients in one room, each with the scoreboard's map of both cars and
// the kill notices' banners: a kill by the own car shows the own-kill banner
// on the killer's client and the room's notice on every client; notices wait
// their turn, 2 s each; a key missing from the scoreboard shows nothing; a
// bot's kills and deaths are named by the bot's name and its car in play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bots/bot_attacked_manager.hpp"
#include "car/car_profile_components.hpp"
#include "car/profile_player.hpp"
#include "combat/car_combat_view.hpp"
#include "combat/player_attacked_manager.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"
#include "match/bot_parts.hpp"
#include "match/health_player.hpp"
#include "match/notice_manager.hpp"
#include "match/score_controller.hpp"
#include "match/sync_transform.hpp"
#include "net/netwowk_data.hpp"
#include "platform/room/network_view.hpp"
#include "platform/room/testing/room_clients.hpp"
#include "tests/combat/combat_test_car.hpp"

namespace kill_notices_test {

namespace {

using plat::room::RoomClient;
using plat::room::testkit::RoomClients;

// Both names serve as template keys in SetUpClient and are what the clients later instantiate by,
// so they have to match in both places.
constexpr const char* kCar = "NoticeTestCar";
constexpr const char* kBot = "NoticeTestBot";
constexpr int kNoticeViewId = 8;

eng::ui::Text* AddText(eng::World& w, const char* name, eng::GameObject* parent) {
  eng::GameObject* o = w.CreateObject(name, &parent->transform());
  return o->AddComponent<eng::ui::Text>();
}

// Runs once for each client with its own index. The uid becomes "user0" or "user1", while room
// actors count from 1, so client 0 is actor 1. SetUp relies on that offset when it builds the
// scoreboard keys.
void SetUpClient(int index, eng::World& w, RoomClient&) {
  NetwowkData::uid = "user" + std::to_string(index);
  w.registry().AddTemplate(kCar, [](eng::World& world) {
    eng::GameObject* car = CreateCombatTestCar(world, kCar);
    auto* profile = car->GetComponent<ProfilePlayer>();
    // Placeholder numbers, the same on every car; SetUp later overwrites carID with the owner's
    // actor number so that the two cars can be told apart.
    profile->star = 1;
    profile->carID = 1;
    car->SetActive(true);
    return car;
  });
  w.registry().AddTemplate(kBot, [](eng::World& world) {
    eng::GameObject* bot = world.CreateObject(kBot);
    // The bot stays off until it has all three components, so they wake together and can find one
    // another.
    bot->SetActive(false);
    bot->AddComponent<plat::room::NetworkView>();
    bot->AddComponent<ProfileBotController>();
    bot->AddComponent<BotAttackedManager>();
    bot->SetActive(true);
    return bot;
  });
  w.CreateObject("Scores")->AddComponent<ScoreController>();
  // Built switched off, as a scene is, so the view has its id when it wakes.
  eng::GameObject* root = w.CreateObject("Notices");
  root->SetActive(false);
  auto* notices = root->AddComponent<NoticeManager>();
  notices->SetSceneViewId(kNoticeViewId);
  notices->panelTop = w.CreateObject("PanelTop", &root->transform());
  notices->imgLeft = notices->panelTop->AddComponent<eng::ui::Image>();
  notices->imgRight = w.CreateObject("ImgRight", &root->transform())->AddComponent<eng::ui::Image>();
  notices->txtNameleft = AddText(w, "Left", root);
  notices->txtNameRight = AddText(w, "Right", root);
  notices->txtKillDes = AddText(w, "Caption", root);
  notices->panelDown = w.CreateObject("PanelDown", &root->transform());
  notices->txtNameEnemy = AddText(w, "Enemy", root);
  // Six images, one more than any test expects to be lit, so the limit of five has to come from
  // the manager and not from the list running out.
  for (int i = 0; i < 6; ++i) notices->listImgKill.push_back(w.CreateObject("Kill", &root->transform()));
  // Only cars 1 to 3 have a picture. The tests use numbers outside that range, such as 9 and 0, to
  // check what the banner does then.
  notices->listNoticeCar = eng::ui::SpritesNamed({"car1", "car2", "car3"});
  root->SetActive(true);
}

// What a client's banners show now.
struct Banners {
  bool top = false, down = false;
  std::string left, right, leftCar, rightCar, enemy;
  int lit = 0;
};

struct KillNotices : ::testing::Test {
  RoomClients room{2, {.setup = SetUpClient}};

  // The order matters: the views are registered before any car is spawned over the network, and
  // the scoreboards are filled only after both cars exist on both clients, because each entry
  // needs the car's profile.
  void SetUp() override {
    RegisterCarCombatView();
    RegisterCarProfileView();
    ASSERT_TRUE(room.ConnectAll());
    ASSERT_TRUE(room.JoinAll("arena"));
    for (int i : {0, 1})
      room.On(i, [](eng::World&, RoomClient& c) { c.Instantiate(kCar, {}, eng::Quaternion::identity()); });
    ASSERT_TRUE(room.StepUntil([&] { return CarsOn(0) == 2 && CarsOn(1) == 2; }, 100));
    // Every client's scoreboard maps both players' keys to their cars.
    for (int client : {0, 1})
      room.On(client, [](eng::World& w, RoomClient&) {
        for (auto* m : w.FindObjectsOfType<PlayerAttackedManager>()) {
          const int owner = m->GetComponent<plat::room::NetworkView>()->ownerActor();
          // Actor 1 becomes Driver1, car 1, key "user0"; actor 2 becomes Driver2, car 2, key
          // "user1". The key is written to the profile first, since AddPlayer is then given it.
          m->playerName = "Driver" + std::to_string(owner);
          m->profile->carID = owner;                                // car 1 and car 2
          m->profile->userID = "user" + std::to_string(owner - 1);  // as the owner's profile record tells it
          ScoreController::Instance->AddPlayer(&m->gameObject(), m->profile->userID);
        }
      });
  }

  // A car counts only once it has its profile and 1000 health, so SetUp can use the profile
  // without checking it for null.
  int CarsOn(int client) {
    return room.Get<int>(client, [](eng::World& w, RoomClient&) {
      int ready = 0;
      for (auto* m : w.FindObjectsOfType<PlayerAttackedManager>())
        if (m->profile && m->currentHealth == 1000) ++ready;
      return ready;
    });
  }
  // The killer is always client 0's own car, that is Driver1 with key "user0". The victim is a
  // scoreboard key, a player's user id or a bot's name, and is passed as a list of characters.
  void Kill(const std::string& victim) {
    room.On(0, [&](eng::World& w, RoomClient&) {
      for (auto* m : w.FindObjectsOfType<PlayerAttackedManager>())
        if (m->GetComponent<plat::room::NetworkView>()->IsMine()) m->Rpc_TakeScore({victim.begin(), victim.end()});
    });
  }
  // Texts and pictures are read whether or not their panel is on, and they may still hold an
  // earlier notice. To know that something is visible, check top or down as well.
  Banners Of(int client) {
    return room.Get<Banners>(client, [](eng::World&, RoomClient&) {
      const NoticeManager& n = *NoticeManager::instance;
      Banners b{n.panelTop->activeSelf(), n.panelDown->activeSelf(), n.txtNameleft->text(), n.txtNameRight->text(),
                n.imgLeft->sprite().name, n.imgRight->sprite().name, n.txtNameEnemy->text()};
      for (const auto& image : n.listImgKill) b.lit += image->activeSelf() ? 1 : 0;
      return b;
    });
  }
  // Adding 0.5 before the cast rounds to the nearest frame. At a frame of 0.02 s, half a second
  // gives 25.5, cut to 25; without it, a quotient of 24.999 would lose a frame.
  void Seconds(double s) { room.Step(static_cast<int>(s / room.frameSeconds() + 0.5)); }
};

TEST_F(KillNotices, AKillShowsTheRoomsNoticeOnEveryClientAndTheOwnBannerOnTheKillersFor2Seconds) {
  Kill("user1");
  Seconds(0.5);
  for (int client : {0, 1}) {
    const Banners b = Of(client);
    EXPECT_TRUE(b.top) << client;
    EXPECT_EQ(b.left, "Driver1") << client;
    EXPECT_EQ(b.right, "Driver2") << client;
    EXPECT_EQ(b.leftCar, "car1") << client;
    EXPECT_EQ(b.rightCar, "car2") << client;
  }
  const Banners own = Of(0);
  EXPECT_TRUE(own.down);
  EXPECT_EQ(own.enemy, "Driver2");
  EXPECT_EQ(own.lit, 1) << "a single kill lights one image";
  EXPECT_FALSE(Of(1).down) << "the own-kill banner is the killer's only";
  // Now 2.5 s after the kill, so a banner of 2 s is over even if it started a little late.
  Seconds(2);
  for (int client : {0, 1}) EXPECT_FALSE(Of(client).top || Of(client).down) << client;
}

// A bot in the room, owned by the master (client 0), known to every
// scoreboard by its name, its car in play car 3. A bot's kill is sent once,
// by the master, under its name; a kill of the bot names it as the victim.
TEST_F(KillNotices, ABotsKillsAndDeathAreNamedByTheBotAndItsCarInPlay) {
  room.On(0, [](eng::World&, RoomClient& c) { c.InstantiateRoomObject(kBot, {}, eng::Quaternion::identity()); });
  const auto bots = [&](int client) {
    return room.Get<int>(client, [](eng::World& w, RoomClient&) {
      return static_cast<int>(w.FindObjectsOfType<BotAttackedManager>().size());
    });
  };
  // The bot is spawned by client 0 alone, so its copy on client 1 has to arrive before either
  // profile can be filled in.
  ASSERT_TRUE(room.StepUntil([&] { return bots(0) == 1 && bots(1) == 1; }, 100));
  for (int client : {0, 1})
    room.On(client, [](eng::World& w, RoomClient&) {
      auto* bot = w.FindObjectsOfType<BotAttackedManager>().front();
      // The expected picture is car3, from the second pair {3, 2}. The first pair names car 5,
      // which has no picture here, so choosing the wrong pair would fail the test.
      bot->GetComponent<ProfileBotController>()->SetProfileBot(7, "BotAlpha", 50, -1, 1, {{5, 1}, {3, 2}}, {0, 0},
                                                               false);
      bot->playerName = "BotAlpha";
    });
  Seconds(0.1);
  // Only client 0 makes the call, yet both clients are expected to show the notice.
  room.On(0, [](eng::World& w, RoomClient&) {
    const std::string victim = "user1";
    w.FindObjectsOfType<BotAttackedManager>().front()->Rpc_TakeScore({victim.begin(), victim.end()});
  });
  Seconds(0.5);
  for (int client : {0, 1}) {
    const Banners b = Of(client);
    EXPECT_TRUE(b.top) << client;
    EXPECT_EQ(b.left, "BotAlpha") << client;
    EXPECT_EQ(b.leftCar, "car3") << client;
    EXPECT_EQ(b.right, "Driver2") << client;
    EXPECT_FALSE(b.down) << "a bot has no own-kill banner; " << client;
  }
  const auto sent = [&](int client) {
    return room.Get<std::vector<NoticeManager::Notice>>(
        client, [](eng::World&, RoomClient&) { return NoticeManager::instance->sent; });
  };
  EXPECT_EQ(sent(0), (std::vector<NoticeManager::Notice>{{"BotAlpha", "user1", 1}}));
  EXPECT_TRUE(sent(1).empty()) << "only the bot's owner sends";
  // No victim is passed here, and the expected notice still names "user1": the bot remembers its
  // last victim.
  room.On(0, [](eng::World& w, RoomClient&) { w.FindObjectsOfType<BotAttackedManager>().front()->CallShowNotice(6); });
  EXPECT_EQ(sent(0).back(), (NoticeManager::Notice{"BotAlpha", "user1", 5})) << "a bot's type stops at 5";
  // Lets both of the bot's notices run out. The first shows from about 0 to 2 s and the second,
  // sent at 0.5 s, from 2 to 4 s. At 5 s the queue is empty, so the next kill shows at once; with
  // a shorter wait the checks would still read the bot's notice.
  Seconds(4.5);
  Kill("BotAlpha");
  Seconds(0.5);
  for (int client : {0, 1}) {
    const Banners b = Of(client);
    EXPECT_EQ(b.left, "Driver1") << client;
    EXPECT_EQ(b.right, "BotAlpha") << client;
    EXPECT_EQ(b.rightCar, "car3") << client;
  }
  EXPECT_EQ(Of(0).enemy, "BotAlpha");
}

TEST_F(KillNotices, AKeyMissingFromTheScoreboardShowsNothingOnAnyClient) {
  // No AddPlayer call used this key. Half a second is enough for a valid kill to show, as the
  // first test proves, so an empty banner means the notice was dropped.
  Kill("ghost");
  Seconds(0.5);
  for (int client : {0, 1}) EXPECT_FALSE(Of(client).top) << client;
}

TEST_F(KillNotices, NoticesWaitTheirTurnTwoSecondsEachInArrivalOrder) {
  // Calls client 1's manager directly, without the network, so all three notices arrive in the
  // same frame and the order shown depends on the queue alone.
  room.On(1, [](eng::World&, RoomClient&) {
    NoticeManager& n = *NoticeManager::instance;
    n.ShowNotice("a", "x", 1, 2, 1);
    n.ShowNotice("b", "x", 9, 2, 2);  // a car beyond the pictures keeps the previous one
    n.ShowNotice("c", "x", 3, 0, 3);
  });
  // The checks fall at 0.5, 2.5 and 4.5 s, inside the windows 0 to 2, 2 to 4 and 4 to 6 s, away
  // from the moments of change. At 6.5 s the queue has run dry.
  Seconds(0.5);
  EXPECT_EQ(Of(1).left, "a");
  EXPECT_EQ(Of(1).leftCar, "car1");
  Seconds(2);
  EXPECT_EQ(Of(1).left, "b");
  EXPECT_EQ(Of(1).leftCar, "car1");
  Seconds(2);
  EXPECT_EQ(Of(1).left, "c");
  EXPECT_EQ(Of(1).leftCar, "car3");
  // The third notice gives 0 for the right car, which also has no picture, so car2 stays from the
  // notice before.
  EXPECT_EQ(Of(1).rightCar, "car2");
  Seconds(2);
  EXPECT_FALSE(Of(1).top);
  EXPECT_FALSE(room.Get<bool>(1, [](eng::World&, RoomClient&) { return NoticeManager::instance->isHasLockAll; }));
}

TEST_F(KillNotices, OwnBannerLightsAtMostFiveImagesAndTypeZeroOnlyRecordsTheSoundPlace) {
  room.On(1, [](eng::World& w, RoomClient&) {
    NoticeManager& n = *NoticeManager::instance;
    eng::GameObject* car = w.CreateObject("Car");
    n.ShowOwnKill(*car, "user0", 0);
    EXPECT_EQ(n.tfParent.get(), car);
    // Type 0 takes no turn in the queue, so the type 6 banner below can start at once.
    EXPECT_FALSE(n.isHasLockOwn);
    n.ShowOwnKill(*w.CreateObject("Other"), "user0", 6);
    EXPECT_EQ(n.tfParent.get(), car) << "the first place is kept";
    // Arrives while the type 6 banner is running, so it waits and is seen only at the 2.5 s check.
    n.ShowOwnKill(*car, "user0", 2);
  });
  Seconds(0.5);
  EXPECT_EQ(Of(1).lit, 5) << "a mega kill lights five";
  // The banner is given the key "user0" and shows the name the scoreboard holds for it.
  EXPECT_EQ(Of(1).enemy, "Driver1");
  Seconds(2);
  EXPECT_EQ(Of(1).lit, 2) << "the queued double kill follows";
  Seconds(2);
  EXPECT_FALSE(Of(1).down);
}

}  // namespace

}  // namespace kill_notices_test
