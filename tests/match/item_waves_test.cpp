// The arena's item waves: the master's timer, the two points of a wave, the
// reuse of a point's items, bad calls, a late joiner and a change of master.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/description.hpp"
#include "match/spawn_event_map.hpp"
#include "platform/room/testing/room_clients.hpp"
#include "tests/support/shipped_scenes.hpp"

namespace item_waves_test {

namespace {

using plat::room::RoomClient;
using plat::room::testkit::RoomClients;
using plat::room::testkit::RoomClientsOptions;

// Frames of a quarter second add up exactly: the first wave comes on the
// fifth frame after the arena starts (1.25 > 1), later ones every third (0.75 > 0.5).
constexpr float kFrame = 0.25f;

std::string ArenaTemplate(const std::string& name, int points, int templates) {
  static const char* kTemplates[] = {"Item_Health", "Item_Arm", "Item_Cre", "Item_Dame", "Item_Speed"};
  std::string children, refs, prefabs;
  for (int i = 0; i < points; ++i) {
    const std::string p = "P" + std::to_string(i);
    children += std::string(i ? ", " : "") + R"({"name": ")" + p + R"(", "transform": {"position": [)" +
                std::to_string(i * 10) + R"(, 0, 5], "rotation": [0, 30, 0]}, "components": [{"type": "SpawnItem"}]})";
    refs += std::string(i ? ", " : "") + "\"@Arena/" + p + "\"";
  }
  for (int k = 0; k < templates; ++k) prefabs += std::string(k ? ", " : "") + "\"template:" + kTemplates[k] + "\"";
  return R"({"template": ")" + name + R"(", "object": {"name": "Arena", "children": [)" + children +
         R"(], "components": [{"type": "SpawnEventMap", "fields": {"firstWaveRate": 1.0, "defaultWaveRate": 0.5,)" +
         R"( "sceneViewId": 7, "listSpawnItems": [)" + refs + R"(], "listPrefabItems": [)" + prefabs + "]}}]}}";
}

// The shipped components and item templates, and test arenas built from the
// same field tables a scene uses, in the current world (once per world).
void RegisterArenas() {
  static eng::PerWorld<bool> registered{false};
  if (*registered) return;
  registered = true;
  cbtest::RegisterShippedScenes();
  const auto folder = std::filesystem::temp_directory_path() / ("cb_waves_" + std::to_string(std::random_device{}()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "arenas.json") << R"({"templates": [)" << ArenaTemplate("WaveArena1", 1, 5) << ", "
                                        << ArenaTemplate("WaveArena2", 2, 5) << ", "
                                        << ArenaTemplate("WaveArena3", 3, 5) << ", "
                                        << ArenaTemplate("WaveArenaTwoKinds", 2, 2) << "]}";
  for (const auto& e : eng::scene::RegisterDescriptions(folder)) ADD_FAILURE() << e;
  std::filesystem::remove_all(folder);
}

SpawnEventMap* Build(eng::World& w, const std::string& arena) {
  RegisterArenas();
  eng::GameObject* root = w.Instantiate(eng::Template{arena});
  return root ? root->GetComponent<SpawnEventMap>() : nullptr;
}

// The items showing, as "point:tag", in point order.
std::vector<std::string> Visible(const SpawnEventMap& arena) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < arena.listSpawnItems.size(); ++i)
    for (eng::Transform* child : arena.listSpawnItems[i]->transform().children())
      if (child->gameObject().activeSelf()) out.push_back(std::to_string(i) + ":" + child->gameObject().tag());
  return out;
}

std::vector<std::string> VisibleOn(RoomClients& room, int i) {
  return room.Get<std::vector<std::string>>(i, [](eng::World&, RoomClient&) {
    const SpawnEventMap* arena = SpawnEventMap::Instance.get();
    return arena ? Visible(*arena) : std::vector<std::string>{"no arena"};
  });
}

std::size_t Buffered(RoomClients& room) {
  const auto rooms = room.hub().Rooms();
  return rooms.empty() ? 0 : rooms[0].buffered;
}

void BuildOn(RoomClients& room, int i, const std::string& arena) {
  room.On(i, [&](eng::World& w, RoomClient&) { ASSERT_NE(Build(w, arena), nullptr); });
}

RoomClientsOptions Options() {
  RoomClientsOptions options;
  options.frameSeconds = kFrame;
  options.disconnectTimeoutMs = 60000;
  return options;
}

TEST(ItemWaves, TheMasterSendsAfterTheFirstDelayThenEveryIntervalAndBothPointsShow) {
  RoomClients room(2, Options());
  ASSERT_TRUE(room.ConnectAll());
  ASSERT_TRUE(room.JoinAll("waves"));
  for (int i = 0; i < 2; ++i) BuildOn(room, i, "WaveArena2");
  const std::size_t before = Buffered(room);
  // Frame by frame: the waves sent so far (three calls each, from the master alone).
  const std::vector<int> expected = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4};
  for (std::size_t frame = 0; frame < expected.size(); ++frame) {
    room.Step();
    EXPECT_EQ(Buffered(room) - before, std::size_t(3 * expected[frame])) << "frame " << frame + 1;
  }
  room.Step();  // the last wave reaches client 1
  const auto shown = VisibleOn(room, 0);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].substr(0, 2), "0:");
  EXPECT_EQ(shown[1].substr(0, 2), "1:");
  EXPECT_EQ(VisibleOn(room, 1), shown);
}

