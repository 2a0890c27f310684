// A bot's attribute record between its owner and a copy: at ten records a
// second about every fifth is full, the copy takes the counters of each full
// record, builds the profile once from the identity and car-list halves
// (either order, unusable halves ignored), and keeps the team bot's state
// for a later owner.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bots/bot_attacked_manager.hpp"
#include "bots/cars/fire_bot_controller.hpp"
#include "bots/sync_attribute_bot.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "match/bot_parts.hpp"
#include "match/room_custom_types.hpp"
#include "platform/room/network_view.hpp"
#include "platform/room/testing/room_clients.hpp"

namespace bot_sync_test {

namespace {

using plat::room::RoomClient;
using plat::room::testkit::RoomClients;
using plat::room::testkit::RoomClientsOptions;

// Most tests here run two clients of one room in one process: client 0 creates the bot and is its
// owner, client 1 holds the copy. The owner's profile, counters and state are set directly, the
// room is stepped so that records travel, and the copy is then read as a plain snapshot and
// compared. RecordWatch sits on the same bot and logs the header of each record read. One test
// does without a room and feeds the two profile halves straight to the decoder.
constexpr const char* kBot = "SyncBot";

// Counts the records a copy reads and what the attribute block left behind.
class RecordWatch : public eng::Component, public plat::room::SerializeObserver {
 public:
  // One entry for each record read, in order of arrival, so the distance between two indexes is a
  // number of records.
  std::vector<int> conditions;
  // The view must already be on the object when this runs, which is why the template adds
  // NetworkView first.
  void Awake() override { GetComponent<plat::room::NetworkView>()->Observe(this); }
  void OnSerializeView(plat::room::SerializeStream& stream, const plat::room::MessageInfo&) override {
    // The callback has a stream that may be writing or reading; the check keeps the owner's own
    // writes out of the count.
    if (stream.IsReading()) conditions.push_back(GetComponent<SyncAttributeBot>()->condition);
  }
};

// The one bot of a client; it takes its bot's name once the profile is ready.
eng::GameObject* TheBot(eng::World& w) {
  // The search goes by component type, since the object's name changes. The result is null on a
  // client the bot has not reached yet.
  auto* sync = w.FindObjectOfType<SyncAttributeBot>();
  return sync ? &sync->gameObject() : nullptr;
}

// Every client needs this template under the same name: the owner creates the bot by that name,
// and the copy on the other client has the same components.
void RegisterBot(eng::World& world) {
  world.registry().AddTemplate(kBot, [](eng::World& w) {
    eng::GameObject* bot = w.CreateObject(kBot);
    bot->SetTag("Player");
    bot->AddComponent<plat::room::NetworkView>();
    bot->AddComponent<ProfileBotController>();
    bot->AddComponent<BotAttackedManager>();
    bot->AddComponent<FireBotController>();
    bot->AddComponent<SyncAttributeBot>();
    // Added after SyncAttributeBot, whose condition it reads for the record at hand.
    bot->AddComponent<RecordWatch>();
    return bot;
  });
}

// Car 4 of the local catalogue: 1000 hit points at level 1.
void GiveCatalogue() {
  RovarkGenericInfor::GenericCarInforDetail detail;
  detail.car_id = 4;
  auto profile = std::make_shared<RovarkGenericInfor::GenericCarProfile>();
  profile->hp = 1000;
  profile->speed = 380;
  detail.profile = profile;
  // The assignment replaces the whole list, so a repeated call still leaves car 4 as the only
  // entry.
  MenuData::_menuData->listGenericCarsDetails = {detail};
}

// Order 0 selects the first car, number 4 at star 3, which has no deaths. The two deaths belong to
// car 2, so they must not lower the health the tests expect.
BotInfor::PlayerBot Record(int team) {
  BotInfor::BotCar first, second;
  first.carId = 4;
  first.star = 3;
  second.carId = 2;
  second.star = 1;
  return BotInfor::PlayerBot(7, std::string("Nitro"), 75, team, std::vector<BotInfor::BotCar>{first, second},
                             std::vector<int>{0, 2}, 0);
}

// What client 1 shows of the bot, held by value so that it can be checked outside the client's
// call. Some defaults are values a working copy does not show: syncState starts at -2 because -1
// already means that no state has arrived.
struct Copy {
  bool ready = false;
  std::string name;
  int botID = 0, iq = 0, team = 0, order = -1, rateShoot = 0, hp = 0;
  std::vector<int> carIds, dead;
  int maxHealth = 0, score = 0, kill = 0;
  int syncState = -2;
  float timeOffset = -1;
  std::vector<int> conditions;
};

Copy ReadCopy(eng::World& w) {
  Copy c;
  eng::GameObject* bot = TheBot(w);
  // Tests poll this before the bot has reached the copy; the default result then reads as not
  // ready.
  if (!bot) return c;
  const auto* p = bot->GetComponent<ProfileBotController>();
  c.ready = p->isReady;
  c.name = rec::TextString(p->Bot.Name);
  c.botID = p->Bot.botID;
  c.iq = p->Bot.IQ;
  c.team = p->Bot.teamID;
  c.order = p->Bot.Order;
  c.rateShoot = p->profileAI.rateShoot;
  c.hp = p->profileBot.leveItem.HP;
  // Both lists may still be unset while the profile is not built, so each is tested before it is
  // read.
  if (p->Bot.listCar)
    for (const auto& car : *p->Bot.listCar) c.carIds.push_back(car.carId);
  if (p->Bot.listDead) c.dead = *p->Bot.listDead;
  const auto* h = bot->GetComponent<BotAttackedManager>();
  c.maxHealth = h->maxHealth;
  c.score = h->score;
  c.kill = h->kill;
  const auto* ctrl = bot->GetComponent<BotController>();
  c.syncState = ctrl->syncState;
  c.timeOffset = ctrl->timeOffset;
  c.conditions = bot->GetComponent<RecordWatch>()->conditions;
  return c;
}

// The caller's holder owns the clients and must outlive the returned reference. The setup runs for
// each client, so both have the template, the room service, the rate of ten records a second and
// the catalogue.
RoomClients& TwoClientsAtTenRecords(std::unique_ptr<RoomClients>& holder) {
  RoomClientsOptions options;
  options.setup = [](int, eng::World& w, RoomClient& c) {
    RegisterBot(w);
    SetUpRoomService(c);
    c.SetSerializationRate(10);
    GiveCatalogue();
  };
  holder = std::make_unique<RoomClients>(2, options);
  return *holder;
}

TEST(BotSync, TeamBotRecordsEveryFifthFullAndTheCopyBuildsProfileCountersAndState) {
  std::unique_ptr<RoomClients> holder;
  RoomClients& room = TwoClientsAtTenRecords(holder);
  ASSERT_TRUE(room.ConnectAll());
  ASSERT_TRUE(room.JoinAll("bots"));
  room.On(0, [](eng::World&, RoomClient& c) {
    eng::GameObject* bot = c.InstantiateRoomObject(kBot, {}, eng::Quaternion::identity());
    ASSERT_NE(bot, nullptr);
    bot->GetComponent<ProfileBotController>()->SetBot(Record(0));
  });
  room.Step(4);
  room.On(0, [](eng::World& w, RoomClient&) {
    eng::GameObject* bot = TheBot(w);
    auto* h = bot->GetComponent<BotAttackedManager>();
    // Set on the owner alone, so the copy can only have learned these values from the records.
    h->score = 20;
    h->kill = 2;
    auto* ctrl = bot->GetComponent<BotController>();
    ctrl->currentState = DecisionBot::DONTMOVE;
    // The fraction shows that the time is cut and not rounded: 4.6 arrives as 4, where rounding
    // would give 5.
    ctrl->timeCount = 4.6f;
  });
  // With a record every second frame, 60 rounds bring about 30 records, enough for the 25 records
  // and five full ones asked for below.
  room.Step(60);

  const Copy copy = room.Get<Copy>(1, [](eng::World& w, RoomClient&) { return ReadCopy(w); });
  ASSERT_TRUE(copy.ready);
  EXPECT_EQ(copy.name, "Nitro");
  EXPECT_EQ(copy.botID, 7);
  EXPECT_EQ(copy.iq, 75);
  EXPECT_EQ(copy.team, 0);
  EXPECT_EQ(copy.order, 0);
  EXPECT_EQ(copy.carIds, (std::vector<int>{4, 2}));
  EXPECT_EQ(copy.dead, (std::vector<int>{0, 2}));
  EXPECT_EQ(copy.rateShoot, 90);
  // Star 3 means two growth steps from level 1: 1000, then 1100, then 1210.
  EXPECT_EQ(copy.hp, 1210) << "car 4 at star 3 grows 10% twice";
  EXPECT_EQ(copy.maxHealth, 1210);
  EXPECT_EQ(copy.score, 20);
  EXPECT_EQ(copy.kill, 2);
  EXPECT_EQ(copy.syncState, DecisionBot::DONTMOVE);
  EXPECT_FLOAT_EQ(copy.timeOffset, 4) << "whole seconds in the state";

  // One record every second frame; a full one (state header 1 for a team
  // bot) every fifth of them, the others the bare header 0.
  ASSERT_GE(copy.conditions.size(), 25u);
  // Positions of the full records in the log. The header tells them apart only because this is a
  // team bot.
  std::vector<std::size_t> full;
  for (std::size_t k = 0; k < copy.conditions.size(); ++k)
    if (copy.conditions[k] == 1) full.push_back(k);
  ASSERT_GE(full.size(), 5u);
  // The half-second clock runs from the bot's creation, before its first record.
  EXPECT_LE(full[1] - full[0], 5u);
  // Half a second at ten records a second is five records. The loop starts at the third full
  // record, since the first gap may be shorter.
  for (std::size_t k = 2; k < full.size(); ++k) EXPECT_EQ(full[k] - full[k - 1], 5u) << "full record " << k;
}

TEST(BotSync, FreeForAllBotSendsNoStateAndLaterRecordsOnlyUpdateCounters) {
  std::unique_ptr<RoomClients> holder;
  RoomClients& room = TwoClientsAtTenRecords(holder);
  ASSERT_TRUE(room.ConnectAll());
  ASSERT_TRUE(room.JoinAll("bots"));
  room.On(0, [](eng::World&, RoomClient& c) {
    c.InstantiateRoomObject(kBot, {}, eng::Quaternion::identity())
        ->GetComponent<ProfileBotController>()
        ->SetBot(Record(-1));
  });
  // The copy must have built its profile before the owner's name changes, or its first full record
  // could already carry the new name.
  ASSERT_TRUE(room.StepUntil(
      [&] { return room.Get<bool>(1, [](eng::World& w, RoomClient&) { return ReadCopy(w).ready; }); }, 40));
  // A record of another bot name is not taken again: the profile is built once.
  room.On(0, [](eng::World& w, RoomClient&) {
    eng::GameObject* bot = TheBot(w);
    bot->GetComponent<ProfileBotController>()->Bot.Name = std::string("Other");
    // The kills change together with the name. Their arrival proves that later full records were
    // read, so the old name on the copy is not just a lack of records.
    bot->GetComponent<BotAttackedManager>()->kill = 5;
  });
  room.Step(30);
  const Copy copy = room.Get<Copy>(1, [](eng::World& w, RoomClient&) { return ReadCopy(w); });
  EXPECT_EQ(copy.name, "Nitro");
  EXPECT_EQ(copy.team, -1);
  EXPECT_EQ(copy.kill, 5);
  // The controller's own starting value; -2 would mean that no bot was found on the copy.
  EXPECT_EQ(copy.syncState, -1) << "no state travels for a free-for-all bot";
  for (int c : copy.conditions) EXPECT_EQ(c, 0) << "a full record ends with the state header 0";
}

// The two halves of a profile on a copy, in either order, with unusable
// halves first.
TEST(BotSync, ProfileHalvesInEitherOrderAfterUnusableOnes) {
  // Each order gets a new world and a new profile, so nothing decoded in the first pass can
  // complete the second.
  for (const bool carsFirst : {false, true}) {
    SCOPED_TRACE(carsFirst ? "car list first" : "identity first");
    eng::World w;
    GiveCatalogue();
    auto* p = w.CreateObject("Bot")->AddComponent<ProfileBotController>();
    // The decoder raises each flag when it accepts that half. The flags stay down through the
    // unusable input, and isReady needs both halves.
    bool identity = false, cars = false;
    const std::vector<std::uint8_t> name{'V', 'i', 'p', 'e', 'r'};
    // The three arrays run in parallel over five slots, and a car id of 0 marks an unused one.
    // Only slot 0 is filled here: car 4, star 3, nine deaths.
    const std::vector<std::int16_t> ids{4, 0, 0, 0, 0}, stars{3, 0, 0, 0, 0}, dead{9, 0, 0, 0, 0};
    const std::vector<std::int16_t> none(5, 0);
    const auto sendIdentity = [&] {
      p->DecodeProfileAIData(9, 30, 3, -1, {}, identity);
      EXPECT_FALSE(identity) << "an empty name is ignored";
      // The same call as before but with a name, so the name alone decides whether the half is
      // accepted. IQ 30 leads to the rateShoot of 70 checked below, and order 3 points past the
      // single car.
      p->DecodeProfileAIData(9, 30, 3, -1, name, identity);
      EXPECT_TRUE(identity);
    };
    const auto sendCars = [&] {
      p->DecodeProfileListCar(&none, &none, &none, cars);
      EXPECT_FALSE(cars) << "no cars are ignored";
      // Only the id array is missing; the other two are usable, and the half is still refused.
      p->DecodeProfileListCar(nullptr, &stars, &dead, cars);
      EXPECT_FALSE(cars) << "a missing array is ignored";
      p->DecodeProfileListCar(&ids, &stars, &dead, cars);
      EXPECT_TRUE(cars);
    };
    if (carsFirst) {
      sendCars();
      EXPECT_FALSE(p->isReady);
      sendIdentity();
    } else {
      sendIdentity();
      EXPECT_FALSE(p->isReady);
      sendCars();
    }
    ASSERT_TRUE(p->isReady);
    EXPECT_EQ(rec::TextString(p->Bot.Name), "Viper");
    EXPECT_EQ(p->Bot.Order, 0) << "an order past the car list takes the first car";
    EXPECT_EQ(p->profileAI.rateShoot, 70);
    EXPECT_EQ(p->profileAI.percentHealth, 0);
    // Nine deaths from a peer count as the match's cap of four.
    EXPECT_EQ(p->profileBot.leveItem.HP, 1210 - 4 * 181);
  }
}

}  // namespace

namespace {

// Calls that change the bot are its owner's: from another client they are
// ignored, while the kill credit stays open to every client.
TEST(BotSync, OwnersCallsFromAnotherClientAreIgnoredKillCreditIsNot) {
  std::unique_ptr<RoomClients> holder;
  RoomClients& room = TwoClientsAtTenRecords(holder);
  ASSERT_TRUE(room.ConnectAll());
  ASSERT_TRUE(room.JoinAll("bots"));
  room.On(0, [](eng::World&, RoomClient& c) {
    c.InstantiateRoomObject(kBot, {}, eng::Quaternion::identity())
        ->GetComponent<ProfileBotController>()
        ->SetBot(Record(-1));
  });
  ASSERT_TRUE(room.StepUntil(
      [&] { return room.Get<bool>(1, [](eng::World& w, RoomClient&) { return ReadCopy(w).ready; }); }, 40));
  // The bot is damaged first, because at full health a respawn or a heal let through by mistake
  // would not change the hit points.
  room.On(0, [](eng::World& w, RoomClient&) { TheBot(w)->GetComponent<BotAttackedManager>()->MinusHealth(500); });
  struct Call {
    const char* name;
    std::function<void(plat::room::NetworkView&)> send;
  };
  // Each entry sends from client 1's copy to all clients, so the call is also addressed to the
  // owner on client 0, where the effect is looked for.
  const std::vector<Call> calls = {
      {"HideObj", [](auto& v) { v.RPC("HideObj", plat::room::RpcTarget::All); }},
      {"AddDeath", [](auto& v) { v.RPC("AddDeath", plat::room::RpcTarget::All); }},
      {"Rpc_Revival", [](auto& v) { v.RPC("Rpc_Revival", plat::room::RpcTarget::All, std::int16_t{1}); }},
      {"RpcReSpawnBot", [](auto& v) { v.RPC("RpcReSpawnBot", plat::room::RpcTarget::All, std::int16_t{0}); }},
      {"Rpc_TeamReSpawn", [](auto& v) { v.RPC("Rpc_TeamReSpawn", plat::room::RpcTarget::All, std::int16_t{3}); }},
      {"Rpc_Repair", [](auto& v) { v.RPC("Rpc_Repair", plat::room::RpcTarget::All); }},
      {"SetRotate1",
       [](auto& v) {
         v.RPC("SetRotate1", plat::room::RpcTarget::All, eng::Vector3{5, 0, 5});
       }},
  };
  // The owner's values that the calls could change: death and respawn flags, the first skill, the
  // death count, health and kills.
  struct Owner {
    bool dead = false, respawned = false, skill1 = false;
    int deaths = 0, hp = 0, kills = 0;
  };
  const auto owner = [&] {
    return room.Get<Owner>(0, [](eng::World& w, RoomClient&) {
      eng::GameObject* bot = TheBot(w);
      const auto* h = bot->GetComponent<BotAttackedManager>();
      const auto* c = bot->GetComponent<BotController>();
      return Owner{c->isDie, h->isRespawn, c->isSkill[0], h->deathNm, h->currentHealth, h->kill};
    });
  };
  // Taken after the damage and before the first call; every later reading is compared with this
  // one, so a change by any call shows.
  const Owner before = owner();
  for (const Call& call : calls) {
    SCOPED_TRACE(call.name);
    room.On(1, [&](eng::World& w, RoomClient&) { call.send(*TheBot(w)->GetComponent<plat::room::NetworkView>()); });
    // 30 rounds at 20 frames a second are 1.5 s, long enough for a healing zone to add its first
    // fifth.
    room.Step(30);
    const Owner now = owner();
    EXPECT_FALSE(now.dead);
    EXPECT_FALSE(now.skill1);
    EXPECT_EQ(now.respawned, before.respawned);
    EXPECT_EQ(now.deaths, before.deaths);
    EXPECT_EQ(now.hp, before.hp) << "no respawn, no heal";
  }
  // The same client sends this one through the same view. That it counts also shows that calls
  // from client 1 do reach the owner, so the others were refused and not lost.
  room.On(1, [](eng::World& w, RoomClient&) {
    TheBot(w)->GetComponent<plat::room::NetworkView>()->RPC("ChangeScore", plat::room::RpcTarget::All,
                                                            std::vector<std::uint8_t>{'u'});
  });
  room.Step(4);
  EXPECT_EQ(owner().kills, before.kills + 1);
}

}  // namespace

}  // namespace bot_sync_test
