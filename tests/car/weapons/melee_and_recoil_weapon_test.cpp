// The Rhino, Sword and Rocket weapons across two clients: every cast plays
// on both; the Rhino's effects follow its basic range, its flame follows
// only its owner's word; the Rocket's recoil throws the car against the
// turret's aim; the Sword's slash, push dash and third strike show their
// parts on time, its star dash ends where it began (even when knocked
// aside), off the synchronized position only while it runs, and its aim
// markers stand at the spawn point's world height.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "car/driving/player_cars.hpp"
#include "car/player_controller.hpp"
#include "car/profile_player.hpp"
#include "car/weapons/cars/player_shooter_rhino_car.hpp"
#include "car/weapons/cars/player_shooter_rocket_car.hpp"
#include "car/weapons/cars/player_shooter_sword_car.hpp"
#include "car/weapons/line_markers.hpp"
#include "combat/bullets/hit_boxes.hpp"
#include "combat/car_combat_view.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "match/object_pooler.hpp"
#include "match/sync_transform.hpp"
#include "platform/room/network_view.hpp"
#include "platform/room/testing/room_clients.hpp"

namespace melee_and_recoil_weapon_test {

namespace {

using plat::room::RoomClient;
using plat::room::testkit::RoomClients;

constexpr const char* kCar = "WeaponTestCar";

// Builds the car with weapon component W; `parts` adds its scene parts.
template <class W>
void SetUpClient(eng::World& w, std::function<void(eng::World&, eng::GameObject&, W&)> parts) {
  w.registry().AddTemplate(kCar, [parts](eng::World& world) {
    eng::GameObject* car = world.CreateObject(kCar);
    car->SetActive(false);
    car->AddComponent<plat::room::NetworkView>();
    auto* profile = car->AddComponent<ProfilePlayer>();
    profile->timeout = 0;
    ProfilePlayer::LevelItem level;
    level.rank = 3;
    level.rankSkill1 = 3;
    profile->listLevels = {level};
    car->AddComponent<eng::Rigidbody>()->SetUseGravity(false);
    car->AddComponent<SyncTransform>();
    auto* weapons = car->AddComponent<W>();
    parts(world, *car, *weapons);
    car->SetActive(true);
    return car;
  });
  w.registry().AddTemplate("LineDirection", [](eng::World& world) {
    eng::GameObject* line = world.CreateObject("LineDirection");
    line->AddComponent<LineDir>();
    return line;
  });
  w.CreateObject("Pool")->AddComponent<ObjectPooler>()->itemsToPool.push_back(
      {1, eng::Template{"LineDirection"}, "LineDirection", true});
}

template <class W>
struct TwoClients {
  RoomClients room;
  explicit TwoClients(std::function<void(eng::World&, eng::GameObject&, W&)> parts)
      : room(2, {.setup = [parts](int, eng::World& w, RoomClient&) { SetUpClient<W>(w, parts); }}) {}

  static W* Weapons(eng::World& w) { return w.FindObjectOfType<W>(); }