TEST(ItemWaves, APointSwitchesItsOwnItemOnAgainAndHoldsAtMostOneItemPerKind) {
  RoomClients room(1, Options());
  ASSERT_TRUE(room.ConnectAll());
  ASSERT_TRUE(room.JoinAll("waves"));
  BuildOn(room, 0, "WaveArena3");
  for (int wave = 0; wave < 60; ++wave) {
    room.Step(wave == 0 ? 6 : 3);  // sent on the fifth frame, run on the sixth
    room.On(0, [&](eng::World&, RoomClient&) {
      const SpawnEventMap& arena = *SpawnEventMap::Instance.get();
      ASSERT_EQ(Visible(arena).size(), 2u) << "wave " << wave;
      for (const auto& point : arena.listSpawnItems) {
        std::multiset<std::string> tags;
        for (eng::Transform* child : point->transform().children()) tags.insert(child->gameObject().tag());
        EXPECT_LE(tags.size(), 5u);
        for (const auto& tag : tags) EXPECT_EQ(tags.count(tag), 1u) << tag;
      }
      // A car takes one of the items: the next wave must bring it back, not copy it.
      for (const auto& point : arena.listSpawnItems)
        for (eng::Transform* child : point->transform().children())
          if (child->gameObject().activeSelf()) {
            child->gameObject().SetActive(false);
            return;
          }
    });
  }
}

TEST(ItemWaves, AShownItemStandsAtItsPointTurnedAboutX) {
  eng::World world;
  SpawnEventMap* arena = Build(world, "WaveArena2");
  ASSERT_NE(arena, nullptr);
  world.Step(0.01f);
  arena->RpcShowItem(1, 3);
  const SpawnItem& point = *arena->listSpawnItems[1];
  ASSERT_EQ(point.transform().childCount(), 1);
  const eng::GameObject& item = point.transform().GetChild(0)->gameObject();
  EXPECT_EQ(item.tag(), "DameItem");
  EXPECT_TRUE(item.activeInHierarchy());
  EXPECT_EQ(item.transform().position(), point.transform().position());
  // Turned about X alone, whatever the point's own turn.
  const eng::Quaternion turned = eng::Quaternion::Euler(-90.0f, 0.0f, 0.0f);
  for (const eng::Vector3 axis : {eng::Vector3::up(), eng::Vector3::forward(), eng::Vector3::right()}) {
    const eng::Vector3 got = item.transform().rotation() * axis;
    const eng::Vector3 want = turned * axis;
    EXPECT_NEAR(got.x, want.x, 1e-5f);
    EXPECT_NEAR(got.y, want.y, 1e-5f);
    EXPECT_NEAR(got.z, want.z, 1e-5f);
  }
}

TEST(ItemWaves, OutOfRangeCallsAndKindsWithoutATemplateShowNothing) {
  struct Case {
    int index, kind;
  };
  for (const Case c : {Case{-1, 0}, Case{2, 0}, Case{300, 1}, Case{0, -1}, Case{0, 5}, Case{1, 2}, Case{0, 4}}) {
    SCOPED_TRACE(std::to_string(c.index) + "," + std::to_string(c.kind));
    eng::World world;
    SpawnEventMap* arena = Build(world, "WaveArenaTwoKinds");  // templates for kinds 0 and 1 only
    ASSERT_NE(arena, nullptr);
    world.Step(0.01f);
    arena->RpcShowItem(static_cast<std::int16_t>(c.index), static_cast<std::int16_t>(c.kind));
    for (const auto& point : arena->listSpawnItems) EXPECT_EQ(point->transform().childCount(), 0);
  }
}

TEST(ItemWaves, APointWithoutAnArenaMakesNothing) {
  eng::World world;
  RegisterArenas();
  auto* point = world.CreateObject("Lonely")->AddComponent<SpawnItem>();
  point->RespawnItem(0);
  EXPECT_EQ(point->transform().childCount(), 0);
}

