/*
 * Plays the car's casts and ties the spark's bolt to the projectile in flight. The basic attack
 * reaches Shooting, which aims first, and skill 3 comes through SpawnBullet4; both end in
 * SpawnBullet1, which arms a pooled projectile and starts the routine that later hides the bolt.
 * Skill 1 fires through SpawnFrom, and skill 2 shows the aura and lengthens the range for the same
 * time.
 */
#include "car/weapons/cars/player_shooter_lighning_car.hpp"

#include <string>

#include "car/profile_player.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/lightning_bolt.hpp"
#include "match/game_manager.hpp"
#include "match/object_pooler.hpp"

void PlayerShooter_Lighning_car::PlayAttackSkill(std::int16_t index, bool isClick, bool canSpanwBullet) {
  switch (index) {
    case 0: PlayerShooterCar::PlayAttackSkill(index, isClick, canSpanwBullet); return;
    case 1:
    case 3:
      // A refused cast returns here, before a projectile is spawned and before canRotate is set
      // again.
      if (!AimedCastGoes(index, isClick, canSpanwBullet, Turret(), RangeOf(index) * kDistanceUnit)) return;
      if (index == 1)
        SpawnBullet2(1);
      else
        SpawnBullet4(3);
      canRotate = true;
      return;
    case 2:
      // The aura plays whatever the cast's flags say.
      Rpc_PlaySound(3);
      if (SpawnBullet(lightningAttack.get(), animPlayer.get(), "", "", {}, eng::Quaternion::identity(), 0, 0, 0, None))
        StartCoroutine(IEWaitToHideLightningAttack());
      return;
    default: return;
  }
}

float PlayerShooter_Lighning_car::AddRangeOf(int index) const {
  // An index outside the list, or no list at all, adds no range instead of reading out of bounds.
  if (!listAddRanges || index < 0 || index >= static_cast<int>(listAddRanges->size())) return 0;
  return (*listAddRanges)[static_cast<std::size_t>(index)];
}

void PlayerShooter_Lighning_car::Shooting(int index) {
  // Cleared first so that the target of an earlier shot is not carried into this one.
  targerObj = {};
  HdleShooting(isAttack1, Turret(), false, targerObj, 0);
  SpawnBullet1(positionSpawnSkill0.get(), "skill_01", index, SpawnPointOf(0), AddRangeOf(0));
}

void PlayerShooter_Lighning_car::SpawnBullet1(eng::GameObject* source, const char* nameAnim, int index,
                                              eng::Transform* spawn, float addRange) {
  ObjectPooler* pool = ObjectPooler::sharedInstance.get();
  const ProfilePlayer* p = profile.get();
  if (!pool || !p || !p->isCarInfoplayer || !spawn) return;
  // Played before the tag and the pool are checked, so the car animates even when no projectile
  // comes out.
  if (eng::Animator* anim = animPlayer.get()) anim->Play(nameAnim);
  const std::string tag = BulletNameOf(index);
  if (tag.empty()) return;
  // An empty pool fires nothing; the cast goes on.
  eng::GameObject* shot = pool->GetBullet(PoolKey(), tag);
  if (!shot) return;
  // The projectile is placed and armed while still inactive, so it never becomes active with the
  // position or damage of its previous use.
  shot->transform().SetPositionAndRotation(spawn->position(), spawn->rotation());
  CarCombatLink::Shot fill = ShotOfCar(PercentDameOf(index));
  fill.typeTurret = Rote;
  fill.addRange = addRange;
  CarCombatLink::Get().ArmProjectile(*shot, fill);
  shot->SetActive(true);
  if (eng::GameObject* spark = sparkElectricity.get()) {
    if (auto* bolt = spark->GetComponent<eng::LightningBolt>()) bolt->SetEnds(source, shot);
    spark->SetActive(true);
  }
  StartCoroutine(UpdateBullet1(shot));
}

// A pooled projectile can end by being deactivated without being destroyed, so each frame checks
// both the reference and the active state.
eng::Routine PlayerShooter_Lighning_car::UpdateBullet1(eng::Ref<eng::GameObject> projectile) {
  while (eng::GameObject* shot = projectile.get()) {
    if (!shot->activeInHierarchy()) break;
    co_await eng::NextFrame();
  }
  co_await eng::WaitSeconds(kSparkLinger);
  if (eng::GameObject* spark = sparkElectricity.get()) spark->SetActive(false);
}

void PlayerShooter_Lighning_car::SpawnBullet2(int index) {
  Rpc_PlaySound(index + 1);
  offset1 = 0;
  SpawnFrom(index, SpawnPointOf(1), "skill_01", offset1);
}

void PlayerShooter_Lighning_car::SpawnBullet4(int index) {
  Rpc_PlaySound(index + 1);
  SpawnBullet1(positionSpawnSkill3.get(), "skill_02", index, SpawnPointOf(3), 0);
}

eng::Routine PlayerShooter_Lighning_car::IEWaitToHideLightningAttack() {
  float t = 0;
  // Without stats t stays 0: no range is added and the aura is not held.
  if (const auto stats = StatsOf(lightningAttack)) {
    t = stats->active_timeSkill;
    BuffRange(kAuraRange, t, 0);
  }
  co_await eng::WaitSeconds(t);
  if (eng::GameObject* aura = lightningAttack.get()) aura->SetActive(false);
}
