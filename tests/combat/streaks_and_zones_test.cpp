// Two clients in one room: kills 10 s apart give the killer's owner the
// streak notices one after another, capped at mega kill; a car in its team's
// healing zone is healed on its owner's client only, a fifth of its maximum
// each second, with one floating number on every client, and stops at once
// when it leaves or is full; competing flag activations reach every client
// in one order, so the first claims the flag everywhere.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "car/profile_player.hpp"
#include "combat/bullet.hpp"
#include "combat/car_combat_view.hpp"
#include "combat/items.hpp"
#include "combat/player_attacked_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/graphic.hpp"
#include "match/flag_link.hpp"
#include "match/health_player.hpp"
#include "match/notice_manager.hpp"
#include "match/object_pooler.hpp"
#include "match/sync_transform.hpp"
#include "net/netwowk_data.hpp"
#include "platform/room/network_view.hpp"
#include "platform/room/testing/room_clients.hpp"
#include "tests/combat/combat_test_car.hpp"

namespace streaks_and_zones_test {

namespace {

using plat::room::RoomClient;
using plat::room::testkit::RoomClients;

constexpr const char* kCar = "ZoneTestCar";

// The flag as the cars see it: one claim at a time, every call written down.
class FakeFlag : public FlagLink {
 public:
  // The tests compare this list exactly, so both the order and the number of calls matter.
  std::vector<std::string> calls;
  eng::Ref<eng::GameObject> activating;
  bool isActing() const override { return activating.get() != nullptr; }
  eng::GameObject* GetCarActiveFlag() const override { return activating.get(); }
  // This is a claim and not just a question: the first call returns true and takes the flag, and
  // later calls return false until ReTimeActive releases it. Nobody counts as activating until
  // ShowTimeActive names the car.
  bool CanActive() override {
    if (claimed) return false;
    claimed = true;
    return true;
  }
  void ShowBtnUnActive() override { calls.push_back("ShowBtnUnActive"); }
  // The entry holds the team and then the owner's actor number, which is one more than the client
  // index: "ShowTimeActive 0 1" is team 0 and the car of client 0.
  void ShowTimeActive(int teamID, eng::GameObject& car) override {
    calls.push_back("ShowTimeActive " + std::to_string(teamID) + " " +
                    std::to_string(car.GetComponent<plat::room::NetworkView>()->ownerActor()));
    activating = &car;
  }
  // Drops both the claim and the activating car, so a later CanActive can succeed again.
  void ReTimeActive() override {
    calls.push_back("ReTimeActive");
    claimed = false;
    activating = {};
  }

 private:
  bool claimed = false;
};

// Runs for each client in that client's own world, so each one has its own templates, pool,
// notices and flag. The car template has to exist on both, because each client also holds a copy
// of the other's car.
void SetUpClient(int index, eng::World& w, RoomClient&) {
  NetwowkData::uid = "user" + std::to_string(index);
  w.registry().AddTemplate(kCar, [](eng::World& world) {
    eng::GameObject* car = CreateCombatTestCar(world, kCar);
    car->SetActive(true);
    return car;
  });
  // The floating number: holder, then its label.
  w.registry().AddTemplate("HealthShow", [](eng::World& world) {
    eng::GameObject* number = world.CreateObject("HealthShow");
    eng::GameObject* holder = world.CreateObject("Holder");
    holder->transform().SetParent(&number->transform());
    eng::GameObject* label = world.CreateObject("Label");
    label->transform().SetParent(&holder->transform());
    label->AddComponent<eng::ui::Text>();
    return number;
  });
  w.registry().AddTemplate("Healer_Effect", [](eng::World& world) { return world.CreateObject("Healer_Effect"); });
  auto* pool = w.CreateObject("Pool")->AddComponent<ObjectPooler>();
  for (const char* tag : {"HealthShow", "Healer_Effect"})
    pool->itemsToPool.push_back({0, eng::Template{tag}, tag, true});
  w.CreateObject("Notices")->AddComponent<NoticeManager>();
  w.CreateObject("Flag")->AddComponent<FakeFlag>();
}

// Client i owns car i, and both clients hold a copy of both cars. A test body starts only once all
// four copies show 1000 health, so later differences come from the test's own actions.
struct CarsInAZone : ::testing::Test {
  RoomClients room{2, {.setup = SetUpClient}};

