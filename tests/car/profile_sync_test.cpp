// A car's attribute record between its owner and a copy on another client:
// a full record every half second and a bare flag in between, zeros and an
// empty user id while the owner's profile is not ready, and the copy's
// profile taking the first usable data once and becoming ready, with its
// team from the owner's room property.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "car/profile_player.hpp"
#include "car/sync_attribute_player.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "match/room_custom_types.hpp"
#include "net/netwowk_data.hpp"
#include "platform/room/network_view.hpp"
#include "platform/room/testing/room_clients.hpp"
#include "tests/match/game_manager_scene.hpp"

namespace profile_sync_test {

namespace {

// The one shipped car of a client; the owner names it after its player, and
// a copy takes that name from the car's attribute record.
eng::GameObject* ShippedCar(eng::World& w) {
  auto* profile = w.FindObjectOfType<ProfilePlayer>();
  return profile ? &profile->gameObject() : nullptr;
}

using plat::room::RoomClient;
using plat::room::testkit::RoomClients;
using plat::room::testkit::RoomClientsOptions;

constexpr const char* kCar = "ProfileSyncCar";

void RegisterCar(eng::World& world) {
  world.registry().AddTemplate(kCar, [](eng::World& w) {
    eng::GameObject* car = w.CreateObject(kCar);
    car->AddComponent<plat::room::NetworkView>();
    car->AddComponent<ProfilePlayer>();
    car->AddComponent<SyncAttributePlayer>();
    return car;
  });
}

// Car 4 in the menu's catalogue; `star` > 0 also puts it in the garage.
void GiveCatalogue(int star) {
  RovarkGenericInfor::GenericCarInforDetail detail;
  detail.car_id = 4;
  auto profile = std::make_shared<RovarkGenericInfor::GenericCarProfile>();
  profile->hp = 1000;
  detail.profile = profile;
  MenuData::_menuData->listGenericCarsDetails = {detail};
  if (star > 0) {
    RovarkGenericInfor::CarUserDetail owned;
    owned.car_id = 4;
    owned.star = star;
    MenuData::_menuData->listUserCarsDetails = {owned};
  }
}

// What the copy holds after a frame.
struct Seen {
  int condition = 0;
  std::string userID;
  int carID = 0;
  bool taken = false, ready = false;
  int maxHealth = -1;
};

TEST(ProfileSync, FullRecordsEveryHalfSecondAndTheCopyTakesTheFirstUsableProfile) {
  RoomClientsOptions options;
  options.setup = [](int, eng::World& w, RoomClient& c) {
    RegisterCar(w);
    SetUpRoomService(c);
  };
  RoomClients room(2, options);
  ASSERT_TRUE(room.ConnectAll());
  ASSERT_TRUE(room.JoinAll("arena"));
  room.On(0, [](eng::World&, RoomClient& c) {
    *NetwowkData::uid = "owner-uid";
    GiveCatalogue(6);
    c.SetCustomProperties({{"teamID", std::int32_t{1}}});  // the owner's team, read by the copies
    eng::GameObject* car = c.Instantiate(kCar, {}, eng::Quaternion::identity());
    car->GetComponent<ProfilePlayer>()->carID = 4;  // as the spawn code does
  });
  room.On(1, [](eng::World&, RoomClient&) {
    *NetwowkData::uid = "other-uid";
    GiveCatalogue(0);
  });

  std::vector<Seen> frames;
  bool ownerReady = false;
  int firstReadyFrame = -1;
  for (int frame = 0; frame < 80; ++frame) {
    room.Step();
    Seen seen = room.Get<Seen>(1, [](eng::World& w, RoomClient&) {
      eng::GameObject* car = w.Find(kCar);
      if (!car) return Seen{};
      const auto* sync = car->GetComponent<SyncAttributePlayer>();
      const auto* profile = car->GetComponent<ProfilePlayer>();
      return Seen{sync->condition,          profile->userID,  profile->carID,
                  sync->onceReceiveProfile, profile->isReady, sync->healthType.maxHealth};
    });
    if (!ownerReady)
      ownerReady = room.Get<bool>(
          0, [](eng::World& w, RoomClient&) { return w.Find(kCar)->GetComponent<ProfilePlayer>()->isReady; });
    if (ownerReady && firstReadyFrame < 0) firstReadyFrame = frame;
    if (!ownerReady) {
      EXPECT_EQ(seen.userID, "") << "frame " << frame << ": nothing usable before the owner is ready";
      EXPECT_FALSE(seen.taken);
    }
    frames.push_back(seen);
  }
  ASSERT_GT(firstReadyFrame, 20) << "the owner waits for the match records first";

  std::vector<int> full;
  for (int frame = 0; frame < static_cast<int>(frames.size()); ++frame)
    if (frames[static_cast<std::size_t>(frame)].condition == 1) full.push_back(frame);
  // The first record is full; the half-second timer runs from the car's
  // creation, a frame before that record, and every tenth record after.
  ASSERT_GE(full.size(), 7u);
  EXPECT_EQ(full[0], 0);
  EXPECT_EQ(full[1], 9);
  for (std::size_t k = 2; k < full.size(); ++k) {
    const int gap = full[k] - full[k - 1];
    EXPECT_TRUE(gap == 10 || gap == 11) << "full records " << full[k - 1] << " and " << full[k];
  }

  const Seen& last = frames.back();
  EXPECT_EQ(last.userID, "owner-uid");
  EXPECT_EQ(last.carID, 4);
  EXPECT_TRUE(last.taken);
  EXPECT_TRUE(last.ready) << "the copy fills its table once its car is known";
  EXPECT_EQ(
      room.Get<int>(1, [](eng::World& w, RoomClient&) { return w.Find(kCar)->GetComponent<ProfilePlayer>()->teamID; }),
      1);
  EXPECT_EQ(last.maxHealth, 0) << "without a damage component the counters go as zeros";
  // The first full record after the owner became ready is the one taken.
  const auto takenAt = std::find_if(frames.begin(), frames.end(), [](const Seen& s) { return s.taken; });
  ASSERT_NE(takenAt, frames.end());
  EXPECT_LE(takenAt - frames.begin(), firstReadyFrame + 12);
}

// A shipped car template on two clients: the copy knows no owner of its own
// until the owner's record says whose car it is, and follows the owner's
// position and profile.
TEST(ProfileSync, AShippedCarsCopyLearnsItsOwnerAndFollowsIt) {
  RoomClientsOptions options;
  options.setup = [](int, eng::World&, RoomClient& c) {
    gmtest::RegisterContent();
    SetUpRoomService(c);
  };
  RoomClients room(2, options);
  ASSERT_TRUE(room.ConnectAll());
  ASSERT_TRUE(room.JoinAll("arena"));
  room.On(1, [](eng::World&, RoomClient&) { *NetwowkData::uid = "other-uid"; });
  room.On(0, [](eng::World&, RoomClient& c) {
    *NetwowkData::uid = "owner-uid";
    GiveCatalogue(3);
    c.Instantiate("Car_Panther", {}, eng::Quaternion::identity())->GetComponent<ProfilePlayer>()->carID = 4;
  });
  const auto copy = [&] {
    return room.Get<const ProfilePlayer*>(1, [](eng::World& w, RoomClient&) -> const ProfilePlayer* {
      eng::GameObject* car = ShippedCar(w);
      return car ? car->GetComponent<ProfilePlayer>() : nullptr;
    });
  };
  ASSERT_TRUE(room.StepUntil([&] { return copy() != nullptr; }, 20));
  const ProfilePlayer* profile = copy();
  EXPECT_EQ(room.Get<std::string>(1, [profile](eng::World&, RoomClient&) { return profile->userID; }), "");
  room.On(0, [](eng::World& w, RoomClient&) { ShippedCar(w)->transform().SetPosition({6, 0, 0}); });
  ASSERT_TRUE(room.StepUntil(
      [&] { return room.Get<bool>(1, [profile](eng::World&, RoomClient&) { return profile->userID == "owner-uid"; }); },
      60));
  room.Step(30);
  room.On(1, [profile](eng::World&, RoomClient&) {
    EXPECT_EQ(profile->carID, 4);
    EXPECT_NEAR(profile->transform().position().x, 6, 0.05f);
  });
}

}  // namespace

}  // namespace profile_sync_test
