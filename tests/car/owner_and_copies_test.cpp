// The owner of a car drives it and tells the others of its engine flame; a
// copy on another client leaves both alone.
#include <gtest/gtest.h>

#include <vector>

#include "car/driving/player_cars.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/registry.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/rigidbody.hpp"
#include "platform/room/network_view.hpp"
#include "platform/room/testing/room_clients.hpp"

namespace owner_and_copies_test {

using namespace plat::room;

namespace {

// Stands in for the Rhino weapon's flame: keeps every "Fire" call it hears.
struct FlameCalls : eng::Component {
  std::vector<bool> calls;
  // Awake looks up the NetworkView on the same object and uses it unchecked, so RegisterRhino has
  // to add the view before this component.
  void Awake() override { GetComponent<NetworkView>()->RegisterRpc("Fire", &FlameCalls::Fire, this); }
  void Fire(bool isFire) { calls.push_back(isFire); }
};

void RegisterRhino(eng::World& world) {
  world.registry().AddTemplate("DrivingTestRhino", [](eng::World& w) {
    eng::GameObject* car = w.CreateObject("Rhino");
    car->AddComponent<NetworkView>();
    car->AddComponent<eng::Rigidbody>()->SetUseGravity(false);
    car->AddComponent<FlameCalls>();
    auto* driver = car->AddComponent<Player_Rhino_car>();
    eng::GameObject* engine = w.CreateObject("Engine", &car->transform());
    engine->AddComponent<eng::AudioSource>();
    driver->audionIdle = engine;
    return car;
  });
}

TEST(OwnerAndCopies, OnlyTheOwnerDrivesAndItSendsEachFlameChangeOnce) {
  // The setup runs for both clients. Client 1 needs the template too, because it builds its own
  // copy of the car that client 0 instantiates.
  testkit::RoomClients rc(2, {.setup = [](int, eng::World& w, RoomClient&) { RegisterRhino(w); }});
  ASSERT_TRUE(rc.ConnectAll());
  ASSERT_TRUE(rc.JoinAll("drive"));
  rc.On(0, [](eng::World&, RoomClient& c) {
    ASSERT_NE(c.Instantiate("DrivingTestRhino", {}, eng::Quaternion::identity()), nullptr);
  });
  auto car = [](eng::World& w) { return w.FindObjectOfType<Player_Rhino_car>(); };
  // The copy appears on client 1 some frames after the owner spawns it. The helpers below use the
  // result of car(w) without a null check, so they may run only after this wait.
  ASSERT_TRUE(
      rc.StepUntil([&] { return rc.Get<bool>(1, [&](eng::World& w, RoomClient&) { return car(w) != nullptr; }); }));
  rc.Step(3);
  auto calls = [&](int i) {
    return rc.Get<std::vector<bool>>(
        i, [&](eng::World& w, RoomClient&) { return car(w)->GetComponent<FlameCalls>()->calls; });
  };
  // Sets the axis for one client only. Nothing later takes back client 1's push.
  auto drive = [&](int i, float axis) {
    rc.On(i, [axis](eng::World& w, RoomClient&) { eng::Input::Of(w).SetAxisOverride("Vertical", axis); });
  };
  EXPECT_TRUE(rc.Get<bool>(0, [&](eng::World& w, RoomClient&) { return car(w)->IsOwner(); }));
  EXPECT_FALSE(rc.Get<bool>(1, [&](eng::World& w, RoomClient&) { return car(w)->IsOwner(); }));
  EXPECT_FALSE(rc.Get<bool>(1, [](eng::World&, RoomClient&) { return bool(PlayerController::LocalPlayerInstance); }))
      << "a copy is not the local player's car";

  drive(1, 1);  // the copy's client pushes: nothing happens
  rc.Step(5);
  // The empty lists also show that the spawn itself sends no Fire call.
  EXPECT_TRUE(calls(0).empty());
  EXPECT_TRUE(calls(1).empty());

  drive(0, 1);
  rc.Step(10);
  drive(0, 0);
  rc.Step(10);
  // Ten frames at 1 and ten at 0 leave just two calls, so a held axis is not sent again every
  // frame. Client 0's list must match too: the owner hears its own calls.
  for (int i : {0, 1}) EXPECT_EQ(calls(i), (std::vector<bool>{false, true})) << "client " << i;
}

}  // namespace

}  // namespace owner_and_copies_test
