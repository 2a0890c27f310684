/*
 * Plays the two buff skills: an effect object is shown wherever the cast plays, while the buff
 * itself is applied only on the owner. PlayAttackSkill keeps skills 1 and 2 and passes other
 * indexes to the base class. Both skills share one coroutine, which reads the effect's stats,
 * applies the buff and hides the effect. Skill 2's collider is sized once the ranges are ready.
 */
#include "car/weapons/cars/player_shooter_health_car.hpp"

#include <limits>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"

namespace {
constexpr float kMuzzle = 0.5f;
}

int PlayerShooter_Health_car::HealOf(float share, int maxHealth) {
  // A fraction of the maximum, truncated toward zero; a share that is not a
  // positive number heals nothing (the buff applies no heal of 0 or less).
  const double heal = static_cast<double>(share) * maxHealth;
  // The negated test also catches NaN, which a plain heal <= 0 would let through to the cast.
  if (!(heal > 0)) return 0;
  // Converting a double beyond int's range is undefined, so the heal is clamped first. A share of
  // 0.25 of 1001 health is 250.25 and becomes 250.
  return heal >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(heal);
}

void PlayerShooter_Health_car::Start() {
  PlayerShooterCar::Start();
  StartCoroutine(WaitGetRange());
}

eng::Routine PlayerShooter_Health_car::WaitGetRange() {
  // The radius is multiplied by rangeSkill0 below, so a range read too early would stay in the
  // collider.
  co_await eng::WaitUntil([this] { return isAllReadyRange; });
  // Skill 2 works around the car at the basic attack's range (once per start).
  if (eng::GameObject* area = flashGun3.get())
    if (auto* sphere = area->GetComponent<eng::SphereCollider>()) sphere->SetRadius(sphere->radius() * rangeSkill0);
  scaleRegionSkill2 = scaleRegionSkill0;
}

void PlayerShooter_Health_car::PlayAttackSkill(std::int16_t index, bool isClick, bool canSpanwBullet) {
  switch (index) {
    case 1:
      Rpc_PlaySound(2);
      StartCoroutine(IEShowRegionShooter1_2(flashGun2, 1));
      return;
    case 2:
      Rpc_PlaySound(3);
      StartCoroutine(IEShowRegionShooter1_2(flashGun3, 2));
      return;
    default: PlayerShooterCar::PlayAttackSkill(index, isClick, canSpanwBullet); return;
  }
}

void PlayerShooter_Health_car::AfterShot(int, std::int32_t) { StartCoroutine(ShowFor(muzzleGun, kMuzzle)); }

eng::Routine PlayerShooter_Health_car::IEShowRegionShooter1_2(eng::Ref<eng::GameObject> flashGun, std::int16_t index) {
  SpawnBullet(flashGun.get(), animPlayer.get(), "skill_01", "", {}, eng::Quaternion::identity(), 0, 0, 0, None);
  co_await eng::WaitSeconds(0.05);
  float shown = 0;
  // Without stats no buff is applied and shown stays 0, so the effect gets no further hold.
  if (const auto stats = StatsOf(flashGun)) {
    const float t = stats->active_timeSkill;
    shown = t;
    if (index == 2) {
      if (isMine) {
        const int maxHealth =
            CarCombatLink::Get().AttributesOf(gameObject()).value_or(CarCombatLink::Attributes{}).maxHealth;
        const int heal = HealOf(stats->health_increase, maxHealth);
        BuffPower(stats->speed_increase, heal, t, stats->active_dameSkill, true);
      }
      // The heal's effect ends 0.05 + 0.5 = 0.55 s after the cast, although the speed buff is
      // given the full t.
      shown = kHealShown;
    } else if (isMine) {
      BuffDef(stats->def_increase, t);
    }
  }
  co_await eng::WaitSeconds(shown);
  if (eng::GameObject* effect = flashGun.get()) effect->SetActive(false);
}
