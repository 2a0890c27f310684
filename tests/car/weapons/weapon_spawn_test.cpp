// Projectiles from the car's own pool: the refusals, the filled projectile,
// reuse of a free one, and the common cast that aims a tap at the chosen
// target and fires nothing without one.
#include <gtest/gtest.h>

#include <string>

#include "combat/bullet.hpp"
#include "combat/car_combat_view.hpp"
#include "engine/core/registry.hpp"
#include "weapon_world.hpp"

namespace weapon_spawn_test {

namespace {

using weapontest::WeaponScene;
using weapontest::WeaponWorld;

// Fires projectiles from a car's own pool and checks what comes out. Each scene gets a pool that
// knows one template, a plain object with a Bullet, and a car with the weapon base. A few world
// steps then bring in the profile's statistics before the first shot. Shots go in either directly
// through SpawnBullet or through PlayAttackSkill, which picks a target first. Results are read
// from the children of the pool's holder object, so an unchanged child count means either that
// nothing was fired or that a free object was reused.
constexpr const char* kShot = "WeaponTestShot";

void RegisterShot(eng::World& world) {
  world.registry().AddTemplate(kShot, [](eng::World& w) {
    eng::GameObject* shot = w.CreateObject(kShot);
    shot->AddComponent<Bullet>();
    return shot;
  });
}

ObjectPooler* AddPool(WeaponScene& scene) {
  RegisterShot(scene.w);
  auto* pool = scene.w.CreateObject("Pool")->AddComponent<ObjectPooler>();
  // The item starts with 0 copies and may grow, so a holder's children are exactly the shots that
  // were asked for.
  pool->itemsToPool.push_back({0, eng::Template{kShot}, kShot, true});
  return pool;
}

// The pose and numbers are fixed so they can be recognised on the projectile: 0.25 arrives as
// percentBuffDame, 1.5 as offset, 0.7 as alpha and Region as typeTurret.
bool Spawn(PlayerShooterManager* own, const std::string& tag) {
  return own->SpawnBullet(nullptr, nullptr, "", tag, {1, 2, 3}, eng::Quaternion::Euler(0, 90, 0), 0.25f, 1.5f, 0.7f,
                          PlayerShooterManager::Region);
}

TEST(SpawnBullet, RefusesWithoutPoolProfileStatisticsOrTemplate) {
  RegisterCarCombatView();
  struct Case {
    const char* what;
    bool pool, profileKnown;
    const char* tag;
  };
  for (const Case& c : {Case{"no pool", false, true, kShot}, Case{"statistics unknown", true, false, kShot},
                        Case{"no template for the tag", true, true, "NoSuchShot"}}) {
    WeaponScene scene;
    ObjectPooler* pool = c.pool ? AddPool(scene) : nullptr;
    PlayerShooterManager* own = scene.Shooter(0);
    // A timeout of 100 keeps the statistics from arriving during the two short steps that follow,
    // while the profile itself exists.
    if (!c.profileKnown) own->profile->timeout = 100;
    scene.Steps(2);
    EXPECT_FALSE(Spawn(own, c.tag)) << c.what;
    if (pool) {
      // The holder may be missing altogether, so both no holder and an empty holder count as
      // nothing made.
      eng::GameObject* holder = pool->BulletHolder("Own_4");
      EXPECT_FALSE(holder && holder->transform().childCount() > 0) << c.what << ": nothing made";
    }
  }
  WeaponScene scene;
  AddPool(scene);
  PlayerShooterManager* own = scene.Shooter(0);
  scene.Steps(2);
  // Pool, template and statistics were all in place here, so the missing profile is the one reason
  // left for the refusal.
  scene.w.Destroy(own->profile.get());
  scene.Steps(1);
  EXPECT_FALSE(Spawn(own, kShot)) << "no profile";
}

TEST_F(WeaponWorld, AShotIsFilledPlacedActivatedAndItsObjectReusedOnceFree) {
  RegisterCarCombatView();
  SetMode(ModeType::TEAM);
  ObjectPooler* pool = AddPool(*this);
  PlayerShooterManager* own = Shooter(1);
  own->profile->star = 7;
  Steps(2);

  ASSERT_TRUE(Spawn(own, kShot));
  eng::GameObject* holder = pool->BulletHolder("Own_4");
  ASSERT_TRUE(holder) << "the holder is named after user id and car id";
  ASSERT_EQ(holder->transform().childCount(), 1);
  eng::GameObject* shot = &holder->transform().GetChild(0)->gameObject();
  EXPECT_TRUE(shot->activeSelf());
  EXPECT_EQ(shot->transform().position(), (eng::Vector3{1, 2, 3}));
  const Bullet* b = shot->GetComponent<Bullet>();
  EXPECT_EQ(b->owner.get(), &own->gameObject());
  EXPECT_FALSE(b->isBot);
  EXPECT_EQ(b->star, 7);
  EXPECT_EQ(b->userID, "Own");
  EXPECT_EQ(b->teamID, 1) << "team matches hand over the team";
  EXPECT_FLOAT_EQ(b->offset, 1.5f);
  EXPECT_FLOAT_EQ(b->alpha, 0.7f);
  EXPECT_FLOAT_EQ(b->percentBuffDame, 0.25f);
  EXPECT_EQ(b->typeTurret, Bullet::Region);

  ASSERT_TRUE(Spawn(own, kShot));
  EXPECT_EQ(holder->transform().childCount(), 2) << "the first one is still flying";
  // Being inactive is what marks a pooled object as free. No world step runs between these shots,
  // so the second one is still active and the third has to take this one back.
  shot->SetActive(false);
  ASSERT_TRUE(Spawn(own, kShot));
  EXPECT_EQ(holder->transform().childCount(), 2) << "a free one is reused";
  EXPECT_TRUE(shot->activeSelf());
}

TEST_F(WeaponWorld, ATapFiresAtTheChosenTargetAndNothingWithoutOne) {
  RegisterCarCombatView();
  SetMode(ModeType::IO);
  ObjectPooler* pool = AddPool(*this);
  ProfilePlayer::LevelItem level;
  // The enemy starts 6 away, outside the reach of 5, and is later moved to 4, inside it.
  level.rankSkill2 = 2;  // skill 1: reach 5
  PlayerShooterManager* own = Shooter(0, level);
  // The list is indexed by skill number: entry 0 is empty, entry 1 names the shot, and skill 3
  // lies past the end.
  own->lstbulletName = {"", kShot};
  ProfilePlayer* enemy = PlayerCar("Enemy", {0, 0, 6}, 1);
  Steps(2);

  own->PlayAttackSkill(1, true, true);
  EXPECT_FALSE(own->targerObj);
  EXPECT_FALSE(pool->BulletHolder("Own_4")) << "no target in reach: nothing fired";
  // These two calls must return without firing; the single child counted after the next cast also
  // covers them.
  own->PlayAttackSkill(3, true, true);  // no pool tag listed for skill 3
  own->PlayAttackSkill(9, true, true);  // no such skill

  enemy->transform().SetPosition({4, 0, 0});
  own->PlayAttackSkill(1, true, true);
  EXPECT_EQ(own->targerObj.get(), &enemy->gameObject());
  eng::GameObject* holder = pool->BulletHolder("Own_4");
  ASSERT_TRUE(holder);
  ASSERT_EQ(holder->transform().childCount(), 1);
  const eng::Transform& shot = *holder->transform().GetChild(0);
  // The enemy now stands on the +x side, so the shot must face +x within half a degree. A shot
  // left facing +z would be 90 degrees off.
  EXPECT_LT(eng::Quaternion::Angle(shot.rotation(), eng::Quaternion::LookRotation({1, 0, 0})), 0.5f);

  own->PlayAttackSkill(1, false, false);
  EXPECT_EQ(holder->transform().childCount(), 1) << "a blocked aimed cast fires nothing";
  // With the last flag true the same cast goes through, and as the first shot is still active a
  // second object is made.
  own->PlayAttackSkill(1, false, true);
  EXPECT_EQ(holder->transform().childCount(), 2);
}

}  // namespace

}  // namespace weapon_spawn_test