  void Start() {
    RegisterCarCombatView();
    ASSERT_TRUE(room.ConnectAll());
    ASSERT_TRUE(room.JoinAll("arena"));
    room.On(0, [](eng::World&, RoomClient& c) { c.Instantiate(kCar, {}, eng::Quaternion::identity()); });
    ASSERT_TRUE(room.StepUntil(
        [&] {
          for (int i : {0, 1})
            if (!room.Get<bool>(i, [](eng::World& w, RoomClient&) {
                  auto* weapons = Weapons(w);
                  return weapons && weapons->isAllReadyRange;
                }))
              return false;
          return true;
        },
        40));
    room.Step(2);
  }
  template <class R>
  R On(int client, std::function<R(W&)> read) {
    return room.Get<R>(client, [read](eng::World& w, RoomClient&) { return read(*Weapons(w)); });
  }
};

TEST(RhinoWeapon, EffectsFollowTheBasicRangeAndTheFlameOnlyItsOwnersWord) {
  TwoClients<PlayerShooter_Rhino_car> two([](eng::World& world, eng::GameObject& car, PlayerShooter_Rhino_car& w) {
    w.effectSkill01Left = world.CreateObject("Left", &car.transform());
    w.effectSkill01Right = world.CreateObject("Right", &car.transform());
    w.fire_engine = world.CreateObject("Flame", &car.transform());
  });
  two.Start();
  for (int client : {0, 1}) {
    SCOPED_TRACE(client);
    const float range = two.On<float>(client, [](auto& w) { return w.rangeSkill0; });
    ASSERT_FLOAT_EQ(range, 3);
    EXPECT_NEAR(two.On<float>(client, [](auto& w) { return w.effectSkill01Left->transform().localPosition().z; }), 5.1f,
                1e-4f);
    EXPECT_NEAR(two.On<float>(client, [](auto& w) { return w.effectSkill01Right->transform().localPosition().z; }),
                -5.1f, 1e-4f);
  }
  // A copy's forged "Fire" is ignored on both clients.
  two.room.On(1, [](eng::World& w, RoomClient&) {
    TwoClients<PlayerShooter_Rhino_car>::Weapons(w)->gameObject().GetComponent<plat::room::NetworkView>()->RPC(
        "Fire", plat::room::RpcTarget::AllViaServer, true);
  });
  two.room.Step(5);
  for (int client : {0, 1})
    EXPECT_TRUE(two.On<bool>(client, [](auto& w) { return w.fire_engine->activeSelf(); })) << client;
  // The owner's standing car hides the flame everywhere.
  two.room.On(0, [](eng::World& w, RoomClient&) { TwoClients<PlayerShooter_Rhino_car>::Weapons(w)->FireEngine(true); });
  two.room.Step(5);
  for (int client : {0, 1})
    EXPECT_FALSE(two.On<bool>(client, [](auto& w) { return w.fire_engine->activeSelf(); })) << client;
}

TEST(RhinoWeapon, ABasicAttackShowsItsHitBoxForPointEightSecondsOnEveryClient) {
  TwoClients<PlayerShooter_Rhino_car> two([](eng::World& world, eng::GameObject& car, PlayerShooter_Rhino_car& w) {
    w.bullet_L1 = world.CreateObject("Box", &car.transform());
    w.bullet_L1->SetActive(false);
  });
  two.Start();
  two.room.On(
      0, [](eng::World& w, RoomClient&) { TwoClients<PlayerShooter_Rhino_car>::Weapons(w)->AttackSkill(0, true); });
  int frames[2] = {0, 0};
  for (int round = 0; round < 80; ++round) {
    two.room.Step();
    for (int client : {0, 1}) frames[client] += two.On<bool>(client, [](auto& w) { return w.bullet_L1->activeSelf(); });
  }
  for (int client : {0, 1})
    EXPECT_NEAR(frames[client] * two.room.frameSeconds(), PlayerShooter_Rhino_car::kAttackBoxTime,
                two.room.frameSeconds() * 1.01f)
        << client;
}

TEST(RocketWeapon, ARecoilShotThrowsTheCarAgainstTheTurretsAim) {
  TwoClients<PlayerShooter_Rocket_car> two([](eng::World& world, eng::GameObject& car, PlayerShooter_Rocket_car& w) {
    w.turret1 = world.CreateObject("Turret", &car.transform());
  });
  two.Start();
  // The turret aims along +x while the body faces +z: the car goes to -x.
  for (int client : {0, 1})
    two.room.On(client, [](eng::World& w, RoomClient&) {
      TwoClients<PlayerShooter_Rocket_car>::Weapons(w)->turret1->transform().SetRotation(
          eng::Quaternion::Euler({0, 90, 0}));
    });
  two.room.On(0, [](eng::World& w, RoomClient&) {
    auto* weapons = TwoClients<PlayerShooter_Rocket_car>::Weapons(w);
    weapons->PlayAttackSkill(2, false, true);
  });
  const eng::Vector3 v = two.On<eng::Vector3>(0, [](auto& w) { return w.rid->velocity(); });
  EXPECT_NEAR(v.x, -40, 1e-3f);
  EXPECT_NEAR(v.z, 0, 1e-3f);
}

TEST(RocketWeapon, ATappedRecoilShotWithNoTargetFiresNothingAndClearsTheStopOnBothClients) {
  TwoClients<PlayerShooter_Rocket_car> two([](eng::World& world, eng::GameObject& car, PlayerShooter_Rocket_car& w) {
    w.turret1 = world.CreateObject("Turret", &car.transform());
    w.control = car.AddComponent<Player_Rocket_car>();
  });
  two.Start();
  for (int client : {0, 1})
    two.room.On(client, [](eng::World& w, RoomClient&) {
      TwoClients<PlayerShooter_Rocket_car>::Weapons(w)->control->isStop = true;
    });
  two.room.On(
      0, [](eng::World& w, RoomClient&) { TwoClients<PlayerShooter_Rocket_car>::Weapons(w)->AttackSkill(2, true); });
  two.room.Step(5);
  for (int client : {0, 1}) {
    EXPECT_FALSE(two.On<bool>(client, [](auto& w) { return w.control->isStop; })) << client;
    const eng::Vector3 v = two.On<eng::Vector3>(client, [](auto& w) { return w.rid->velocity(); });
    EXPECT_NEAR(eng::Vector3::Distance(v, {}), 0, 1e-4f) << client << ": no recoil without a shot";
  }
}

TEST(SwordWeapon, TheStarDashEndsWhereItBeganOnBothClientsOffTheSyncOnlyMeanwhile) {
  TwoClients<PlayerShooter_Sword_car> two([](eng::World& world, eng::GameObject& car, PlayerShooter_Sword_car& w) {
    w.turret = world.CreateObject("Turret", &car.transform());
  });
  two.Start();
  const eng::Vector3 start = two.On<eng::Vector3>(0, [](auto& w) { return w.transform().position(); });
  two.room.On(
      0, [](eng::World& w, RoomClient&) { TwoClients<PlayerShooter_Sword_car>::Weapons(w)->AttackSkill(3, false); });
  bool moved[2] = {false, false}, offSync[2] = {false, false};
  for (int round = 0; round < 80; ++round) {
    two.room.Step();
    // Knocked aside before its legs: the star still ends where the dash began.
    if (round == 4)
      two.room.On(0, [](eng::World& w, RoomClient&) {
        eng::Transform& car = TwoClients<PlayerShooter_Sword_car>::Weapons(w)->transform();
        car.SetPosition(car.position() + eng::Vector3{3, 0, 0});
      });
    for (int client : {0, 1}) {
      const bool running = two.On<bool>(client, [](auto& w) { return w.starDashing(); });
      const bool notSync = two.On<bool>(client, [](auto& w) { return w.syncTransform->notSync; });
      EXPECT_EQ(notSync, running) << client << " at round " << round;
      offSync[client] = offSync[client] || notSync;
      const eng::Vector3 p = two.On<eng::Vector3>(client, [](auto& w) { return w.transform().position(); });
      moved[client] = moved[client] || eng::Vector3::Distance(p, start) > 3;
    }
  }
  for (int client : {0, 1}) {
    EXPECT_TRUE(offSync[client]) << client;
    if (client == 0) {
      EXPECT_TRUE(moved[client]);
    }
    const eng::Vector3 p = two.On<eng::Vector3>(client, [](auto& w) { return w.transform().position(); });
    EXPECT_NEAR(eng::Vector3::Distance(p, start), 0, 0.05f) << client;
  }
}

// The Sword's hit boxes and parts: plain objects, the push dash's box
// carrying its hit box projectile of range 6 (a drive of 6 / 15 s).
void SwordParts(eng::World& world, eng::GameObject& car, PlayerShooter_Sword_car& w) {
  w.turret = world.CreateObject("Turret", &car.transform());
  w.bullet_L1 = world.CreateObject("HitBox1", &car.transform());
  w.bullet_L1->SetActive(false);
  for (const char* side : {"SlashLeft", "SlashRight"})
    world.CreateObject(side, &w.bullet_L1->transform())->SetActive(false);
  w.bullet_L2 = world.CreateObject("HitBox2", &car.transform());
  w.bullet_L2->SetActive(false);
  auto* push = w.bullet_L2->AddComponent<Bullet_SwordCar2>();
  push->isGetData = true;
  push->originalRange = 6;
  push->isSetParticle = true;
  push->speed = 0;
  push->dontDisable = true;
  w.bullet_L3 = world.CreateObject("HitBox3", &car.transform());
  w.bullet_L3->SetActive(false);
  eng::GameObject* spawn1 = world.CreateObject("Muzzle1", &w.turret->transform());
  spawn1->transform().SetLocalPosition({0, 1, 1.6f});
  w.positionSpawnSkill1 = spawn1;
  w.regionSellect = world.CreateObject("Ring", &car.transform());
  w.regionSellect->SetActive(false);
  w.control = car.AddComponent<Player_Sword_car>();
}

// When each part shows on one client, frame by frame from the cast.
struct Shown {
  std::vector<bool> box1, left, right, box2, box3, dashing;
  // The first frame and the number of frames a track is on (-1, 0 when never).
  static std::pair<int, int> Span(const std::vector<bool>& track) {
    int first = -1, count = 0;
    for (std::size_t i = 0; i < track.size(); ++i)
      if (track[i]) {
        if (first < 0) first = static_cast<int>(i);
        ++count;
      }
    return {first, count};
  }
};

// Steps `frames` frames, reading both clients after each step.
std::array<Shown, 2> Watch(TwoClients<PlayerShooter_Sword_car>& two, int frames, const std::function<void()>& step) {
  std::array<Shown, 2> seen;
  for (int i = 0; i < frames; ++i) {
    step();
    for (int client : {0, 1}) {
      Shown& s = seen[static_cast<std::size_t>(client)];
      const auto on = [&](auto part) { return two.On<bool>(client, part); };
      s.box1.push_back(on([](auto& w) { return w.bullet_L1->activeSelf(); }));
      s.left.push_back(on([](auto& w) { return w.bullet_L1->transform().GetChild(0)->gameObject().activeSelf(); }));
      s.right.push_back(on([](auto& w) { return w.bullet_L1->transform().GetChild(1)->gameObject().activeSelf(); }));
      s.box2.push_back(on([](auto& w) { return w.bullet_L2->activeSelf(); }));
      s.box3.push_back(on([](auto& w) { return w.bullet_L3->activeSelf(); }));
      s.dashing.push_back(on([](auto& w) { return w.dashing(); }));
    }
  }
  return seen;
}

// The first frame a track is on and its number of frames.
using Span = std::pair<int, int>;

// The owner plays the cast at once; a copy as the call arrives, a frame or two
// later and inside a step, so a part shown at the cast is seen a frame longer there.
void ExpectSpan(const std::vector<bool>& track, Span expected, int client, const char* part) {
  const Span got = Shown::Span(track);
  if (expected.first < 0 || client == 0) {
    EXPECT_EQ(got, expected) << part;
    return;
  }
  EXPECT_GE(got.first, expected.first) << part;
  EXPECT_LE(got.first, expected.first + 2) << part;
  EXPECT_NEAR(got.second, expected.second, 1) << part;
}

TEST(SwordWeapon, TheSlashThePushDashAndTheThirdStrikeShowTheirPartsOnTimeOnBothClients) {
  TwoClients<PlayerShooter_Sword_car> two(SwordParts);
  two.Start();
  const float frame = two.room.frameSeconds();
  const auto at = [&](float seconds) { return static_cast<int>(seconds / frame + 0.5f); };
  struct Case {
    const char* what;
    int skill;
    Span box1, slash, box2, dashing, box3;
  };
  // Frame i is read after i + 1 steps: a part shown t after the cast is first seen at frame t / 0.05 - 1;
  // one shown at the cast itself is seen from frame 0, a frame less in all.
  const Span none{-1, 0};
  const std::vector<Case> cases = {
      {"slash", 0, {0, at(0.7f) - 1}, {at(0.3f) - 1, at(0.7f)}, none, none, none},
      {"push dash", 1, none, none, {at(0.1f) - 1, at(0.45f)}, {at(0.15f) - 1, at(0.4f)}, none},
      {"third strike", 2, none, {at(0.6f) - 1, at(0.7f)}, none, none, {at(0.3f) - 1, at(0.2f)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const float z0 = two.On<float>(0, [](auto& w) { return w.transform().position().z; });
    // The owner casts before its first step: its frame 0 is the cast's first frame.
    two.room.On(0, [&](eng::World& w, RoomClient&) {
      auto* sword = TwoClients<PlayerShooter_Sword_car>::Weapons(w);
      sword->control->maxSpeed = 9;
      sword->control->speed = 9;
      sword->AttackSkill(static_cast<std::int16_t>(c.skill), false);
    });
    std::vector<float> ownerSpeed;
    const std::array<Shown, 2> seen = Watch(two, at(1.6f), [&] {
      two.room.Step();
      ownerSpeed.push_back(two.On<float>(0, [](auto& w) { return w.control->speed; }));
    });
    for (int client : {0, 1}) {
      SCOPED_TRACE("client " + std::to_string(client));
      const Shown& s = seen[static_cast<std::size_t>(client)];
      std::vector<bool> slash(s.left.size());
      for (std::size_t i = 0; i < slash.size(); ++i) {
        EXPECT_FALSE(s.left[i] && s.right[i]) << "one side at a time, frame " << i;
        slash[i] = s.left[i] || s.right[i];
      }
      ExpectSpan(s.box1, c.box1, client, "slash box");
      ExpectSpan(slash, c.slash, client, "slash side");
      ExpectSpan(s.box2, c.box2, client, "push box");
      ExpectSpan(s.dashing, c.dashing, client, "drive");
      ExpectSpan(s.box3, c.box3, client, "strike box");
    }
    if (c.skill == 1) {
      // The owner drives forward while it dashes, its own driving held until the drive ends.
      EXPECT_GT(two.On<float>(0, [](auto& w) { return w.transform().position().z; }) - z0, 4);
      EXPECT_FLOAT_EQ(ownerSpeed[static_cast<std::size_t>(at(0.4f))], 0);
      EXPECT_FLOAT_EQ(ownerSpeed.back(), 9);
    }
    two.room.Step(at(0.5f));
  }
}

TEST(SwordWeapon, TheAimRingAndLineStandAtTheSpawnPointsWorldHeight) {
  TwoClients<PlayerShooter_Sword_car> two(SwordParts);
  two.Start();
  two.room.On(0, [](eng::World& w, RoomClient&) {
    auto* sword = TwoClients<PlayerShooter_Sword_car>::Weapons(w);
    sword->transform().SetPosition({0, 2, 0});  // on a ramp: the spawn point stands at 2 + 1
    sword->Rpc_On_Off(1, true);
  });
  EXPECT_FLOAT_EQ(two.On<float>(0, [](auto& w) { return w.regionSellect->transform().localPosition().y; }), 3);
  EXPECT_FLOAT_EQ(two.On<float>(0, [](auto& w) { return w.lineDir->template GetComponent<LineDir>()->height; }), 3);
}

}  // namespace

}  // namespace melee_and_recoil_weapon_test