  void SetUp() override {
    RegisterCarCombatView();
    ASSERT_TRUE(room.ConnectAll());
    ASSERT_TRUE(room.JoinAll("arena"));
    for (int i : {0, 1})
      room.On(i, [](eng::World&, RoomClient& c) { c.Instantiate(kCar, {}, eng::Quaternion::identity()); });
    ASSERT_TRUE(room.StepUntil(
        [&] {
          // A car that has not been spawned yet reads as 0 health through OnCar, so this waits for
          // the spawn as well as for the full health.
          for (int client : {0, 1})
            for (int owner : {0, 1})
              if (Health(client, owner) != 1000) return false;
          return true;
        },
        100));
  }

  // Actor numbers start at 1, so owner 0 is looked up as actor 1. Returns null while this client
  // has no such car.
  static PlayerAttackedManager* Car(eng::World& w, int owner) {
    for (auto* m : w.FindObjectsOfType<PlayerAttackedManager>())
      if (m->GetComponent<plat::room::NetworkView>()->ownerActor() == owner + 1) return m;
    return nullptr;
  }
  template <class T>
  T OnCar(int client, int owner, std::function<T(PlayerAttackedManager&)> fn) {
    return room.Get<T>(client, [&](eng::World& w, RoomClient&) {
      PlayerAttackedManager* m = Car(w, owner);
      // A missing car gives a default value, so 0, false or an empty string can also mean that the
      // car is not there.
      return m ? fn(*m) : T{};
    });
  }
  int Health(int client, int owner) {
    return OnCar<int>(client, owner, [](PlayerAttackedManager& m) { return m.currentHealth; });
  }
  // Rounds to the nearest whole frame.
  void Frames(float seconds) { room.Step(static_cast<int>(seconds / room.frameSeconds() + 0.5f)); }
  std::vector<NoticeManager::Notice> Notices(int client, bool own) {
    return room.Get<std::vector<NoticeManager::Notice>>(client, [&](eng::World&, RoomClient&) {
      return own ? NoticeManager::instance->ownKills : NoticeManager::instance->sent;
    });
  }
  // The "+N" numbers shown on a client so far.
  std::vector<std::string> HealNumbers(int client) {
    return room.Get<std::vector<std::string>>(client, [](eng::World& w, RoomClient&) {
      std::vector<std::string> shown;
      // Looks at labels, not at heals: a label that is reused counts once, with its latest text.
      for (auto* text : w.FindObjectsOfType<eng::ui::Text>())
        if (!text->text().empty() && text->text()[0] == '+') shown.push_back(text->text());
      return shown;
    });
  }
};

TEST_F(CarsInAZone, KillsTenSecondsApartGiveEveryStreakNoticeInTurnCappedAtMegaKill) {
  // The kills are credited on the owner's client only. Seven are needed to pass the cap: the
  // streaks run 1, 2, 3, 4, 5, 6, 6.
  for (int n = 1; n <= 7; ++n) {
    room.On(0, [&](eng::World& w, RoomClient&) {
      const std::string victim = "victim" + std::to_string(n);
      Car(w, 0)->Rpc_TakeScore({victim.begin(), victim.end()});
    });
    Frames(10);
  }
  const std::string carName = OnCar<std::string>(0, 0, [](PlayerAttackedManager& m) { return m.gameObject().name(); });
  const std::string killer = OnCar<std::string>(0, 0, [](PlayerAttackedManager& m) { return m.profile->userID; });
  std::vector<NoticeManager::Notice> expected;
  for (int n = 1; n <= 7; ++n) expected.push_back({carName, "victim" + std::to_string(n), std::min(n, 6)});
  EXPECT_EQ(Notices(0, true), expected);
  // The two lists differ only in how they name the killer: the owner's own notices carry the car's
  // object name, the sent ones its user ID.
  for (auto& notice : expected) notice.killer = killer;
  EXPECT_EQ(Notices(0, false), expected);
  EXPECT_TRUE(Notices(1, true).empty() && Notices(1, false).empty()) << "only the killer's owner shows them";
  // Seven kills at 10 points each.
  EXPECT_EQ(OnCar<int>(1, 0, [](PlayerAttackedManager& m) { return m.score; }), 70) << "the credit reaches every copy";
  auto counters = [](PlayerAttackedManager& m) {
    return std::vector<int>{m.doubleKill, m.tripleKill, m.quadraKill, m.pentaKill, m.megaKill};
  };
  // Kills two to five raise one counter each and the first raises none; the sixth and seventh both
  // count as mega kills, hence the 2.
  EXPECT_EQ(OnCar<std::vector<int>>(0, 0, counters), (std::vector<int>{1, 1, 1, 1, 2}));

  // Two kills in one frame: the second waits for the first.
  room.On(0, [](eng::World& w, RoomClient&) {
    // Both credits arrive in one callback with no frame between them, so the notices have to queue
    // and still come out in order.
    for (std::string victim : {"a", "b"}) Car(w, 0)->Rpc_TakeScore({victim.begin(), victim.end()});
  });
  Frames(1);
  const auto own = Notices(0, true);
  // Seven earlier notices and these two; stopping here also keeps the index below within the list.
  ASSERT_GE(own.size(), 9u);
  EXPECT_EQ(own[own.size() - 2].victim, "a");
  EXPECT_EQ(own.back().victim, "b");
}

TEST_F(CarsInAZone, AHealingZoneHealsOnTheOwnersClientOnlyWithOneNumberEach) {
  room.On(0, [](eng::World& w, RoomClient&) { Car(w, 0)->MinusHealth(500); });
  // Each client has its own world, so a zone needs a separate collider on each; the car must be
  // given the one from its own client.
  eng::Collider* zones[2][2] = {};  // client, team
  for (int client : {0, 1})
    room.On(client, [&](eng::World& w, RoomClient&) {
      for (int team : {0, 1}) {
        eng::GameObject* zone = w.CreateObject("Zone");
        zone->SetTag("Healer");
        zone->AddComponent<RepairController>()->teamID = team;
        zones[client][team] = zone->AddComponent<eng::BoxCollider>();
      }
    });
  // The trigger is reported to car 0 on both clients, as it would be if each world saw the
  // contact. Without the call on client 1, the check that the copy does not heal itself would
  // prove nothing.
  auto enter = [&](int team) {
    for (int client : {0, 1})
      room.On(client, [&](eng::World& w, RoomClient&) { Car(w, 0)->OnTriggerEnter(*zones[client][team]); });
  };
  auto leave = [&] {
    for (int client : {0, 1})
      room.On(client, [&](eng::World& w, RoomClient&) { Car(w, 0)->OnTriggerExit(*zones[client][0]); });
  };
  ASSERT_TRUE(room.StepUntil([&] { return Health(1, 0) == 500; }, 40));

  enter(1);  // the other team's zone
  // Longer than one healing interval, so a heal from the wrong team's zone would have shown.
  Frames(1.5f);
  EXPECT_EQ(Health(0, 0), 500);

  enter(0);
  // Just over one interval: the first heal comes a second after entry and adds 1000 / 5, so 500
  // becomes 700.
  Frames(1.1f);
  EXPECT_EQ(Health(0, 0), 700);
  leave();
  // Two more intervals would have filled the car, had the healing gone on.
  Frames(2);
  EXPECT_EQ(Health(0, 0), 700) << "leaving stops the healing at once";
  EXPECT_EQ(Health(1, 0), 700) << "the copy learns the owner's health and heals nothing itself";
  for (int client : {0, 1}) EXPECT_EQ(HealNumbers(client), std::vector<std::string>{"+200"}) << client;

  // From 700: 900 with a number, then exactly full with none, and it ends.
  enter(0);
  // Two intervals: the first gives 900 and a second number in all; the next 200 would make 1100,
  // so health stops at 1000 and no number appears.
  Frames(2.1f);
  EXPECT_EQ(Health(0, 0), 1000);
  for (int client : {0, 1}) EXPECT_EQ(HealNumbers(client).size(), 2u) << client;
  EXPECT_FALSE(room.Get<bool>(0, [](eng::World& w, RoomClient&) {
    const eng::GameObject* effect = w.Find("Healer_Effect");
    return effect && effect->activeInHierarchy();
  })) << "the effect hides when the car is full";
  // The car is still in the zone here, since leave is not called again; being full is what keeps
  // further heals and numbers away.
  Frames(1.5f);
  EXPECT_EQ(Health(0, 0), 1000);
  for (int client : {0, 1}) EXPECT_EQ(HealNumbers(client).size(), 2u) << client;
}

}  // namespace

namespace {

TEST_F(CarsInAZone, TheFirstOfTwoActivationsClaimsTheFlagOnEveryClientAndACancelReArmsIt) {
  auto flagCalls = [&](int client) {
    return room.Get<std::vector<std::string>>(
        client, [](eng::World&, RoomClient&) { return static_cast<FakeFlag*>(FlagLink::instance.get())->calls; });
  };
  auto activating = [&](int client, int owner) {
    return OnCar<bool>(client, owner, [](PlayerAttackedManager& m) { return m.isFlagActive; });
  };
  // Both cars activate before any frame is stepped, so neither client has heard of the other's
  // claim when it makes its own.
  room.On(0, [](eng::World& w, RoomClient&) { Car(w, 0)->Active(); });
  room.On(1, [](eng::World& w, RoomClient&) { Car(w, 1)->Active(); });
  ASSERT_TRUE(room.StepUntil([&] { return flagCalls(0).size() >= 2 && flagCalls(1).size() >= 1; }, 40));
  // The lists are compared exactly below, so a few more frames give any late or surplus call time
  // to show up.
  room.Step(5);
  // Only the claiming client records ShowBtnUnActive, while the activation itself is recorded on
  // both.
  EXPECT_EQ(flagCalls(0), (std::vector<std::string>{"ShowBtnUnActive", "ShowTimeActive 0 1"}));
  EXPECT_EQ(flagCalls(1), (std::vector<std::string>{"ShowTimeActive 0 1"}))
      << "client 1's later claim finds it claimed";
  EXPECT_TRUE(activating(0, 0));
  EXPECT_FALSE(activating(1, 1));

  // A client that does not own car 0 cannot start or cancel its activation.
  room.On(1, [](eng::World& w, RoomClient&) {
    auto* view = Car(w, 0)->GetComponent<plat::room::NetworkView>();
    // Sends the cancel directly from client 1's copy instead of going through UnActive. Had client
    // 0 accepted it, ReTimeActive would be the third entry in its list.
    view->RPC("RPC_ReTimeActive", plat::room::RpcTarget::All);
  });
  room.Step(5);
  EXPECT_EQ(flagCalls(0).size(), 2u);

  room.On(0, [](eng::World& w, RoomClient&) { Car(w, 0)->UnActive(); });
  // Checked without stepping: the owner's own state clears at once, while the other client has to
  // wait for the message.
  EXPECT_FALSE(activating(0, 0));
  ASSERT_TRUE(room.StepUntil([&] { return flagCalls(1).size() == 2; }, 40));
  EXPECT_EQ(flagCalls(0).back(), "ReTimeActive");
  EXPECT_EQ(flagCalls(1).back(), "ReTimeActive");
}

}  // namespace

}  // namespace streaks_and_zones_test
