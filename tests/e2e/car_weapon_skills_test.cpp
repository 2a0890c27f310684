// The casts of the weapon cars as two whole clients see them: a tap with no
// enemy in reach fires nothing and frees the skill's stick, a blocked
// joystick release fires nothing while the buffs play whatever the block
// says, the Acher's killing gun and the Fire car's red gun raise the next
// basic shots on both clients, the flame waits for the server's relay, the
// heal is the owner's alone, the ice and poison areas land on the owner's
// last aim point and the aura lengthens the basic attack on every copy.
#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "car/profile_player.hpp"
#include "car/weapons/cars/player_shooter_acher_car.hpp"
#include "car/weapons/cars/player_shooter_crane_car.hpp"
#include "car/weapons/cars/player_shooter_fire_car.hpp"
#include "car/weapons/cars/player_shooter_health_car.hpp"
#include "car/weapons/cars/player_shooter_ice_car.hpp"
#include "car/weapons/cars/player_shooter_lighning_car.hpp"
#include "car/weapons/cars/player_shooter_rhino_car.hpp"
#include "car/weapons/joystick_gun_rotate_direction.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/lightning_bolt.hpp"
#include "tests/e2e/weapon_duel.hpp"

namespace car_weapon_skills_test {

namespace {

using cbtest::duel::CarOf;
using cbtest::duel::Duel;
using cbtest::duel::EditSkill;
using cbtest::duel::kShooter;
using cbtest::duel::kVictim;

PlayerShooterManager* WeaponsOf(eng::World& w, int actor) {
  PlayerAttackedManager* car = CarOf(w, actor);
  return car ? car->GetComponent<PlayerShooterManager>() : nullptr;
}

template <class W>
W* Weapon(eng::World& w, int actor) {
  return dynamic_cast<W*>(WeaponsOf(w, actor));
}

// The victim far out of every reach, on its own client (its copy follows).
void SendVictimAway(Duel& d) {
  d.spot = {400, 0, 400};
  d.gap = {0, 0.5f, 150};
  d.Place();
  d.kit.RunFor(1);
}

// The shooter's projectiles live on both clients.
int FlyingAnywhere(Duel& d) {
  int n = 0;
  for (int client : {0, 1})
    n += d.kit.Get<int>(client, [&](eng::World& w) {
      const eng::GameObject* shooter = &CarOf(w, d.actors[kShooter])->gameObject();
      int live = 0;
      for (auto* bullet : w.FindObjectsOfType<Bullet>())
        live += bullet->gameObject().activeInHierarchy() && bullet->owner.get() == shooter ? 1 : 0;
      return live;
    });
  return n;
}

// The effect object that a buff skill shows, per car.
using EffectOf = std::function<eng::GameObject*(PlayerShooterManager&)>;

struct BlockedCar {
  friend void PrintTo(const BlockedCar& car, std::ostream* os) { *os << car.name; }
  const char* name;
  int carId;
  std::vector<int> aimed;    // taps that need an enemy in reach; a blocked release frees the turret
  std::vector<int> stopped;  // other releases a block stops
  int buff;                  // a skill that plays whatever the block says
  EffectOf effect;
  std::vector<int> moreTaps = {};  // taps that need an enemy, beyond the aimed skills
};

template <class W>
EffectOf Field(eng::Ref<eng::GameObject> W::*field) {
  return [field](PlayerShooterManager& m) { return (dynamic_cast<W&>(m).*field).get(); };
}

class BlockedCasts : public ::testing::TestWithParam<BlockedCar> {};

TEST_P(BlockedCasts, NoEnemyOrASilenceFiresNothingButTheBuffStillPlays) {
  const BlockedCar& car = GetParam();
  Duel d(car.carId);
  ASSERT_TRUE(d.Ready());
  SendVictimAway(d);
  std::vector<int> taps = car.aimed;
  taps.insert(taps.end(), car.moreTaps.begin(), car.moreTaps.end());
  for (int skill : taps) {
    SCOPED_TRACE("skill " + std::to_string(skill));
    // A tap with nobody in reach: nothing flies, and the owner's stick is free again.
    d.kit.On(kShooter, [&](eng::World& w) {
      PlayerShooterManager* m = WeaponsOf(w, d.actors[kShooter]);
      for (Joystick_GunRotate_direction* stick : {m->joySkill01(), m->joySkill02(), m->joySkill03()})
        if (stick) stick->numberPointer = 1;
      m->AttackSk(skill, true);
    });
    for (int i = 0; i < d.Frames(1); ++i) {
      d.kit.Step();
      ASSERT_EQ(FlyingAnywhere(d), 0) << "a tap with no enemy fires on no client";
    }
    const int pointer = d.kit.Get<int>(kShooter, [&](eng::World& w) {
      PlayerShooterManager* m = WeaponsOf(w, d.actors[kShooter]);
      const Joystick_GunRotate_direction* stick =
          skill == 1 ? m->joySkill01() : (skill == 2 ? m->joySkill02() : m->joySkill03());
      return stick ? stick->numberPointer : -1;
    });
    EXPECT_EQ(pointer, 3) << "the owner's stick is reset";
  }
  // Silenced: releases fire nowhere; those of the aimed skills free the turret.
  d.kit.On(kShooter, [&](eng::World& w) { CarOf(w, d.actors[kShooter])->isSlient = true; });
  std::vector<int> released = car.aimed;
  released.insert(released.end(), car.stopped.begin(), car.stopped.end());
  for (int skill : released) {
    SCOPED_TRACE("silenced skill " + std::to_string(skill));
    for (int client : {0, 1})
      d.kit.On(client, [&](eng::World& w) { WeaponsOf(w, d.actors[kShooter])->canRotate = false; });
    const eng::Vector3 before = d.PositionOf(kShooter, kShooter);
    d.kit.On(kShooter, [&](eng::World& w) { WeaponsOf(w, d.actors[kShooter])->AttackSk(skill, false); });
    for (int i = 0; i < d.Frames(1); ++i) {
      d.kit.Step();
      ASSERT_EQ(FlyingAnywhere(d), 0) << "a blocked release fires on no client";
    }
    EXPECT_LT((d.PositionOf(kShooter, kShooter) - before).magnitude(), 0.5f) << "no dash either";
    if (std::find(car.aimed.begin(), car.aimed.end(), skill) == car.aimed.end()) continue;
    for (int client : {0, 1})
      EXPECT_TRUE(d.kit.Get<bool>(client, [&](eng::World& w) { return WeaponsOf(w, d.actors[kShooter])->canRotate; }))
          << "client " << client << " may turn the turret again";
  }
  if (!car.effect) return;  // a car without a buff skill
  EditSkill(d, car.buff, [](GenericCarSkills& skill) { skill.active_time = 2000; });
  d.kit.On(kShooter, [&](eng::World& w) { WeaponsOf(w, d.actors[kShooter])->AttackSk(car.buff, false); });
  for (int client : {0, 1})
    EXPECT_TRUE(d.kit.RunUntil(
        [&] {
          return d.kit.Get<bool>(client, [&](eng::World& w) {
            const eng::GameObject* effect = car.effect(*WeaponsOf(w, d.actors[kShooter]));
            return effect && effect->activeSelf();
          });
        },
        0.5f))
        << "the silenced buff of skill " << car.buff << " shows on client " << client;
}

INSTANTIATE_TEST_SUITE_P(
    ElevenCars, BlockedCasts,
    ::testing::Values(BlockedCar{"Acher", 11, {1, 3}, {}, 2, Field(&PlayerShooter_Acher_car::KillingGun)},
                      BlockedCar{"Crane", 12, {3}, {2}, 1, Field(&PlayerShooter_Crane_car::ironShield)},
                      BlockedCar{"Fire", 1, {3}, {}, 2, Field(&PlayerShooter_Fire_car::red_Gun)},
                      BlockedCar{"Health", 5, {3}, {}, 2, Field(&PlayerShooter_Health_car::flashGun3)},
                      BlockedCar{"Ice", 9, {1, 2, 3}, {}, 0, nullptr},
                      BlockedCar{"Lightning", 3, {1, 3}, {}, 2, Field(&PlayerShooter_Lighning_car::lightningAttack)},
                      BlockedCar{"Panther", 4, {1, 2, 3}, {}, 0, nullptr},
                      BlockedCar{"Poison", 6, {1, 2, 3}, {}, 0, nullptr},
                      BlockedCar{"Rhino", 2, {1, 3}, {}, 2, Field(&PlayerShooter_Rhino_car::effectSkill03Right)},
                      BlockedCar{"Rocket", 13, {1, 2, 3}, {}, 0, nullptr},
                      // The star dash's blocked release sends nothing at all, so no copy frees its turret.
                      BlockedCar{"Sword", 16, {1}, {2, 3}, 0, nullptr, {3}}),
    [](const ::testing::TestParamInfo<BlockedCar>& info) { return info.param.name; });

// On client `client`, the first active projectile of the shooter tagged `tag` (none: -1).
float BonusOfFlying(Duel& d, int client, const std::string& tag) {
  return d.kit.Get<float>(client, [&](eng::World& w) {
    const eng::GameObject* shooter = &CarOf(w, d.actors[kShooter])->gameObject();
    for (auto* bullet : w.FindObjectsOfType<Bullet>())
      if (bullet->gameObject().activeSelf() && bullet->owner.get() == shooter && bullet->gameObject().CompareTag(tag))
        return bullet->percentBuffDame;
    return -1.0f;
  });
}

// Taps skill `skill` and answers the bonus its projectile carries on each
// client; `step` moves every client one frame.
std::vector<float> ShotBonus(Duel& d, int skill, const std::string& tag, const std::function<void()>& step) {
  d.kit.On(kShooter, [&](eng::World& w) { WeaponsOf(w, d.actors[kShooter])->AttackSk(skill, true); });
  std::vector<float> seen = {-1, -1};
  for (int i = 0; i < d.Frames(1) && (seen[0] < 0 || seen[1] < 0); ++i) {
    step();
    for (int client : {0, 1})
      if (seen[client] < 0) seen[client] = BonusOfFlying(d, client, tag);
  }
  return seen;
}

// A buff gun that raises the basic attack's damage for its time.
struct BonusGun {
  friend void PrintTo(const BonusGun& gun, std::ostream* os) { *os << gun.name; }
  const char* name;
  int carId;
  EffectOf gun;
  std::string basicTag;
  float shownAtTimeZero;  // seconds the gun shows when its time is 0
};

class BonusGuns : public ::testing::TestWithParam<BonusGun> {};

TEST_P(BonusGuns, TheGunRaisesOnlyTheNextBasicShotsForItsTime) {
  const BonusGun& car = GetParam();
  struct Case {
    const char* what;
    float activeTime;
    float shown;        // seconds the gun stays visible
    float bonusInShot;  // the bonus of a basic shot fired 0.5 s after the cast
  };
  for (const Case& c : {Case{"a 2 s gun", 2, 2, 0.5f}, Case{"a gun of time 0", 0, car.shownAtTimeZero, 0}}) {
    SCOPED_TRACE(c.what);
    Duel d(car.carId);
    ASSERT_TRUE(d.Ready());
    SendVictimAway(d);
    EditSkill(d, 2, [&](GenericCarSkills& skill) {
      skill.dame_increase = 500;
      skill.active_time = c.activeTime * 1000;
    });
    d.kit.On(kShooter, [&](eng::World& w) { WeaponsOf(w, d.actors[kShooter])->AttackSk(2, true); });
    int frames[2] = {0, 0};
    const auto step = [&] {
      d.kit.Step();
      for (int client : {0, 1})
        frames[client] += d.kit.Get<bool>(
            client, [&](eng::World& w) { return car.gun(*WeaponsOf(w, d.actors[kShooter]))->activeSelf(); });
    };
    for (int i = 0; i < d.Frames(0.5f); ++i) step();
    const std::vector<float> bonus = ShotBonus(d, 0, car.basicTag, step);
    for (int i = 0; i < d.Frames(4); ++i) step();
    for (int client : {0, 1}) {
      EXPECT_FLOAT_EQ(bonus[client], c.bonusInShot) << "client " << client;
      EXPECT_NEAR(frames[client] * d.kit.frameSeconds(), c.shown, 0.11f) << "client " << client;
    }
    // Once the gun is gone, so is the basic shot's bonus.
    d.kit.RunFor(1);
    const std::vector<float> after = ShotBonus(d, 0, car.basicTag, [&] { d.kit.Step(); });
    for (int client : {0, 1}) EXPECT_FLOAT_EQ(after[client], 0) << "client " << client;
  }
}

INSTANTIATE_TEST_SUITE_P(
    TwoCars, BonusGuns,
    ::testing::Values(BonusGun{"Acher", 11, Field(&PlayerShooter_Acher_car::KillingGun), "Bullet_Acher_car1", 3},
                      BonusGun{"Fire", 1, Field(&PlayerShooter_Fire_car::red_Gun), "Bullet_Fire_car1", 0}),
    [](const ::testing::TestParamInfo<BonusGun>& info) { return info.param.name; });

TEST(FireWeapon, TheFlameShowsOnlyWhenTheServerRelaysItAndGoesOutAfterItsTime) {
  Duel d(1);
  ASSERT_TRUE(d.Ready());
  SendVictimAway(d);
  EditSkill(d, 1, [](GenericCarSkills& skill) { skill.active_time = 1000; });
  const auto flame = [&](int client) {
    return d.kit.Get<bool>(client, [&](eng::World& w) {
      return Weapon<PlayerShooter_Fire_car>(w, d.actors[kShooter])->fire_Gun->activeSelf();
    });
  };
  d.kit.On(kShooter, [&](eng::World& w) {
    auto* fire = Weapon<PlayerShooter_Fire_car>(w, d.actors[kShooter]);
    fire->FindTarget(1);
    EXPECT_FALSE(fire->fire_Gun->activeSelf()) << "the sender waits for the server's relay";
    fire->FindTarget(1);  // a second press while held starts nothing
    EXPECT_TRUE(fire->flamePressed());
  });
  ASSERT_TRUE(d.kit.RunUntil([&] { return flame(0) && flame(1); }, 0.5f)) << "relayed to both";
  // Held past its time + 0.05 s: out on both clients, the stick still down.
  d.kit.RunFor(1.1f);
  EXPECT_FALSE(flame(0));
  EXPECT_FALSE(flame(1));
  d.kit.On(kShooter, [&](eng::World& w) {
    auto* fire = Weapon<PlayerShooter_Fire_car>(w, d.actors[kShooter]);
    EXPECT_TRUE(fire->flamePressed()) << "held";
    fire->AttackSk(1, false);
    EXPECT_FALSE(fire->flamePressed()) << "the release sends the off call and frees the stick";
    fire->FindTarget(1);
  });
  EXPECT_TRUE(d.kit.RunUntil([&] { return flame(0) && flame(1); }, 0.5f)) << "a new press starts again";
}

TEST(HealthWeapon, TheHealIsAShareOfTheMaximumTruncatedAndTheOwnersAlone) {
  struct Case {
    const char* what;
    float share;  // the record's health_increase, in thousandths
    int healed;
  };
  for (const Case& c : {Case{"0.15 of 1001", 150, 150}, Case{"a share of 0", 0, 0}}) {
    SCOPED_TRACE(c.what);
    Duel d(5);
    ASSERT_TRUE(d.Ready());
    SendVictimAway(d);
    EditSkill(d, 2, [&](GenericCarSkills& skill) {
      skill.health_increase = c.share;
      skill.active_time = 2000;
    });
    d.kit.On(kShooter, [&](eng::World& w) {
      PlayerAttackedManager* m = CarOf(w, d.actors[kShooter]);
      m->maxHealth = 1001;
      m->currentHealth = 500;
      WeaponsOf(w, d.actors[kShooter])->AttackSk(2, true);
    });
    int frames[2] = {0, 0};
    for (int i = 0; i < d.Frames(2); ++i) {
      d.kit.Step();
      for (int client : {0, 1})
        frames[client] += d.kit.Get<bool>(client, [&](eng::World& w) {
          return Weapon<PlayerShooter_Health_car>(w, d.actors[kShooter])->flashGun3->activeSelf();
        });
    }
    for (int client : {0, 1}) {
      // The area around the car is the basic attack's reach on every client (template radius 1).
      EXPECT_FLOAT_EQ(d.kit.Get<float>(client,
                                       [&](eng::World& w) {
                                         auto* health = Weapon<PlayerShooter_Health_car>(w, d.actors[kShooter]);
                                         return health->flashGun3->GetComponent<eng::SphereCollider>()->radius() /
                                                health->rangeSkill0;
                                       }),
                      1)
          << "client " << client;
      EXPECT_NEAR(frames[client] * d.kit.frameSeconds(), 0.55f, 0.06f) << "the effect shows on client " << client;
      EXPECT_EQ(d.Health(client, kShooter), 500 + c.healed) << "healed once, seen on client " << client;
    }
  }
}

// A ground area placed with the area marker, by a joystick release.
struct GroundArea {
  friend void PrintTo(const GroundArea& car, std::ostream* os) { *os << car.name; }
  const char* name;
  int carId;
  int skill;
  std::string tag;
};

class GroundAreas : public ::testing::TestWithParam<GroundArea> {};

TEST_P(GroundAreas, AJoystickAreaLandsOnTheOwnersLastAimPointOnEveryClient) {
  const GroundArea& car = GetParam();
  Duel d(car.carId);
  ASSERT_TRUE(d.Ready());
  SendVictimAway(d);
  EditSkill(d, car.skill, [](GenericCarSkills& skill) { skill.active_time = 2000; });  // the area's lifetime
  const eng::Vector3 aim = d.spot + eng::Vector3{3, 0.05f, 7};
  d.kit.On(kShooter, [&](eng::World& w) { WeaponsOf(w, d.actors[kShooter])->blSpawnPos2 = aim; });
  ASSERT_TRUE(d.kit.RunUntil(
      [&] {
        return d.kit.Get<bool>(kVictim, [&](eng::World& w) {
          return (WeaponsOf(w, d.actors[kShooter])->blSpawnPos2 - aim).magnitude() < 1e-3f;
        });
      },
      1))
      << "the aim point rides the owner's periodic state";
  d.kit.On(kShooter, [&](eng::World& w) { WeaponsOf(w, d.actors[kShooter])->AttackSk(car.skill, false); });
  for (int client : {0, 1}) {
    eng::Vector3 at{-1, -1, -1};
    EXPECT_TRUE(d.kit.RunUntil(
        [&] {
          at = d.kit.Get<eng::Vector3>(client, [&](eng::World& w) {
            for (auto* bullet : w.FindObjectsOfType<Bullet>())
              if (bullet->gameObject().activeSelf() && bullet->gameObject().CompareTag(car.tag))
                return bullet->transform().position();
            return eng::Vector3{-1, -1, -1};
          });
          return at.y >= 0;
        },
        0.5f))
        << "client " << client;
    EXPECT_LT((at - aim).magnitude(), 1e-3f) << "client " << client;
  }
}

INSTANTIATE_TEST_SUITE_P(TwoCars, GroundAreas,
                         ::testing::Values(GroundArea{"Ice", 9, 3, "Bullet_Ice_Car4"},
                                           GroundArea{"Poison", 6, 1, "Bullet_Poison_car2"}),
                         [](const ::testing::TestParamInfo<GroundArea>& info) { return info.param.name; });

TEST(LightningWeapon, TheAuraLengthensTheBasicAttackOnEveryCopyForItsTime) {
  Duel d(3);
  ASSERT_TRUE(d.Ready());
  SendVictimAway(d);
  EditSkill(d, 2, [](GenericCarSkills& skill) { skill.active_time = 2000; });
  const auto range = [&](int client) {
    return d.kit.Get<float>(client, [&](eng::World& w) { return WeaponsOf(w, d.actors[kShooter])->rangeSkill0; });
  };
  const float plain = range(0);
  ASSERT_GT(plain, 0);
  d.kit.On(kShooter, [&](eng::World& w) { WeaponsOf(w, d.actors[kShooter])->AttackSk(2, false); });
  d.kit.RunFor(0.3f);
  for (int client : {0, 1}) {
    EXPECT_FLOAT_EQ(range(client), plain + 2) << "client " << client;
    EXPECT_FLOAT_EQ(
        d.kit.Get<float>(client, [&](eng::World& w) { return WeaponsOf(w, d.actors[kShooter])->radiusShoot; }),
        (plain + 2) * PlayerShooterManager::kDistanceUnit)
        << "client " << client;
  }
  // A basic shot meanwhile carries the bonus range on both clients, with its bolt.
  d.kit.On(kShooter, [&](eng::World& w) { WeaponsOf(w, d.actors[kShooter])->AttackSk(0, true); });
  std::vector<float> added = {-1, -1};
  d.kit.RunUntil(
      [&] {
        for (int client : {0, 1})
          if (added[client] < 0)
            added[client] = d.kit.Get<float>(client, [&](eng::World& w) {
              for (auto* bullet : w.FindObjectsOfType<Bullet>())
                if (bullet->gameObject().activeSelf() && bullet->gameObject().CompareTag("Bullet_Lightning_Car1"))
                  return bullet->addRange;
              return -1.0f;
            });
        return added[0] >= 0 && added[1] >= 0;
      },
      1);
  for (int client : {0, 1}) {
    EXPECT_FLOAT_EQ(added[client], 2) << "client " << client;
    EXPECT_TRUE(d.kit.Get<bool>(
        client,
        [&](eng::World& w) {
          return Weapon<PlayerShooter_Lighning_car>(w, d.actors[kShooter])->sparkElectricity->activeSelf();
        }))
        << "the bolt follows the shot on client " << client;
  }
  d.kit.RunFor(2);
  for (int client : {0, 1}) {
    EXPECT_FLOAT_EQ(range(client), plain) << "the aura ended on client " << client;
    EXPECT_FALSE(d.kit.Get<bool>(
        client,
        [&](eng::World& w) {
          return Weapon<PlayerShooter_Lighning_car>(w, d.actors[kShooter])->lightningAttack->activeSelf();
        }))
        << "client " << client;
  }
}

TEST(LightningWeapon, TheBoltFollowsTheNewerSparkShotAndHidesAfterTheOlderEnds) {
  Duel d(3);
  ASSERT_TRUE(d.Ready());
  SendVictimAway(d);
  // A live projectile tagged `tag` of the shooter on the shooter's client.
  const auto shot = [&](const char* tag) {
    return d.kit.Get<eng::GameObject*>(kShooter, [&](eng::World& w) -> eng::GameObject* {
      for (auto* bullet : w.FindObjectsOfType<Bullet>())
        // The room's bots fire the same shots: only the car's own count.
        if (bullet->gameObject().activeInHierarchy() && !bullet->isBot && bullet->gameObject().CompareTag(tag))
          return &bullet->gameObject();
      return nullptr;
    });
  };
  const auto spark = [&] {
    return d.kit.Get<const eng::LightningBolt*>(kShooter, [&](eng::World& w) -> const eng::LightningBolt* {
      const eng::GameObject* o = Weapon<PlayerShooter_Lighning_car>(w, d.actors[kShooter])->sparkElectricity.get();
      return o->activeSelf() ? o->GetComponent<eng::LightningBolt>() : nullptr;
    });
  };
  d.kit.On(kShooter, [&](eng::World& w) { WeaponsOf(w, d.actors[kShooter])->AttackSk(0, true); });
  ASSERT_TRUE(d.kit.RunUntil([&] { return shot("Bullet_Lightning_Car1") != nullptr; }, 0.5f));
  d.kit.RunFor(0.1);
  d.kit.On(kShooter, [&](eng::World& w) { WeaponsOf(w, d.actors[kShooter])->AttackSk(3, false); });
  ASSERT_TRUE(d.kit.RunUntil([&] { return shot("Bullet_Lightning_Car4") != nullptr; }, 0.5f));
  const eng::GameObject* newer = shot("Bullet_Lightning_Car4");
  ASSERT_NE(spark(), nullptr);
  EXPECT_EQ(spark()->endObject.get(), newer) << "the bolt points at the newer shot";
  ASSERT_TRUE(d.kit.RunUntil([&] { return shot("Bullet_Lightning_Car1") == nullptr; }, 3));
  ASSERT_NE(shot("Bullet_Lightning_Car4"), nullptr) << "the newer shot still flies";
  d.kit.RunFor(0.15f + d.kit.frameSeconds());
  EXPECT_EQ(spark(), nullptr) << "hidden 0.1 s after the older shot ended";
}

}  // namespace

}  // namespace car_weapon_skills_test
