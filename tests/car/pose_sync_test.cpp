// A player car's pose and ids in its periodic state, between an owner and a
// copy on another client: the owner's record as it travels, the copy placed on
// its first record after enabling and gliding a share of the measured gap per
// frame towards the received pose pushed by the message's delay, records of
// another shape stopping where they break, a record forged by another room
// member ignored, and the shipped cars carrying the ids while their pose is
// left to SyncTransform.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "car/photon_transform_view_player.hpp"
#include "car/profile_player.hpp"
#include "car/sync_attribute_player.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "match/sync_transform.hpp"
#include "net/netwowk_data.hpp"
#include "platform/room/network_view.hpp"
#include "platform/room/protocol.hpp"
#include "platform/room/testing/room_clients.hpp"
#include "platform/room/type_registry.hpp"
#include "tests/match/game_manager_scene.hpp"

namespace pose_sync_test {

namespace {

// The one shipped car of a client; the owner names it after its player, and
// a copy takes that name from the car's attribute record.
eng::GameObject* ShippedCar(eng::World& w) {
  auto* profile = w.FindObjectOfType<ProfilePlayer>();
  return profile ? &profile->gameObject() : nullptr;
}

using eng::Quaternion;
using eng::Vector3;
using plat::room::Bytes;
using plat::room::RoomClient;
using plat::room::SerializeStream;
using plat::room::Value;
using plat::room::testkit::RoomClients;
using plat::room::testkit::RoomClientsOptions;
using View = PhotonTransformViewPlayer;

constexpr const char* kCar = "PoseSyncCar";
constexpr const char* kRoom = "arena";

// The test car, in one client's world.
void RegisterCar(eng::World& world) {
  world.registry().AddTemplate(kCar, [](eng::World& w) {
    eng::GameObject* car = w.CreateObject(kCar);
    car->AddComponent<plat::room::NetworkView>();
    car->AddComponent<ProfilePlayer>();
    car->AddComponent<View>();
    return car;
  });
}

Bytes Text(const std::string& s) { return {s.begin(), s.end()}; }
std::string Text(const Bytes& b) { return {b.begin(), b.end()}; }

// A room member that no client library drives: it reads the state records
// relayed to it from the connection and sends records of its own for any
// object it names.
class RawMember {
 public:
  explicit RawMember(RoomClients& room) : room_(room), link_(room.hub().Connect()) {
    const auto [app, version, region] =
        room.Get<std::tuple<std::string, std::string, std::string>>(0, [](eng::World&, RoomClient& c) {
          return std::tuple{c.settings().appIdRealtime, c.settings().appVersion, c.settings().fixedRegion};
        });
    using plat::room::Op;
    link_->Send(plat::room::Encode(
        Op::Hello, {app, version, region, std::string("forger"), std::string("forger-uid"), std::int32_t{10000}}));
    link_->Send(plat::room::Encode(
        Op::EnterRoom,
        {std::string(kRoom), static_cast<std::int32_t>(plat::room::EnterMode::Join), std::int32_t{0}, true, true}));
  }
  // The latest record of `viewId` relayed since the last call.
  std::optional<std::vector<Value>> LatestRecordOf(int viewId) {
    std::vector<plat::room::TransportEvent> events;
    link_->Poll(events);
    std::optional<std::vector<Value>> latest;
    for (const auto& e : events) {
      auto m = plat::room::Decode(e.frame, nullptr);
      if (!m || m->op != plat::room::Op::StateRelay) continue;
      const auto records = plat::room::DecodeTuples(m->X(2), "ix", nullptr);
      if (!records) continue;
      for (const auto& record : *records)
        if (record.I(0) == viewId) latest = plat::room::DecodeValues(record.X(1), plat::room::BuiltinTypes());
    }
    return latest;
  }
  void SendRecord(int viewId, const std::vector<Value>& items) {
    plat::room::ByteWriter payload;
    ASSERT_TRUE(plat::room::EncodeValues(payload, items, plat::room::BuiltinTypes()));
    const auto sentMs = static_cast<std::int32_t>(room_.hub().NowMs());
    link_->Send(
        plat::room::Encode(plat::room::Op::State, {sentMs, plat::room::EncodeTuples({{viewId, payload.Take()}})}));
  }

