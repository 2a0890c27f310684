#include "car/weapons/cars/player_shooter_rocket_car.hpp"

#include <array>

#include "car/driving/car_constants.hpp"
#include "car/driving/fixed_joystick.hpp"
#include "car/player_controller.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "platform/room/network_view.hpp"

namespace {
constexpr float kFlash = 0.2f;       // a flash's time on
constexpr float kFlashGap = 0.1f;    // between the area rocket's flashes
constexpr float kRecoilLock = 0.4f;  // added to the ring's 0.1 s: the speed hold of a recoil shot
}  // namespace

void PlayerShooter_Rocket_car::SetDataSkill() { SetAreaDataSkill(); }

void PlayerShooter_Rocket_car::FindTarget(int skill) { FindAreaTarget(skill); }

void PlayerShooter_Rocket_car::Rpc_On_Off(std::int16_t type, bool setBool) {
  if (!Loaded()) return;
  if (type == 0) {
    skillIndex = 0;
    ShowRing(scaleRegionSkill0, SpawnHeight(positionSpawnSkill0), setBool);
    return;
  }
  StraightPreview(type, setBool, Turret());
}

void PlayerShooter_Rocket_car::Rpc_OffRe() {
  skillIndex = 0;
  HideAreaMarker();
}

void PlayerShooter_Rocket_car::SetClick(bool isClick) { AreaSetClick(isClick); }

void PlayerShooter_Rocket_car::FixedUpdate() {
  if (!isMine || !canRotate) return;
  switch (skillIndex) {
    case 1: RotateTurret_Re(1, joySkill1.get()); return;
    case 3: RotateTurret(Turret(), joySkill3.get()); return;
    case 0:
    case 2: RotateTurret(Turret(), joySkill2.get()); return;
    default: return;
  }
}

void PlayerShooter_Rocket_car::AttackSk(int index, bool isClick) {
  if (!IsSkill(index)) return;
  AttackSkill(static_cast<std::int16_t>(index), isClick);
  if (index == 1) Rpc_OffRe();
  if (index == 2 || index == 3) Rpc_On_Off(static_cast<std::int16_t>(index), false);
}

void PlayerShooter_Rocket_car::PlayAttackSkill(std::int16_t index, bool isClick, bool canSpanwBullet) {
  switch (index) {
    case 0:
      Rpc_PlaySound(1);
      StartCoroutine(IEShooting(0, Turret()));
      return;
    case 1:
      if (isClick) {
        if (!targerObj) HdleShooting(false, nullptr, false, targerObj, rangeSkill1 * kDistanceUnit);
        eng::GameObject* target = targerObj.get();
        if (!target) {
          if (Joystick_GunRotate_direction* stick = joySkill1.get()) stick->resetStatusJoystick();
          return;
        }
        PlaceMarker(GroundOf(*target));
        FireArea(GroundOf(*target));
      } else if (canSpanwBullet) {
        FireArea(blSpawnPos2);  // on a copy, the point of the owner's last aim record
      }
      canRotate = true;
      return;
    case 2:
    case 3:
      if (isClick) {
        if (!AimTap(index, Turret(), RangeOf(index) * kDistanceUnit)) {
          // The press's recoil lock must not outlive a tap that fires nothing.
          if (index == 2)
            if (PlayerController* drive = control.get()) drive->isStop = false;
          return;
        }
      } else if (!canSpanwBullet) {
        canRotate = true;
        return;
      }
      if (index == 2)
        SpawnBullet3(2);
      else
        SpawnBullet4(3);
      canRotate = true;
      return;
    default: return;
  }
}

void PlayerShooter_Rocket_car::FireArea(eng::Vector3 at) {
  Rpc_PlaySound(2);
  SpawnBullet(nullptr, animPlayer.get(), "", BulletNameOf(1), at, eng::Quaternion::identity(), PercentDameOf(1), 0, 0,
              None);
  StartCoroutine(IEFlashGunOnOffAttack2());
}

void PlayerShooter_Rocket_car::Shooting(int index) {
  targerObj = {};
  HdleShooting(isAttack1, Turret(), false, targerObj, 0);
  eng::Transform* spawn = SpawnPointOf(0);
  offset0 = HorizontalOffset(spawn);
  SpawnFrom(index, spawn, "skill_1", offset0);
  canRotate = true;
}

void PlayerShooter_Rocket_car::StopSpawnBullet3() {
  if (!isMine) return;
  if (PlayerController* drive = control.get()) drive->isStop = true;
  StartCoroutine(IEHoldSpeed(kRecoilLock));
}

eng::Routine PlayerShooter_Rocket_car::IEHoldSpeed(float timer) {
  if (PlayerController* drive = control.get()) drive->speed = 0;
  co_await eng::WaitSeconds(0.1 + timer);
  if (PlayerController* drive = control.get()) {
    drive->speed = drive->maxSpeed;
    if (FixedJoystick* stick = drive->joystick.get()) {
      stick->timeStart = 0;
      stick->timeStop = 0;
    }
  }
}

void PlayerShooter_Rocket_car::SpawnBullet3(int index) {
  Rpc_PlaySound(index + 1);
  StopSpawnBullet3();
  eng::Transform* spawn = SpawnPointOf(index);
  offset2 = HorizontalOffset(spawn);
  SpawnFrom(index, spawn, "", offset2);
  // The recoil points against the turret's aim, not the body's heading.
  if (eng::Rigidbody* body = rid.get(); body && Turret())
    body->SetVelocity(Turret()->forward() * -SkillControl::forcePush);
  StartCoroutine(IEFlashGunOnOffAttack3());
}

void PlayerShooter_Rocket_car::SpawnBullet4(int index) {
  Rpc_PlaySound(index + 1);
  eng::Transform* spawn = SpawnPointOf(index);
  offset3 = HorizontalOffset(spawn);
  SpawnFrom(index, spawn, "skill_1", offset3);
  StartCoroutine(ShowFor(flashGun3, kFlash));
}

eng::Routine PlayerShooter_Rocket_car::IEFlashGunOnOffAttack2() {
  for (int step = 0; step < 4; ++step) {
    if (eng::Animator* anim = animPlayer.get()) anim->Play("skill_2");
    const bool odd = step % 2 == 0;
    const std::array<eng::Ref<eng::GameObject>, 3> group =
        odd ? std::array{flashGun2_1, flashGun2_3, flashGun2_5} : std::array{flashGun2_2, flashGun2_4, flashGun2_6};
    for (const auto& f : group)
      if (eng::GameObject* o = f.get()) o->SetActive(true);
    co_await eng::WaitSeconds(kFlash);
    for (const auto& f : group)
      if (eng::GameObject* o = f.get()) o->SetActive(false);
    if (step < 3) co_await eng::WaitSeconds(kFlashGap);
  }
}

eng::Routine PlayerShooter_Rocket_car::IEFlashGunOnOffAttack3() {
  if (eng::GameObject* f = flashGun3.get()) f->SetActive(true);
  co_await eng::WaitSeconds(kFlash);
  if (isMine)
    if (PlayerController* drive = control.get()) drive->isStop = false;
  if (eng::GameObject* f = flashGun3.get()) f->SetActive(false);
}
