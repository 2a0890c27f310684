#include "car/weapons/cars/player_shooter_ice_car.hpp"

#include "car/driving/car_constants.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "platform/room/network_view.hpp"

namespace {
constexpr float kIceFlash = 0.2f;
constexpr float kIceFlashGap = 0.1f;

}  // namespace

void PlayerShooter_Ice_car::SetDataSkill() { SetAreaDataSkill(); }

void PlayerShooter_Ice_car::FindTarget(int skill) { FindAreaTarget(skill); }

void PlayerShooter_Ice_car::Rpc_On_Off(std::int16_t type, bool setBool) {
  if (!Loaded()) return;
  if (type == 0) {
    skillIndex = 0;
    ShowRing(scaleRegionSkill0, SpawnHeight(positionSpawnSkill0), setBool);
    return;
  }
  StraightPreview(type, setBool, Turret());
}

void PlayerShooter_Ice_car::Rpc_OffRe() {
  skillIndex = 0;
  HideAreaMarker();
}

void PlayerShooter_Ice_car::SetClick(bool isClick) { AreaSetClick(isClick); }

void PlayerShooter_Ice_car::FixedUpdate() {
  if (!isMine || !canRotate) return;
  switch (skillIndex) {
    case 0:
    case 1: RotateTurret(Turret(), joySkill1.get()); return;
    case 2: RotateTurret(Turret(), joySkill2.get()); return;
    case 3: RotateTurret_Re(3, joySkill3.get()); return;
    default: return;
  }
}

void PlayerShooter_Ice_car::AttackSk(int index, bool isClick) {
  if (!IsSkill(index)) return;
  AttackSkill(static_cast<std::int16_t>(index), isClick);
  if (index == 1) Rpc_On_Off(1, false);
  if (index == 2) Rpc_On_Off(2, false);
  if (index == 3) Rpc_OffRe();
}

void PlayerShooter_Ice_car::PlayAttackSkill(std::int16_t index, bool isClick, bool canSpanwBullet) {
  switch (index) {
    case 0:
      Rpc_PlaySound(1);
      StartCoroutine(IEShooting(0, Turret()));
      return;
    case 1:
    case 2:
      if (isClick) {
        if (!AimTap(index, Turret(), RangeOf(index) * kDistanceUnit)) return;
        SpawnStraight(index);
      } else if (canSpanwBullet) {
        SpawnStraight(index);
      }
      canRotate = true;
      return;
    case 3:
      if (isClick) {
        if (!targerObj) HdleShooting(false, nullptr, false, targerObj, rangeSkill3 * kDistanceUnit);
        eng::GameObject* target = targerObj.get();
        if (!target) {
          if (Joystick_GunRotate_direction* stick = joySkill3.get()) stick->resetStatusJoystick();
          return;
        }
        PlaceMarker(GroundOf(*target));
        SpawnArea(GroundOf(*target));
      } else if (canSpanwBullet) {
        // On a copy the point is the one of the owner's last aim record.
        SpawnArea(blSpawnPos2);
      }
      canRotate = true;
      return;
    default: return;
  }
}

void PlayerShooter_Ice_car::SpawnArea(eng::Vector3 at) {
  Rpc_PlaySound(4);
  SpawnBullet(nullptr, animPlayer.get(), "Skill_02", BulletNameOf(3), at, eng::Quaternion::identity(), PercentDameOf(3),
              0, 0, None);
  StartCoroutine(IEFlashGunOnOffAttack4());
}

void PlayerShooter_Ice_car::Shooting(int index) {
  targerObj = {};
  HdleShooting(isAttack1, Turret(), false, targerObj, 0);
  eng::Transform* spawn = SpawnPointOf(0);
  offset0 = HorizontalOffset(spawn);
  SpawnFrom(index, spawn, "Skill_01", offset0);
  StartCoroutine(IEFlashGunOnOff1_2());
  canRotate = true;
}

void PlayerShooter_Ice_car::SpawnStraight(int index) {
  Rpc_PlaySound(index + 1);
  eng::Transform* spawn = SpawnPointOf(index);
  const float offset = HorizontalOffset(spawn);
  (index == 1 ? offset1 : offset2) = offset;
  SpawnFrom(index, spawn, "Skill_03", offset);
  StartCoroutine(IEFlashGunOnOff1_2());
}

eng::Routine PlayerShooter_Ice_car::IEFlashGunOnOff1_2() { co_await ShowFor(flashGun1, kIceFlash); }

eng::Routine PlayerShooter_Ice_car::IEFlashGunOnOffAttack4() {
  co_await eng::NextFrame();
  const auto flashes = [this](bool on) {
    for (const auto* f : {&flashGun3_1, &flashGun3_2, &flashGun3_3})
      if (eng::GameObject* o = f->get()) o->SetActive(on);
  };
  // Three flashes, 0.2 s on and 0.1 s off, 0.8 s in all.
  for (int i = 0; i < 3; ++i) {
    flashes(true);
    co_await eng::WaitSeconds(kIceFlash);
    flashes(false);
    if (i < 2) co_await eng::WaitSeconds(kIceFlashGap);
  }
}
