// A car's transform in its periodic state, between an owner and a copy on
// another client: the copy snaps on the first record after enabling, then
// glides a fixed share of the measured gap per frame towards the received
// pose pushed forward by the message's delay; notSync holds the glide; a bot
// changing hands keeps its movement; a record of the wrong shape stops where
// it breaks.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "match/sync/sync_transform.hpp"
#include "platform/room/network_view.hpp"
#include "platform/room/testing/room_clients.hpp"

namespace sync_transform_test {

namespace {

using eng::Quaternion;
using eng::Vector3;
using plat::room::RoomClient;
using plat::room::SerializeStream;
using plat::room::Value;
using plat::room::testkit::RoomClients;

constexpr const char* kCar = "SyncTransformCar";

void RegisterCar(eng::World& world) {
  world.registry().AddTemplate(kCar, [](eng::World& w) {
    eng::GameObject* car = w.CreateObject(kCar);
    car->AddComponent<plat::room::NetworkView>();
    car->AddComponent<SyncTransform>();
    return car;
  });
}

// Client 0 owns a car; client 1 holds its copy.
struct SyncTransformRoom : ::testing::Test {
  RoomClients room{2};
  void SetUp() override {
    for (int i = 0; i < room.size(); ++i) room.On(i, [](eng::World& w, RoomClient&) { RegisterCar(w); });
    ASSERT_TRUE(room.ConnectAll());
    ASSERT_TRUE(room.JoinAll("arena"));
    room.On(0, [](eng::World&, RoomClient& c) { c.Instantiate(kCar, {}, Quaternion::identity()); });
    ASSERT_TRUE(room.StepUntil([&] { return Copy() != nullptr; }, 40));
    room.Step(2);
  }
  SyncTransform* SyncOn(int i) {
    return room.Get<SyncTransform*>(i, [](eng::World& w, RoomClient&) {
      eng::GameObject* car = w.Find(kCar);
      return car ? car->GetComponent<SyncTransform>() : nullptr;
    });
  }
  SyncTransform* Copy() { return SyncOn(1); }
  float CopyX() {
    SyncTransform* copy = Copy();
    return room.Get<float>(1, [copy](eng::World&, RoomClient&) { return copy->transform().position().x; });
  }
  void MoveOwner(Vector3 p) {
    room.On(0, [p](eng::World& w, RoomClient&) { w.Find(kCar)->transform().SetPosition(p); });
  }
};

TEST_F(SyncTransformRoom, TheCopySnapsOnItsFirstRecordAfterEnablingAndGlidesOtherwise) {
  MoveOwner({10, 0, 0});
  room.Step();
  const float first = CopyX();
  EXPECT_GT(first, 0);
  EXPECT_LT(first, 10) << "an enabled copy glides";
  // A record each frame measures the gap anew, so the copy closes 15 % of
  // what is left per frame and never overshoots.
  float last = first;
  for (int frame = 0; frame < 30; ++frame) {
    room.Step();
    const float x = CopyX();
    EXPECT_GE(x, last) << "frame " << frame;
    EXPECT_LE(x, 10.0f + 1e-4f) << "frame " << frame;
    last = x;
  }
  EXPECT_NEAR(last, 10, 0.1f);

  SyncTransform* copy = Copy();
  room.On(1, [copy](eng::World&, RoomClient&) {
    copy->SetEnabled(false);
    copy->SetEnabled(true);
  });
  MoveOwner({-20, 0, 4});
  room.Step();
  room.On(1, [copy](eng::World&, RoomClient&) {
    const Vector3 p = copy->transform().position();
    EXPECT_FLOAT_EQ(p.x, -20);
    EXPECT_FLOAT_EQ(p.z, 4);
    EXPECT_FLOAT_EQ(copy->m_Distance, 0);
  });
}

// A record as the owner writes it with the default flags.
std::vector<Value> Record(Vector3 position, Vector3 direction, Quaternion rotation, std::int16_t health = 0) {
  return {position, direction, rotation, health, std::int16_t{0}};
}

// Hands a record to the copy as if it was sent `delay` seconds ago.
void Feed(SyncTransform& sync, RoomClient& c, std::vector<Value> items, double delay) {
  SerializeStream stream(std::move(items), {});
  plat::room::MessageInfo info;
  info.sentServerTimestamp = static_cast<int>(std::lround(c.Time() * 1000 - delay * 1000));
  sync.OnSerializeView(stream, info);
}

TEST_F(SyncTransformRoom, AfterTheSnapTheCopyGlidesTowardsTheTargetPushedByTheDelay) {
  // The owner's own records are left out: the copy's steps run by hand.
  SyncTransform* copy = Copy();
  room.On(1, [copy](eng::World&, RoomClient& c) {
    SyncTransform& sync = *copy;
    sync.SetEnabled(false);
    sync.SetEnabled(true);
    Feed(sync, c, Record({2, 0, 0}, {}, Quaternion::identity()), 0.3);
    EXPECT_FLOAT_EQ(sync.transform().position().x, 2) << "the first take snaps, with no delay push";
    // Movement (1, 0, 0) per record, sent 0.1 s ago: the target is x 12.1,
    // and each frame covers 3 / 20 of the 10.1 gap.
    Feed(sync, c, Record({12, 0, 0}, {1, 0, 0}, Quaternion::Euler({0, 90, 0})), 0.1);
    EXPECT_NEAR(sync.m_NetworkPosition.x, 12.1f, 1e-3f);
    EXPECT_NEAR(sync.m_Distance, 10.1f, 1e-3f);
    EXPECT_NEAR(sync.m_Angle, 90, 1e-3f);
    EXPECT_FLOAT_EQ(sync.transform().position().x, 2) << "a later record moves nothing by itself";
    struct Frame {
      int frame;
      float x, yaw;
    };
    const std::vector<Frame> frames = {{1, 3.515f, 13.5f}, {2, 5.03f, 27}, {4, 8.06f, 54},
                                       {6, 11.09f, 81},    {7, 12.1f, 90}, {9, 12.1f, 90}};
    int done = 0;
    for (const Frame& f : frames) {
      while (done < f.frame) {
        sync.Update();
        ++done;
      }
      SCOPED_TRACE("frame " + std::to_string(f.frame));
      EXPECT_NEAR(sync.transform().position().x, f.x, 1e-3f);
      EXPECT_NEAR(sync.transform().eulerAngles().y, f.yaw, 1e-2f);
    }
  });
}

TEST_F(SyncTransformRoom, NotSyncHoldsTheGlideButRecordsStillArrive) {
  SyncTransform* copy = Copy();
  room.On(1, [copy](eng::World&, RoomClient& c) {
    SyncTransform& sync = *copy;
    sync.SetEnabled(false);
    sync.SetEnabled(true);
    Feed(sync, c, Record({0, 0, 0}, {}, Quaternion::identity()), 0);
    sync.notSync = true;
    Feed(sync, c, Record({10, 0, 0}, {}, Quaternion::identity(), 250), 0);
    sync.Update();
    EXPECT_FLOAT_EQ(sync.transform().position().x, 0);
    EXPECT_EQ(sync.currentHealth, 250);
    sync.transform().SetPosition({4, 0, 0});  // the car's own move while held
    sync.notSync = false;
    sync.Update();
    EXPECT_NEAR(sync.transform().position().x, 5.5f, 1e-4f) << "glides on from where the move left it";
  });
}

TEST_F(SyncTransformRoom, ARecordWithoutTheExpectedScaleStopsWhereItBreaks) {
  SyncTransform* copy = Copy();
  room.On(1, [copy](eng::World&, RoomClient& c) {
    SyncTransform& sync = *copy;
    sync.SetEnabled(false);
    sync.SetEnabled(true);
    sync.m_SynchronizeScale = true;  // the writer sends no scale
    sync.currentHealth = 7;
    Feed(sync, c, Record({3, 0, 0}, {}, Quaternion::identity(), 99), 0);
    EXPECT_FLOAT_EQ(sync.transform().position().x, 3) << "what was read before stays";
    EXPECT_EQ(sync.currentHealth, 7);
    EXPECT_TRUE(sync.m_firstTake);
  });
}

// What a copy writes when it has just taken a bot over, and what it reads
// when it has just lost it.
TEST_F(SyncTransformRoom, ABotChangingHandsKeepsItsMovementAndGlidesFromWhereItStands) {
  SyncTransform* copy = Copy();
  room.On(1, [copy](eng::World&, RoomClient& c) {
    SyncTransform& sync = *copy;
    sync.isBot = true;
    sync.SetEnabled(false);
    sync.SetEnabled(true);
    sync.transform().SetPosition({1, 0, 0});
    Feed(sync, c, Record({1, 0, 0}, {3, 0, 0}, Quaternion::identity()), 0);

    const auto written = [&] {
      SerializeStream out;
      sync.OnSerializeView(out, {});
      return std::get<Vector3>(out.items().at(1));
    };
    EXPECT_FLOAT_EQ(written().x, 3) << "the first write after reading sends the received movement";
    sync.transform().SetPosition({2, 0, 0});
    EXPECT_FLOAT_EQ(written().x, 1) << "then the movement since the last write";

    sync.transform().SetPosition({0, 0, 0});
    Feed(sync, c, Record({10, 0, 0}, {}, Quaternion::identity()), 0);
    EXPECT_FLOAT_EQ(sync.transform().position().x, 0) << "a lost bot is not snapped";
    EXPECT_NEAR(sync.m_Distance, 10, 1e-4f);
  });
}

}  // namespace

}  // namespace sync_transform_test
