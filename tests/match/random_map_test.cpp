// The arena's map choice: a lone client's immediate choice and a later
// joiner, the master's delayed choice read by the others, tutorial and team
// matches, the room-master report, and ids that arrive while the set-up waits.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/slider.hpp"
#include "match/game_manager.hpp"
#include "match/launcher.hpp"
#include "match/random_map.hpp"
#include "match/sync_transform.hpp"
#include "net/netwowk_data.hpp"
#include "platform/room/testing/room_clients.hpp"
#include "tests/support/sent_requests.hpp"

namespace random_map_test {

namespace {

using plat::room::RoomClient;
using plat::room::testkit::RoomClients;
using plat::room::testkit::RoomClientsOptions;

// The arena scene: two maps with their parts, the two cameras, a minimap
// image and, when asked, the match manager.
RandomMap* BuildArena(eng::World& w, bool withManager = true) {
  // SceneOf finds both cameras by these names and reads their x, so a renamed object would break
  // every scene comparison.
  w.CreateObject("SceneCamera");
  w.CreateObject("MiniMap_Cam");
  if (withManager) w.CreateObject("GameManager")->AddComponent<GameManager>();
  // Built switched off, as a scene is, so the view has its id when it wakes.
  eng::GameObject* root = w.CreateObject("MapChoice");
  root->SetActive(false);
  auto* map = root->AddComponent<RandomMap>();
  map->SetSceneViewId(5);
  map->mapIO1 = w.CreateObject("Map1");
  map->mapIO2 = w.CreateObject("Map2");
  map->spawnObj1 = w.CreateObject("Spawn1");
  map->spawnObj2 = w.CreateObject("Spawn2");
  map->spawnItemArena1 = w.CreateObject("Arena1");
  map->spawnItemArena2 = w.CreateObject("Arena2");
  // The image sits on the switched-off root with the component, so both come up together when the
  // root is switched on.
  map->imgMinimap = root->AddComponent<eng::ui::Image>();
  map->spriteMap1.name = "minimap1";
  map->spriteMap2.name = "minimap2";
  // One point for the first map and two for the second, so the count alone tells which list
  // reached the match manager.
  map->spawnPontMap1 = {w.CreateObject("P1a")};
  map->spawnPontMap2 = {w.CreateObject("P2a"), w.CreateObject("P2b")};
  // Switching the root on wakes the component, so its view id and references have to be set above
  // this line.
  root->SetActive(true);
  return map;
}

// Gives null while the client has no arena; ShownOn turns that into a value a test can compare.
RandomMap* MapOf(eng::World& w) {
  eng::GameObject* o = w.Find("MapChoice");
  return o ? o->GetComponent<RandomMap>() : nullptr;
}

// What a client shows: the map id and which map's parts, cameras, picture
// and spawn points are switched on; "-" when nothing has been applied.
struct Shown {
  int mapid = 0;
  bool applied = false;
  std::string scene;
  bool operator==(const Shown&) const = default;
};

// Flattens the visible state into one string, so a single comparison covers it all and a failure
// prints the whole scene. The digits come in pairs, first map then second: map objects, spawn
// objects, item arenas. Camera positions are cut to whole numbers. The arena must already exist,
// because the result of MapOf is dereferenced unchecked.
std::string SceneOf(eng::World& w) {
  const RandomMap& m = *MapOf(w);
  const GameManager* gm = GameManager::Instance.get();
  const auto on = [](const eng::Ref<eng::GameObject>& o) { return o->activeSelf() ? "1" : "0"; };
  return std::string(on(m.mapIO1)) + on(m.mapIO2) + on(m.spawnObj1) + on(m.spawnObj2) + on(m.spawnItemArena1) +
         on(m.spawnItemArena2) + " cam " +
         std::to_string(static_cast<int>(w.Find("SceneCamera")->transform().position().x)) + " mini " +
         std::to_string(static_cast<int>(w.Find("MiniMap_Cam")->transform().position().x)) + " img " +
         m.imgMinimap->sprite().name + " points " + std::to_string(gm ? gm->spawnPoints.size() : 99);
}

// A freshly built arena: all six objects are on, the cameras are at 0 and the manager holds no
// points. The sprite has no name yet, which leaves the two spaces after "img".
const std::string kUntouched = "111111 cam 0 mini 0 img  points 0";
// In 101010 the first of each pair is on and the second off; 010101 below is the reverse. The
// first map also moves both cameras to x 136, while the second leaves them at 0.
const std::string kMap1 = "101010 cam 136 mini 136 img minimap1 points 1";
const std::string kMap2 = "010101 cam 0 mini 0 img minimap2 points 2";

Shown ShownOn(RoomClients& room, int i) {
  return room.Get<Shown>(i, [](eng::World& w, RoomClient&) {
    const RandomMap* m = MapOf(w);
    // The id -1 keeps a client with no arena apart from one whose arena still has id 0.
    return m ? Shown{m->mapid, m->isInitMap, SceneOf(w)} : Shown{-1, false, "no arena"};
  });
}

// Counts what the hub keeps for later joiners in its first room, or 0 when there is no room. Tests
// compare it before and after a step, so anything buffered earlier doesn't matter.
std::size_t Buffered(RoomClients& room) {
  const auto rooms = room.hub().Rooms();
  return rooms.empty() ? 0 : rooms[0].buffered;
}

void StartArena(RoomClients& room, int i, ModeType mode) {
  room.On(i, [mode](eng::World& w, RoomClient&) {
    // The mode has to be set before BuildArena, which wakes the component before it returns.
    Launcher::modeGame = mode;
    ASSERT_NE(BuildArena(w), nullptr);
  });
}

bool CreateAlone(RoomClients& room) {
  room.On(0, [](eng::World&, RoomClient& c) { c.CreateRoom("arena", {}); });
  return room.StepUntil([&] { return room.Get<bool>(0, [](eng::World&, RoomClient& c) { return c.InRoom(); }); });
}

// Any id but 1 expects the second map, so the lone-client test first checks that the id is 1 or 2.
std::string Expected(int mapid) { return mapid == 1 ? kMap1 : kMap2; }

TEST(MapChoice, ALoneClientChoosesAtOnceAndALaterJoinerSetsUpTheSameMap) {
  std::set<int> chosen;
  for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    RoomClients room(2);
    ASSERT_TRUE(room.ConnectAll());
    ASSERT_TRUE(CreateAlone(room));
    // Seeded before the arena is built, so the draw made during set-up depends on this seed.
    room.On(0, [seed](eng::World& w, RoomClient&) { w.random().Seed(seed); });
    const std::size_t before = Buffered(room);
    StartArena(room, 0, ModeType::IO);
    room.Step(3);
    const Shown master = ShownOn(room, 0);
    ASSERT_TRUE(master.applied);
    ASSERT_TRUE(master.mapid == 1 || master.mapid == 2) << master.mapid;
    EXPECT_EQ(master.scene, Expected(master.mapid));
    // Exactly one event is kept for later joiners: the remote call carrying the id.
    EXPECT_EQ(Buffered(room) - before, 1u);
    chosen.insert(master.mapid);

    // Half the joiners have their arena before they join and so take the
    // buffered call; the others build it after the replay and read the state.
    const bool readyBeforeJoin = seed % 2 == 0;
    if (readyBeforeJoin) StartArena(room, 1, ModeType::IO);
    ASSERT_TRUE(room.Join(1, "arena"));
    if (!readyBeforeJoin) StartArena(room, 1, ModeType::IO);
    ASSERT_TRUE(room.StepUntil([&] { return ShownOn(room, 1).applied; }, 40));
    // Compares id, applied flag and scene together, so the joiner must show the master's map and
    // not merely a valid one.
    EXPECT_EQ(ShownOn(room, 1), master);
  }
  // Over the eight seeds both ids have to turn up; a choice stuck on one map would pass every
  // check inside the loop.
  EXPECT_EQ(chosen, (std::set<int>{1, 2}));
}

TEST(MapChoice, WithTwoPlayersTheMasterChoosesHalfASecondAfterItsFirstWriteAndTheReaderFollows) {
  RoomClientsOptions options;
  // At 0.05 s a frame, the six steps below end at about 0.3 s, before the half second is over, and
  // the next 20 allow one more second.
  options.frameSeconds = 0.05f;
  RoomClients room(2, options);
  ASSERT_TRUE(room.ConnectAll());
  ASSERT_TRUE(room.JoinAll("arena"));
  const std::size_t before = Buffered(room);
  for (int i = 0; i < 2; ++i) StartArena(room, i, ModeType::IO);
  room.Step(6);  // about 0.3 s: the reader has stored the master's 0 and waits
  for (int i = 0; i < 2; ++i) EXPECT_EQ(ShownOn(room, i), (Shown{0, false, kUntouched})) << "client " << i;
  // The 0 that has arrived doesn't count as an id, so the reader goes on waiting.
  EXPECT_FALSE(room.Get<bool>(1, [](eng::World& w, RoomClient&) { return MapOf(w)->hasMapID; }));
  // Waits on the reader, not the master: once the reader has applied the map, the master must have
  // done so too, which the next lines check.
  ASSERT_TRUE(room.StepUntil([&] { return ShownOn(room, 1).applied; }, 20));
  const Shown master = ShownOn(room, 0);
  ASSERT_TRUE(master.applied);
  EXPECT_EQ(master.scene, Expected(master.mapid));
  EXPECT_EQ(ShownOn(room, 1), master);
  // The master goes on writing its state: the choice is not made again.
  room.Step(40);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(ShownOn(room, i), master) << "client " << i;
  EXPECT_EQ(Buffered(room), before) << "the id went by the periodic state alone";
}

TEST(MapChoice, TutorialSetsUpTheSecondMapWithoutARemoteCall) {
  // Several seeds show that the second map is fixed here and not a lucky draw.
  for (const unsigned seed : {1u, 2u, 3u}) {
    RoomClients room(1);
    ASSERT_TRUE(room.ConnectAll());
    ASSERT_TRUE(CreateAlone(room));
    room.On(0, [seed](eng::World& w, RoomClient&) { w.random().Seed(seed); });
    const std::size_t before = Buffered(room);
    StartArena(room, 0, ModeType::TUTORIAL);
    room.Step(20);
    EXPECT_EQ(ShownOn(room, 0), (Shown{2, true, kMap2}));
    EXPECT_EQ(Buffered(room), before);
  }
}

TEST(MapChoice, TeamMatchSwitchesNothingButTheMasterReportsItselfAfterTwoSeconds) {
  RoomClientsOptions options;
  // At 0.25 s a frame, 7 steps make 1.75 s, 3 more pass the two-second mark at 2.5 s, and the last
  // 12 reach 5.5 s, long enough for a second report to show.
  options.frameSeconds = 0.25f;
  RoomClients room(2, options);
  ASSERT_TRUE(room.ConnectAll());
  ASSERT_TRUE(room.JoinAll("arena"));
  std::vector<std::unique_ptr<cbtest::SentRequests>> sent(2);
  for (int i = 0; i < 2; ++i)
    room.On(i, [&, i](eng::World&, RoomClient&) {
      // The recorder and the uid are in place before the arena starts, so no request is missed and
      // each report names its sender.
      sent[i] = std::make_unique<cbtest::SentRequests>();
      NetwowkData::uid = "user-" + std::to_string(i);
    });
  const std::size_t before = Buffered(room);
  for (int i = 0; i < 2; ++i) StartArena(room, i, ModeType::TEAM);
  const auto reports = [&](int i) {
    return room.Get<std::vector<nlohmann::ordered_json>>(
        i, [&](eng::World&, RoomClient&) { return sent[i]->Of("setroommaster"); });
  };
  room.Step(7);  // 1.75 s
  EXPECT_TRUE(reports(0).empty());
  room.Step(3);
  // The outer braces are the vector and the inner ones a single JSON object, {"uid": "user-0"}:
  // one report with nothing else in it.
  EXPECT_EQ(reports(0), (std::vector<nlohmann::ordered_json>{{{"uid", "user-0"}}}));
  EXPECT_TRUE(reports(1).empty());
  room.Step(12);
  EXPECT_EQ(reports(0).size(), 1u) << "reported once";
  for (int i = 0; i < 2; ++i) EXPECT_EQ(ShownOn(room, i), (Shown{0, false, kUntouched})) << "client " << i;
  EXPECT_EQ(Buffered(room), before);
  // Each recorder is released within the turn of the client that made it, not when the vector goes
  // out of scope.
  for (int i = 0; i < 2; ++i) room.On(i, [&, i](eng::World&, RoomClient&) { sent[i].reset(); });
}

// Ids given to a client whose set-up waits for the match manager, then the
// manager appears: the id stored last is the one applied.
TEST(MapChoice, TheIdStoredLastBeforeTheMatchManagerExistsIsApplied) {
  struct Case {
    const char* name;
    std::vector<std::pair<char, int>> arrivals;  // 'r': remote call, 's': periodic state
    Shown want;
  };
  // A periodic state replaces the stored id, but a remote call doesn't replace one already there:
  // state 2 then call 1 ends as 2, and call 3 then call 1 stays 3. An id above zero starts the
  // set-up, which reads the stored id when it finishes, so call 2 then state 0 is applied as 0 and
  // switches nothing. With 0 and -3 alone, the set-up never starts.
  const std::vector<Case> cases = {
      {"call then state", {{'r', 1}, {'s', 2}}, {2, true, kMap2}},
      {"state then call", {{'s', 2}, {'r', 1}}, {2, true, kMap2}},
      {"state replaced by state", {{'s', 1}, {'s', 2}, {'s', 1}}, {1, true, kMap1}},
      {"zero and below are stored only", {{'s', 0}, {'s', -3}}, {-3, false, kUntouched}},
      {"a later zero is applied as no map", {{'r', 2}, {'s', 0}}, {0, true, kUntouched}},
      {"no such map", {{'r', 3}, {'r', 1}}, {3, true, kUntouched}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::World w;
    Launcher::modeGame = ModeType::IO;
    // Built without a match manager, so the set-up has something to wait for while the ids arrive.
    RandomMap* map = BuildArena(w, false);
    w.Step(0.05f);
    for (const auto& [channel, id] : c.arrivals) {
      if (channel == 'r') {
        map->Rpc_RandomMap(id);
      } else {
        // A hand-made incoming stream with the id as its one value stands for the master's
        // periodic write, so no room is needed.
        plat::room::SerializeStream stream({plat::room::ToValue(std::int32_t{id})}, {});
        map->OnSerializeView(stream, {});
      }
      w.Step(0.05f);
    }
    // Even a valid id must not be applied while the manager is absent.
    EXPECT_FALSE(map->isInitMap);
    // Only the manager's handle appears: started in a world with no room
    // link, it would send the client back to the menu.
    eng::GameObject* holder = w.CreateObject("GameManager");
    holder->SetActive(false);
    GameManager::Instance = holder->AddComponent<GameManager>();
    w.Step(0.05f);
    w.Step(0.05f);
    EXPECT_EQ((Shown{map->mapid, map->isInitMap, SceneOf(w)}), c.want);
  }
}

TEST(MapChoice, TheDebugSyncRateControlShowsTheValueAndSkipsCarsItCannotTune) {
  RoomClients room(1);
  ASSERT_TRUE(room.ConnectAll());
  ASSERT_TRUE(CreateAlone(room));
  room.On(0, [](eng::World& w, RoomClient& c) {
    // A team match switches no map, so only the slider acts on this arena.
    Launcher::modeGame = ModeType::TEAM;
    RandomMap* map = BuildArena(w);
    map->txtValueP = w.CreateObject("RateText")->AddComponent<eng::ui::Text>();
    w.CreateObject(c.LocalPlayer()->nickName);  // the own car, with no sync part
    eng::ui::Slider* slider = w.CreateObject("RateSlider")->AddComponent<eng::ui::Slider>();
    slider->SetValue(0.5f);
    map->BtnSetSeriTransPlayer(*slider);
  });
  // The text may appear some frames after the call, so the test gives it up to ten steps.
  ASSERT_TRUE(room.StepUntil(
      [&] {
        return room.Get<bool>(0, [](eng::World& w, RoomClient&) { return !MapOf(w)->txtValueP->text().empty(); });
      },
      10));
  EXPECT_EQ(room.Get<std::string>(0, [](eng::World& w, RoomClient&) { return MapOf(w)->txtValueP->text(); }), "0.5");
}

TEST(MapChoice, TheDebugSyncRateControlTunesTheTransformSyncOfEachPlayersCar) {
  RoomClients room(1);
  ASSERT_TRUE(room.ConnectAll());
  ASSERT_TRUE(CreateAlone(room));
  room.On(0, [](eng::World& w, RoomClient& c) {
    Launcher::modeGame = ModeType::TEAM;
    RandomMap* map = BuildArena(w);
    // The car is found by its player's nickname, so the object takes that name; here it has the
    // sync part that the previous test leaves out.
    w.CreateObject(c.LocalPlayer()->nickName)->AddComponent<SyncTransform>();
    eng::ui::Slider* slider = w.CreateObject("RateSlider")->AddComponent<eng::ui::Slider>();
    slider->SetValue(0.5f);
    map->BtnSetSeriTransPlayer(*slider);
  });
  const auto rate = [&] {
    return room.Get<float>(0, [](eng::World& w, RoomClient& c) {
      return w.Find(c.LocalPlayer()->nickName)->GetComponent<SyncTransform>()->rateSync;
    });
  };
  room.Step(2);
  EXPECT_FLOAT_EQ(rate(), 0.5f) << "from the default 3";
}

}  // namespace

}  // namespace random_map_test