 private:
  RoomClients& room_;
  std::unique_ptr<plat::room::ClientTransport> link_;
};

// Client 0 owns a car of user "owner-uid" and car id 4; client 1 holds its copy.
struct PoseSyncRoom : ::testing::Test {
  RoomClients room{2, {.setup = [](int, eng::World& w, RoomClient&) { RegisterCar(w); }}};
  void SetUp() override {
    ASSERT_TRUE(room.ConnectAll());
    ASSERT_TRUE(room.JoinAll(kRoom));
    room.On(1, [](eng::World&, RoomClient&) { *NetwowkData::uid = "other-uid"; });
    room.On(0, [](eng::World&, RoomClient& c) {
      *NetwowkData::uid = "owner-uid";
      c.Instantiate(kCar, {}, Quaternion::identity())->GetComponent<ProfilePlayer>()->carID = 4;
    });
    ASSERT_TRUE(room.StepUntil([&] { return Copy() != nullptr; }, 40));
    room.Step(2);
  }
  View* ViewOn(int i) {
    return room.Get<View*>(i, [](eng::World& w, RoomClient&) {
      eng::GameObject* car = w.Find(kCar);
      return car ? car->GetComponent<View>() : nullptr;
    });
  }
  View* Copy() { return ViewOn(1); }
  int ViewId() {
    View* copy = Copy();
    return room.Get<int>(
        1, [copy](eng::World&, RoomClient&) { return copy->GetComponent<plat::room::NetworkView>()->viewId(); });
  }
  Vector3 CopyAt() {
    View* copy = Copy();
    return room.Get<Vector3>(1, [copy](eng::World&, RoomClient&) { return copy->transform().position(); });
  }
  void MoveOwner(Vector3 p, float yaw = 0) {
    room.On(0, [p, yaw](eng::World& w, RoomClient&) {
      w.Find(kCar)->transform().SetPosition(p);
      w.Find(kCar)->transform().SetRotation(Quaternion::Euler(0, yaw, 0));
    });
  }
};

TEST_F(PoseSyncRoom, TheCopyGlidesToTheOwnersPoseAndIsPlacedAtOnceAfterReEnabling) {
  MoveOwner({10, 0, 0}, 90);
  room.Step();
  const float first = CopyAt().x;
  EXPECT_GT(first, 0);
  EXPECT_LT(first, 10) << "an enabled copy glides";
  float last = first;
  for (int frame = 0; frame < 30; ++frame) {
    room.Step();
    const float x = CopyAt().x;
    EXPECT_GE(x, last) << "frame " << frame;
    EXPECT_LE(x, 10.0f + 1e-4f) << "frame " << frame;
    last = x;
  }
  EXPECT_NEAR(last, 10, 0.1f);
  View* copy = Copy();
  room.On(1, [copy](eng::World&, RoomClient&) {
    EXPECT_NEAR(Quaternion::Angle(copy->transform().rotation(), Quaternion::Euler(0, 90, 0)), 0, 1);
    EXPECT_EQ(Text(copy->userID), "owner-uid");
    EXPECT_EQ(copy->carID, 4);
    copy->SetEnabled(false);
    copy->SetEnabled(true);
  });
  MoveOwner({-20, 0, 4}, 180);
  room.Step();
  room.On(1, [copy](eng::World&, RoomClient&) {
    EXPECT_EQ(copy->transform().position(), (Vector3{-20, 0, 4}));
    EXPECT_NEAR(Quaternion::Angle(copy->transform().rotation(), Quaternion::Euler(0, 180, 0)), 0, 1e-2f);
    EXPECT_FLOAT_EQ(copy->m_Distance, 0);
    EXPECT_FLOAT_EQ(copy->m_Angle, 0);
  });
}

// What the owner sends, read from the connection; then a record of the same
// shape from a member that does not own the car, which nobody applies.
TEST_F(PoseSyncRoom, TheOwnersRecordAsSentAndAForgedRecordIgnored) {
  RawMember forger(room);
  room.Step(2);
  const int viewId = ViewId();
  MoveOwner({3, 0, 0}, 90);
  room.Step();
  std::optional<std::vector<Value>> record = forger.LatestRecordOf(viewId);
  ASSERT_TRUE(record);
  ASSERT_EQ(record->size(), 13u);
  const std::vector<Value>& r = *record;
  EXPECT_EQ(std::get<Vector3>(r[0]), (Vector3{3, 0, 0}));
  EXPECT_EQ(std::get<Vector3>(r[1]), (Vector3{3, 0, 0})) << "the movement since the previous record";
  EXPECT_NEAR(Quaternion::Angle(std::get<Quaternion>(r[2]), Quaternion::Euler(0, 90, 0)), 0, 1e-3f);
  for (std::size_t i = 3; i < 9; ++i)
    EXPECT_EQ(std::get<std::int16_t>(r[i]), 0) << "counter " << i - 3 << ": zeros without a damage component";
  EXPECT_EQ(std::get<Bytes>(r[9]), Bytes{}) << "no driver name without a damage component";
  EXPECT_EQ(std::get<Bytes>(r[10]), Text("owner-uid"));
  EXPECT_EQ(std::get<std::int16_t>(r[11]), 4);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(r[12])) << "the profile data goes as a null value";

