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
  if (!(heal > 0)) return 0;
  return heal >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(heal);
}

void PlayerShooter_Health_car::Start() {
  PlayerShooterCar::Start();
  StartCoroutine(WaitGetRange());
}

eng::Routine PlayerShooter_Health_car::WaitGetRange() {
  co_await eng::WaitUntil([this] { return isAllReadyRange; });
  // Skill 2 works around the car at the basic attack's range (once per start).
  if (eng::GameObject* area = flashGun3.get())
    if (auto* sphere = area->GetComponent<eng::SphereCollider>()) sphere->SetRadius(sphere->radius() * rangeSkill0);
  scaleRegionSkill2 = scaleRegionSkill0;
}

void PlayerShooter_Health_car::FindTarget(int skill) {
  if (skill == 3) {
    const Joystick_GunRotate_direction* stick = joySkill3.get();
    if (!stick || stick->numberPointer == 4) {
      canRotate = true;
      Rpc_On_Off(3, false);
      return;
    }
    canRotate = false;
    SendOnOff(3);
  } else if (skill == 2) {
    const Joystick_GunRotate_direction* stick = joySkill2.get();
    Rpc_On_Off(2, stick && stick->numberPointer != 4);
  }
}

void PlayerShooter_Health_car::Rpc_On_Off(std::int16_t attack, bool setBool) {
  if (!Loaded()) return;
  switch (attack) {
    case 3:
      skillIndex = 3;
      if (!setBool) {
        HideLineDir();
        ShowRing({}, 0, false);
        return;
      }
      targerObj = {};
      HdleShooting(true, Turret(), false, targerObj, rangeSkill3 * kDistanceUnit);
      if (!isMine) return;
      ShowRing(scaleRegionSkill3, SpawnHeight(positionSpawnSkill3), true);
      InsLineDirection(SpawnHeight(positionSpawnSkill0), rangeSkill3,
                       Turret() ? Turret()->rotation() : eng::Quaternion::identity());
      return;
    case 2:
      skillIndex = 2;
      ShowRing(scaleRegionSkill2, 0.05f, setBool);
      return;
    case 0: ShowRing(scaleRegionSkill0, SpawnHeight(positionSpawnSkill0), setBool); return;
    default: return;
  }
}

void PlayerShooter_Health_car::FixedUpdate() {
  if (isMine && canRotate) RotateTurret(Turret(), joySkill3.get());
}

void PlayerShooter_Health_car::SetClick(bool isClick) {
  if (isClick) return;
  canRotate = true;
  if (skillIndex != 2) ShowRing({}, 0, false);
}

void PlayerShooter_Health_car::SetDataSkill() {
  joySkill2 = joySkill02();
  joySkill3 = joySkill03();
  StartCoroutine(WaitToSetRegion());
}

eng::Routine PlayerShooter_Health_car::WaitToSetRegion() {
  co_await eng::WaitUntil([this] { return isAllReadyRange; });
  for (Joystick_GunRotate_direction* stick : {joySkill02(), joySkill03()})
    if (stick) stick->SetDirection();
}

void PlayerShooter_Health_car::AttackSk(int index, bool isClick) {
  if (!IsSkill(index)) return;
  AttackSkill(static_cast<std::int16_t>(index), isClick);
  if (index == 3) Rpc_On_Off(3, false);
  if (index == 2) Rpc_On_Off(2, false);
}

void PlayerShooter_Health_car::PlayAttackSkill(std::int16_t index, bool isClick, bool canSpanwBullet) {
  switch (index) {
    case 0:
      Rpc_PlaySound(1);
      StartCoroutine(IEShooting(0, Turret()));
      return;
    case 1:
      Rpc_PlaySound(2);
      StartCoroutine(IEShowRegionShooter1_2(flashGun2, 1));
      return;
    case 2:
      Rpc_PlaySound(3);
      StartCoroutine(IEShowRegionShooter1_2(flashGun3, 2));
      return;
    case 3:
      if (isClick) {
        if (!AimTap(3, Turret(), rangeSkill3 * kDistanceUnit)) return;
        SpawnBullet3(3);
      } else if (canSpanwBullet) {
        SpawnBullet3(3);
      }
      canRotate = true;
      return;
    default: return;
  }
}

eng::Routine PlayerShooter_Health_car::IEShowRegionShooter1_2(eng::Ref<eng::GameObject> flashGun, std::int16_t index) {
  SpawnBullet(flashGun.get(), animPlayer.get(), "skill_01", "", {}, eng::Quaternion::identity(), 0, 0, 0, None);
  co_await eng::WaitSeconds(0.05);
  float shown = 0;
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
      shown = kHealShown;
    } else if (isMine) {
      BuffDef(stats->def_increase, t);
    }
  }
  co_await eng::WaitSeconds(shown);
  if (eng::GameObject* effect = flashGun.get()) effect->SetActive(false);
}

void PlayerShooter_Health_car::Shooting(int index) {
  targerObj = {};
  HdleShooting(isAttack1, Turret(), false, targerObj, 0);
  eng::Transform* spawn = SpawnPointOf(0);
  offset0 = HorizontalOffset(spawn);
  SpawnFrom(index, spawn, "skill_01", offset0);
  StartCoroutine(ShowFor(muzzleGun, kMuzzle));
  canRotate = true;
}

void PlayerShooter_Health_car::SpawnBullet3(int index) {
  Rpc_PlaySound(index + 1);
  eng::Transform* spawn = SpawnPointOf(3);
  offset3 = HorizontalOffset(spawn);
  SpawnFrom(index, spawn, "skill_01", offset3);
  StartCoroutine(ShowFor(muzzleGun, kMuzzle));
}