TEST(ItemWaves, AnArenaWithOnePointSendsNoWave) {
  RoomClients room(1, Options());
  ASSERT_TRUE(room.ConnectAll());
  ASSERT_TRUE(room.JoinAll("waves"));
  const std::size_t before = Buffered(room);
  BuildOn(room, 0, "WaveArena1");
  room.Step(20);
  EXPECT_EQ(Buffered(room), before);
  EXPECT_TRUE(VisibleOn(room, 0).empty());
}

TEST(ItemWaves, AClientJoiningMidMatchEndsWithTheItemsOfTheLastWave) {
  RoomClients room(3, Options());
  ASSERT_TRUE(room.ConnectAll());
  room.On(0, [](eng::World&, RoomClient& c) { c.CreateRoom("waves", {}); });
  ASSERT_TRUE(room.StepUntil([&] { return room.Get<bool>(0, [](eng::World&, RoomClient& c) { return c.InRoom(); }); }));
  ASSERT_TRUE(room.Join(1, "waves"));
  for (int i = 0; i < 3; ++i) BuildOn(room, i, "WaveArena3");
  room.Step(5 + 3 * 6 + 1);  // seven waves, the last one run everywhere
  // No wave after this one, so the joiner's items can come from the buffer alone.
  for (int i = 0; i < 2; ++i) room.On(i, [](eng::World&, RoomClient&) { SpawnEventMap::Instance->crrWaveRate = 1e9f; });
  ASSERT_EQ(VisibleOn(room, 1).size(), 2u);
  // A car takes the master's items; the joiner still ends with the wave's items.
  room.On(0, [](eng::World&, RoomClient&) {
    for (const auto& point : SpawnEventMap::Instance->listSpawnItems)
      for (eng::Transform* child : point->transform().children()) child->gameObject().SetActive(false);
  });
  ASSERT_TRUE(room.Join(2, "waves"));
  ASSERT_TRUE(room.StepUntil([&] { return VisibleOn(room, 2) == VisibleOn(room, 1); }, 2))
      << "the joiner shows " << testing::PrintToString(VisibleOn(room, 2));
  EXPECT_EQ(VisibleOn(room, 2).size(), 2u);
}

TEST(ItemWaves, AfterAChangeOfMasterWavesGoOnFromTheNewMastersOwnTimer) {
  RoomClients room(2, Options());
  ASSERT_TRUE(room.ConnectAll());
  ASSERT_TRUE(room.JoinAll("waves"));
  BuildOn(room, 0, "WaveArena2");
  room.Step();  // client 1's arena starts one frame later
  BuildOn(room, 1, "WaveArena2");
  const std::size_t before = Buffered(room);
  room.Step(4);  // the master's fifth frame: its first wave
  EXPECT_EQ(Buffered(room) - before, 3u);
  room.Step(1);  // client 1's own first wave time passes without a word
  EXPECT_EQ(Buffered(room) - before, 3u);

  room.On(0, [](eng::World&, RoomClient& c) { c.LeaveRoom(false); });
  int round = 6;
  ASSERT_TRUE(room.StepUntil(
      [&] {
        ++round;
        return room.Get<bool>(1, [](eng::World&, RoomClient& c) { return c.IsMasterClient(); });
      },
      20));
  // Client 1 counts from its own start: its waves fall on rounds 9, 12, 15, ...
  std::size_t last = Buffered(room);
  int waves = 0;
  for (int frame = 0; frame < 9; ++frame) {
    room.Step();
    ++round;
    const std::size_t now = Buffered(room);
    if (now != last) {
      EXPECT_EQ(now - last, 3u) << "round " << round;
      EXPECT_EQ(round % 3, 0) << "a wave off the new master's timer";
      ++waves;
    }
    last = now;
  }
  EXPECT_EQ(waves, 3);
}

TEST(ItemWaves, TwoPointsAreAlwaysDifferentAndEveryPairComesUp) {
  for (const std::uint32_t seed : {1u, 7u, 12345u, 99991u}) {
    for (const char* name : {"WaveArena2", "WaveArena3"}) {
      SCOPED_TRACE(std::string(name) + " seed " + std::to_string(seed));
      eng::World world;
      SpawnEventMap* arena = Build(world, name);
      ASSERT_NE(arena, nullptr);
      world.random().Seed(seed);
      const int n = static_cast<int>(arena->listSpawnItems.size());
      std::set<std::pair<int, int>> pairs;
      for (int draw = 0; draw < 300; ++draw) {
        int a = -1, b = -1;
        arena->GetRandomRespawn(a, b);
        ASSERT_NE(a, b);
        ASSERT_TRUE(a >= 0 && a < n && b >= 0 && b < n);
        pairs.insert({a, b});
      }
      EXPECT_EQ(pairs.size(), std::size_t(n * (n - 1)));
    }
  }
}

}  // namespace

}  // namespace item_waves_test
