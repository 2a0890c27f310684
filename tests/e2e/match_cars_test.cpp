// Whole clients with their cars in one free-for-all room: a copy of another
// client's car takes its owner's pose and profile from the periodic state,
// and a cast of the own car is played out on every client.
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "car/player_controller.hpp"
#include "car/profile_player.hpp"
#include "car/sync_attribute_player.hpp"
#include "car/weapons/player_shooter_manager.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/rigidbody.hpp"
#include "match/manager/game_manager.hpp"
#include "match/sync/sync_transform.hpp"
#include "net/messages/cs_shop.hpp"
#include "net/netwowk_data.hpp"
#include "platform/room/network_view.hpp"
#include "tests/e2e/match_road_helpers.hpp"
#include "tests/support/match_kit.hpp"

namespace match_cars_test {

namespace {

using cbtest::kRoadSeconds;
using cbtest::MatchKit;

int ActorOf(MatchKit& kit, int i) {
  return kit.Get<int>(i, [](eng::World& w) {
    const auto* me = MatchKit::Room(w).LocalPlayer();
    return me ? me->actorNumber : -1;
  });
}

// The player car owned by `actor` as this client holds it (its own car or a copy).
eng::GameObject* CarOf(eng::World& world, int actor) {
  for (auto* profile : world.FindObjectsOfType<ProfilePlayer>()) {
    const auto* view = profile->gameObject().GetComponent<plat::room::NetworkView>();
    if (view && view->ownerActor() == actor) return &profile->gameObject();
  }
  return nullptr;
}

eng::GameObject* OwnCar(eng::World&) { return GameManager::Instance ? GameManager::Instance->pPlayer.get() : nullptr; }

// Client i's garage list, as its garage screen asks for it: a car's record
// names its owner and car to the other clients only once its stars are known.
::testing::AssertionResult FetchGarage(MatchKit& kit, int i) {
  kit.On(i, [](eng::World&) { OSNet::CSGarage{*NetwowkData::uid}.Send(); });
  if (kit.RunUntil(
          [&] {
            return kit.Get<bool>(i, [](eng::World&) { return !MenuData::_menuData->listUserCarsDetails.empty(); });
          },
          20))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "client " << i << " has no garage list";
}

// The own car leaves the driving to the test: no stick, no body velocity.
void HoldForTheTest(eng::GameObject& car) {
  car.GetComponent<PlayerController>()->isStop = true;
  if (auto* body = car.GetComponent<eng::Rigidbody>()) body->SetVelocity({});
}

// On the ground plane: the height is left to each client's body and collider.
bool Near(const eng::Vector3& a, const eng::Vector3& b, float tolerance) {
  return std::abs(a.x - b.x) <= tolerance && std::abs(a.z - b.z) <= tolerance;
}

TEST(MatchCars, ACopySnapsOntoItsOwnersPoseThenGlidesAfterItAndTakesItsProfile) {
  // Frames of 50 ms, the room's serialization period: each frame carries one
  // record, which the glide's table below follows frame by frame.
  cbtest::MatchKitOptions options;
  options.frameSeconds = 0.05f;
  MatchKit kit({{"cars-device-a", 1}, {"cars-device-b", 2}}, options);
  ASSERT_TRUE(kit.SignInAll());
  ASSERT_TRUE(FetchGarage(kit, 0));
  cbtest::StartFreeForAll(kit, 0);
  ASSERT_TRUE(
      kit.RunUntil([&] { return kit.Get<bool>(0, [](eng::World& w) { return OwnCar(w) != nullptr; }); }, kRoadSeconds));
  // The owner's car stands a few metres from where it was spawned before the
  // second client arrives, so its copy is made at the spawn point.
  eng::Vector3 start;
  kit.On(0, [&](eng::World& w) {
    eng::GameObject* car = OwnCar(w);
    HoldForTheTest(*car);
    start = car->transform().position() + eng::Vector3{6, 0, 0};
    car->transform().SetPosition(start);
  });
  kit.RunFor(0.25);
  const int owner = ActorOf(kit, 0);
  cbtest::StartFreeForAll(kit, 1);
  ASSERT_TRUE(kit.RunUntil([&] { return kit.Get<bool>(1, [&](eng::World& w) { return CarOf(w, owner) != nullptr; }); },
                           kRoadSeconds));
  ASSERT_EQ(cbtest::RoomOf(kit, 1), cbtest::RoomOf(kit, 0));

  struct CopyState {
    bool read = false;  // a record has been taken since the copy was enabled
    eng::Vector3 position;
    int condition = -1;
  };
  auto copy = [&] {
    return kit.Get<CopyState>(1, [&](eng::World& w) {
      eng::GameObject* car = CarOf(w, owner);
      if (!car) return CopyState{};
      return CopyState{!car->GetComponent<SyncTransform>()->m_firstTake, car->transform().position(),
                       car->GetComponent<SyncAttributePlayer>()->condition};
    });
  };
  // The first record puts the copy where the owner's car stands, with no glide.
  CopyState seen = copy();
  for (int frame = 0, frames = kit.Frames(1); frame < frames && !seen.read; ++frame) {
    kit.Step();
    seen = copy();
  }
  ASSERT_TRUE(seen.read);
  EXPECT_TRUE(Near(seen.position, start, 1e-4f)) << seen.position.x << " " << seen.position.z;
  kit.RunFor(0.15);
  EXPECT_TRUE(Near(copy().position, start, 1e-4f));
  // Enabled again (as on a respawn), a copy that stands elsewhere snaps back
  // with the next record; a glide would cover 15 % of the 10 m.
  kit.On(1, [&](eng::World& w) {
    eng::GameObject* car = CarOf(w, owner);
    car->transform().SetPosition(start + eng::Vector3{0, 0, -10});
    auto* sync = car->GetComponent<SyncTransform>();
    sync->SetEnabled(false);
    sync->SetEnabled(true);
  });
  kit.Step();
  seen = copy();
  EXPECT_TRUE(seen.read);
  EXPECT_TRUE(Near(seen.position, start, 1e-4f)) << seen.position.x << " " << seen.position.z;

  // The owner drives one metre along x a frame for eight frames, then stops.
  // One record a frame; the copy's clock runs 25 ms ahead of the send time,
  // so each received position is pushed 0.025 m further along the movement,
  // and each frame the copy covers 15 % of the gap measured at the reading:
  // frame 0: gap 1.025 -> 0.15375; frame 1: gap 2.025 - 0.15375 -> 0.43444 ...
  // From frame 8 the movement is zero and the gap shrinks by 15 % a frame.
  const float expectedX[] = {0.15375f, 0.43444f, 0.82278f, 1.30279f, 1.86081f, 2.48516f,
                             3.16588f, 3.89450f, 4.51020f, 5.03364f, 5.47858f, 5.85678f};
  std::vector<int> fullRecords;
  for (int frame = 0; frame < 60; ++frame) {
    if (frame < 8)
      kit.On(0, [&](eng::World& w) {
        OwnCar(w)->transform().SetPosition(start + eng::Vector3{static_cast<float>(frame + 1), 0, 0});
      });
    kit.Step();
    const CopyState now = copy();
    if (frame < static_cast<int>(std::size(expectedX))) {
      EXPECT_NEAR(now.position.x - start.x, expectedX[frame], 2e-3f) << "frame " << frame;
    }
    EXPECT_NEAR(now.position.z, start.z, 1e-4f) << "frame " << frame;
    if (now.condition == 1) fullRecords.push_back(frame);
  }
  EXPECT_NEAR(copy().position.x - start.x, 8, 1e-3f) << "the copy comes to rest on the owner's car";

  // The attribute record is full every half second (ten frames), and the
  // copy's profile is that of client 0's car.
  ASSERT_GE(fullRecords.size(), 5u);
  for (std::size_t k = 1; k < fullRecords.size(); ++k)
    EXPECT_EQ(fullRecords[k] - fullRecords[k - 1], 10)
        << "full records " << fullRecords[k - 1] << ", " << fullRecords[k];
  struct Profile {
    bool isReady = false;
    bool isCarInfoplayer = false;
    std::string userID;
    int carID = 0;
  };
  const Profile profile = kit.Get<Profile>(1, [&](eng::World& w) {
    const auto* p = CarOf(w, owner)->GetComponent<ProfilePlayer>();
    return Profile{p->isReady, p->isCarInfoplayer, p->userID, p->carID};
  });
  EXPECT_TRUE(profile.isReady);
  EXPECT_TRUE(profile.isCarInfoplayer);
  EXPECT_EQ(profile.userID, kit.Uid(0));
  EXPECT_EQ(profile.carID, 1);

  // The automation script's report names the own car where the test left it.
  std::string error;
  ASSERT_TRUE(kit.SetScript(0, "report own-car", error)) << error;
  kit.Step();
  ASSERT_EQ(kit.ScriptLog(0).size(), 1u);
  const auto& report = kit.ScriptLog(0)[0];
  EXPECT_EQ(report["ok"], true) << report.dump();
  const std::string player =
      kit.Get<std::string>(0, [](eng::World& w) { return cbtest::MatchKit::Room(w).NickName(); });
  EXPECT_EQ(report["state"]["name"], player) << "the owner names its car after its player";
  EXPECT_NEAR(report["state"]["position"][0].get<float>(), start.x + 8, 1e-3f);
  EXPECT_EQ(report["state"]["isDead"], false);
}

// The own car's tap of the basic attack runs "Rpc_AttackSkill" on every
// client: on the owner before AttackSkill returns, on the others on their
// copies; each client aims the tap itself at the car nearest to the caster.
TEST(MatchCars, ATapOfTheOwnCarIsAimedByEveryClientAtTheNearestCar) {
  MatchKit kit({{"cast-device-a", 1}, {"cast-device-b", 2}, {"cast-device-c", 3}});
  ASSERT_TRUE(kit.SignInAll());
  for (int i = 0; i < kit.size(); ++i) ASSERT_TRUE(FetchGarage(kit, i));
  ASSERT_TRUE(cbtest::AllIntoOneArena(kit));
  std::vector<int> actors;
  for (int i = 0; i < kit.size(); ++i) actors.push_back(ActorOf(kit, i));
  // Every client holds all three cars with their statistics known.
  ASSERT_TRUE(kit.RunUntil(
      [&] {
        for (int i = 0; i < kit.size(); ++i)
          if (!kit.Get<bool>(i, [&](eng::World& w) {
                for (int actor : actors) {
                  eng::GameObject* car = CarOf(w, actor);
                  if (!car || !car->GetComponent<ProfilePlayer>()->isCarInfoplayer) return false;
                }
                return true;
              }))
            return false;
        return true;
      },
      kRoadSeconds));

  // Far from the arena's bots: client 1's car 3 m from the caster, client 2's
  // 6 m (give or take what the bodies settle by).
  const eng::Vector3 spot{400, 0, 400};
  const eng::Vector3 offsets[] = {{0, 0, 0}, {3, 0, 0}, {0, 0, 6}};
  for (int i = 0; i < kit.size(); ++i)
    kit.On(i, [&](eng::World& w) {
      eng::GameObject* car = OwnCar(w);
      HoldForTheTest(*car);
      car->transform().SetPosition(spot + offsets[i]);
    });
  ASSERT_TRUE(kit.RunUntil(
      [&] {
        for (int i = 0; i < kit.size(); ++i)
          for (int c = 0; c < kit.size(); ++c)
            if (!kit.Get<bool>(i, [&](eng::World& w) {
                  const eng::GameObject* car = CarOf(w, actors[static_cast<std::size_t>(c)]);
                  return car && Near(car->transform().position(), spot + offsets[c], 0.3f);
                }))
              return false;
        return true;
      },
      10))
      << "every client sees the three cars in place";

  struct Aim {
    eng::GameObject* target = nullptr;
    float timer = -1;
  };
  auto aimOfCaster = [&](eng::World& w) {
    const auto* weapons = CarOf(w, actors[0])->GetComponent<PlayerShooterManager>();
    return weapons ? Aim{weapons->targerObj.get(), weapons->timer} : Aim{};
  };
  const Aim before = kit.Get<Aim>(1, aimOfCaster);
  EXPECT_EQ(before.target, nullptr);
  kit.On(0, [&](eng::World& w) {
    auto* weapons = OwnCar(w)->GetComponent<PlayerShooterManager>();
    ASSERT_NE(weapons, nullptr);
    weapons->AttackSkill(0, true);
    const Aim aim = aimOfCaster(w);
    EXPECT_EQ(aim.target, CarOf(w, actors[1])) << "the owner has played its tap out already";
    EXPECT_FLOAT_EQ(aim.timer, 0.5f);
  });
  for (int i : {1, 2}) {
    ASSERT_TRUE(kit.RunUntil([&] { return kit.Get<Aim>(i, aimOfCaster).target != nullptr; }, 0.25))
        << "client " << i << " plays the tap out on its copy";
    kit.On(i, [&](eng::World& w) {
      const Aim aim = aimOfCaster(w);
      EXPECT_EQ(aim.target, CarOf(w, actors[1])) << "client " << i << ": the car 3 m away, not the one 6 m away";
      EXPECT_FLOAT_EQ(aim.timer, 0.5f);
    });
  }
}

}  // namespace

}  // namespace match_cars_test
