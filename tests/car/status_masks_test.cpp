// A stun or a silence brought by a hit on the own car masks the skill panel's
// slots and keeps the weapons from casting until the effect ends.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "car/profile_player.hpp"
#include "combat/bullet.hpp"
#include "combat/car_combat_view.hpp"
#include "combat/player_attacked_manager.hpp"
#include "match/health_player.hpp"
#include "skill_panel_fixture.hpp"

namespace status_masks_test {

namespace {

// A car with 1000 health bound to the skill panel. The tests hit it through HealthPlayer, then
// compare both the panel's masks and the car's own cast check, since either could go wrong without
// the other.
struct StatusMasks : cbtest::SkillPanelWorld {
  using M = std::vector<std::pair<float, bool>>;
  const M normal{{1, true}, {1, true}, {1, true}, {1, true}};
  PlayerAttackedManager* health = nullptr;

  StatusMasks() {
    RegisterCarCombatView();
    AddShooterCar();
    auto* profile = shooter->gameObject().AddComponent<ProfilePlayer>();
    profile->timeout = 0;
    // This single level supplies the 1000 health the first test expects. It is filled in before
    // the health components are added, and binding comes last, once the whole car exists.
    profile->listLevels = {ProfilePlayer::LevelItem{}};
    profile->listLevels[0].HP = 1000;
    shooter->gameObject().AddComponent<HealthPlayer>();
    health = shooter->gameObject().AddComponent<PlayerAttackedManager>();
    BindAndSettle();
  }
  // One pair per slot, the basic attack first: its alpha, then whether it takes touches. A masked
  // slot reads {0.4, false}.
  M Masks() const {
    M out;
    for (int i = 0; i < 4; ++i) out.emplace_back(GroupOf(i)->alpha, GroupOf(i)->blocksRaycasts);
    return out;
  }
  std::vector<bool> Castable() {
    std::vector<bool> out;
    for (std::int16_t i = 0; i < 4; ++i) out.push_back(shooter->CanSpawnBullet(i));
    return out;
  }
  // Strikes the car with a new projectile of 10 damage. The times take effect only for a tag the
  // effect table knows, and the last argument to TakeDamage, true here, marks a first contact.
  void HitBy(const char* tag, float stunTime, float silentTime) {
    eng::GameObject* shot = w.CreateObject("Shot");
    shot->SetTag(tag);
    auto* bullet = shot->AddComponent<Bullet>();
    bullet->damageSkill = 10;
    bullet->stun_timeSkill = stunTime;
    bullet->silent_timeSkill = silentTime;
    shooter->GetComponent<HealthPlayer>()->TakeDamage(bullet, {}, false, false, false, true);
  }
};

TEST_F(StatusMasks, AStunMasksEverySlotAndBlocksEveryCastUntilItEnds) {
  ASSERT_EQ(health->currentHealth, 1000);
  HitBy("Bullet_Fire_car4", 1, 0);
  EXPECT_EQ(health->currentHealth, 990);
  EXPECT_TRUE(health->isStun);
  EXPECT_EQ(Masks(), (M{{0.4f, false}, {0.4f, false}, {0.4f, false}, {0.4f, false}}));
  EXPECT_EQ(Castable(), (std::vector<bool>{false, false, false, false}));
  // 0.1 s beyond the 1 s stun, so that it has run out.
  Run(1.1f);
  EXPECT_FALSE(health->isStun);
  EXPECT_EQ(Masks(), normal);
  EXPECT_EQ(Castable(), (std::vector<bool>{true, true, true, true}));
}

TEST_F(StatusMasks, ASilenceLeavesTheBasicAttackFree) {
  HitBy("Bullet_Poison_car4", 0, 1);
  EXPECT_TRUE(health->isSlient);
  EXPECT_EQ(Masks(), (M{{1, true}, {0.4f, false}, {0.4f, false}, {0.4f, false}}));
  EXPECT_EQ(Castable(), (std::vector<bool>{true, false, false, false}));
  Run(1.1f);
  EXPECT_EQ(Masks(), normal);
  EXPECT_EQ(Castable(), (std::vector<bool>{true, true, true, true}));
}

TEST_F(StatusMasks, AProjectileOutsideTheTableOrOnALaterContactBringsNoEffect) {
  // Both times are set, so it is the tag that keeps the effects away.
  HitBy("Bullet_Unknown", 1, 1);
  eng::GameObject* shot = w.CreateObject("Later");
  shot->SetTag("Bullet_Fire_car4");
  auto* bullet = shot->AddComponent<Bullet>();
  // Same tag and stun time as the hit that stuns in the first test; here the last argument, false,
  // holds the stun back.
  bullet->stun_timeSkill = 1;
  shooter->GetComponent<HealthPlayer>()->TakeDamage(bullet, {}, false, false, false, false);
  EXPECT_FALSE(health->isStun || health->isSlient);
  EXPECT_EQ(Masks(), normal);
}

}  // namespace

}  // namespace status_masks_test