  room.Step(30);
  const float before = CopyAt().x;
  std::vector<Value> forged = r;
  forged[0] = Vector3{50, 0, 0};
  forged[1] = Vector3{};
  forged[10] = Text("forger-uid");
  forged[11] = std::int16_t{9};
  for (int i = 0; i < 5; ++i) {
    forger.SendRecord(viewId, forged);
    room.Step();
  }
  const float after = CopyAt().x;
  EXPECT_GE(after, before) << "the copy still closes in on the owner";
  EXPECT_LE(after, 3.0f + 1e-4f);
  View* copy = Copy();
  room.On(1, [copy](eng::World&, RoomClient&) {
    EXPECT_EQ(Text(copy->userID), "owner-uid");
    EXPECT_EQ(copy->carID, 4);
  });
  View* owner = ViewOn(0);
  room.On(0, [owner](eng::World&, RoomClient&) { EXPECT_EQ(owner->transform().position().x, 3); });
}

// A record with the default flags.
std::vector<Value> Record(Vector3 position, Vector3 movement, Quaternion rotation, std::int16_t kill = 0,
                          Value profileData = {}) {
  return {position,   movement,        rotation,        std::int16_t{1500}, std::int16_t{900}, std::int16_t{40},
          kill,       std::int16_t{2}, std::int16_t{1}, Text("driver"),     Text("uid-7"),     std::int16_t{7},
          profileData};
}

// Hands a record to the copy as if it was sent `delay` seconds ago.
void Feed(View& view, RoomClient& c, std::vector<Value> items, double delay) {
  SerializeStream stream(std::move(items), {});
  plat::room::MessageInfo info;
  info.sentServerTimestamp = static_cast<int>(std::lround(c.Time() * 1000 - delay * 1000));
  view.OnSerializeView(stream, info);
}

void ReEnable(View& view) {
  view.SetEnabled(false);
  view.SetEnabled(true);
}

TEST_F(PoseSyncRoom, TheTargetIsPushedByTheDelayAndEachFrameCoversAShareOfTheGap) {
  // The owner's own records are left out: the copy's steps run by hand.
  View* copy = Copy();
  room.On(1, [copy](eng::World&, RoomClient& c) {
    View& view = *copy;
    ReEnable(view);
    Feed(view, c, Record({2, 0, 0}, {5, 0, 0}, Quaternion::identity()), 0.3);
    EXPECT_FLOAT_EQ(view.transform().position().x, 2) << "the first take places the car, with no delay push";
    EXPECT_EQ(view.maxHealth, 1500);
    EXPECT_EQ(view.currentHealth, 900);
    EXPECT_EQ(view.score, 40);
    EXPECT_EQ(view.deathNm, 2);
    EXPECT_EQ(view.support, 1);
    EXPECT_EQ(Text(view.playerName), "driver");
    // Received position 12, movement (1, 0, 0), sent 0.1 s ago: the target
    // is x 12.1, and each frame covers 3 / 20 of the 10.1 gap.
    Feed(view, c, Record({12, 0, 0}, {1, 0, 0}, Quaternion::Euler(0, 90, 0)), 0.1);
    EXPECT_NEAR(view.m_NetworkPosition.x, 12.1f, 1e-3f);
    EXPECT_NEAR(view.m_Distance, 10.1f, 1e-3f);
    EXPECT_NEAR(view.m_Angle, 90, 1e-3f);
    EXPECT_FLOAT_EQ(view.transform().position().x, 2) << "a later record moves nothing by itself";
    struct Frame {
      int frame;
      float x, yaw;
    };
    const std::vector<Frame> frames = {
        {1, 3.515f, 13.5f}, {2, 5.03f, 27}, {6, 11.09f, 81}, {7, 12.1f, 90}, {9, 12.1f, 90}};
    int done = 0;
    for (const Frame& f : frames) {
      for (; done < f.frame; ++done) view.Update();
      SCOPED_TRACE("frame " + std::to_string(f.frame));
      EXPECT_NEAR(view.transform().position().x, f.x, 1e-3f);
      EXPECT_NEAR(view.transform().eulerAngles().y, f.yaw, 1e-2f);
    }
    view.SeriTransform(6);
    Feed(view, c, Record({22.1f, 0, 0}, {}, Quaternion::Euler(0, 90, 0)), 0);
    view.Update();
    EXPECT_NEAR(view.transform().position().x, 15.1f, 1e-3f) << "a glide factor of 6 covers 30 %";
  });
}

TEST_F(PoseSyncRoom, ARecordOfAnotherShapeStopsWhereItBreaks) {
  struct Row {
    const char* what;
    std::vector<Value> record;
    bool scale;        // the reader expects a scale
    float x;           // where the copy stands after the record
    int kill;          // the counter after the record
    bool firstTakeOn;  // the next record still places the car
  };
  const Row rows[] = {
      {"a whole record", Record({1, 0, 0}, {}, Quaternion::identity(), 5), false, 1, 5, false},
      {"profile data as bytes", Record({2, 0, 0}, {}, Quaternion::identity(), 6, Text("p")), false, 2, 6, false},
      {"no scale where one is expected", Record({3, 0, 0}, {}, Quaternion::identity(), 7), true, 3, -1, true},
      {"profile data of another type", Record({4, 0, 0}, {}, Quaternion::identity(), 8, std::int16_t{1}), false, 4, 8,
       true},
      {"the counters missing", {Vector3{5, 0, 0}, Vector3{}, Quaternion::identity()}, false, 5, -1, true},
  };
  View* copy = Copy();
  for (const Row& r : rows) {
    room.On(1, [copy, &r](eng::World&, RoomClient& c) {
      SCOPED_TRACE(r.what);
      View& view = *copy;
      ReEnable(view);
      view.m_SynchronizeScale = r.scale;
      view.kill = -1;
      Feed(view, c, r.record, 0);
      EXPECT_FLOAT_EQ(view.transform().position().x, r.x) << "what was read before stays";
      EXPECT_EQ(view.kill, r.kill);
      EXPECT_EQ(view.m_firstTake, r.firstTakeOn);
      view.m_SynchronizeScale = false;
    });
  }
}

// The shipped cars carry the ids in the same record as their other
// synchronizers, while their copies' pose comes from SyncTransform alone.
TEST(PoseSync, AShippedCarsCopyReadsTheIdsAndLeavesThePoseToSyncTransform) {
  RoomClientsOptions options;
  options.setup = [](int, eng::World&, RoomClient& c) {
    gmtest::RegisterContent();
    SetUpRoomService(c);
  };
  RoomClients room(2, options);
  ASSERT_TRUE(room.ConnectAll());
  ASSERT_TRUE(room.JoinAll(kRoom));
  room.On(1, [](eng::World&, RoomClient&) { *NetwowkData::uid = "other-uid"; });
  room.On(0, [](eng::World&, RoomClient& c) {
    *NetwowkData::uid = "owner-uid";
    c.Instantiate("Car_Panther", {}, Quaternion::identity())->GetComponent<ProfilePlayer>()->carID = 4;
  });
  const auto copy = [&] {
    return room.Get<View*>(1, [](eng::World& w, RoomClient&) -> View* {
      eng::GameObject* car = ShippedCar(w);
      return car ? car->GetComponent<View>() : nullptr;
    });
  };
  ASSERT_TRUE(room.StepUntil([&] { return copy() != nullptr; }, 20));
  View* view = copy();
  room.Step(2);
  room.On(0, [](eng::World& w, RoomClient&) { ShippedCar(w)->transform().SetPosition({6, 0, 0}); });
  room.Step(1);
  room.On(1, [view](eng::World&, RoomClient&) {
    EXPECT_EQ(Text(view->userID), "owner-uid");
    EXPECT_EQ(view->carID, 4);
    EXPECT_FALSE(view->m_firstTake) << "the record was read to its end, behind the other synchronizers";
    const auto* transformSync = view->GetComponent<SyncTransform>();
    EXPECT_FALSE(transformSync->m_firstTake);
    const float x = view->transform().position().x;
    EXPECT_NEAR(x, transformSync->m_Distance * 0.15f, 1e-3f) << "one glide per frame, not two";
  });
  room.Step(30);
  room.On(1, [view](eng::World&, RoomClient&) { EXPECT_NEAR(view->transform().position().x, 6, 0.05f); });
}

}  // namespace

}  // namespace pose_sync_test
