/*
 * Skills other than 2 go to the base car, and AfterShot adds muzzle flashes to their shots; skill
 * 2 is handled here from aim to recoil. On the owner's client a recoil shot sets two locks that
 * end apart: isStop is cleared by the flash routine after 0.2 s, while the speed stays 0 until
 * IEHoldSpeed ends after 0.5 s.
 */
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

void PlayerShooter_Rocket_car::PlayAttackSkill(std::int16_t index, bool isClick, bool canSpanwBullet) {
  if (index != 2) {
    PlayerShooterCar::PlayAttackSkill(index, isClick, canSpanwBullet);
    return;
  }
  if (isClick) {
    if (!AimTap(2, AimTurret(), rangeSkill2 * kDistanceUnit)) {
      // The press's recoil lock must not outlive a tap that fires nothing.
      if (PlayerController* drive = control.get()) drive->isStop = false;
      return;
    }
  } else if (!canSpanwBullet) {
    canRotate = true;
    return;
  }
  SpawnBullet3(2);
  canRotate = true;
}

// The area test comes first, so an area shot gets the launcher flashes even at index 3. Inside
// this method the parameter control hides the member of the same name.
void PlayerShooter_Rocket_car::AfterShot(int index, std::int32_t control) {
  if (control == PlayerCarKind::Area)
    StartCoroutine(IEFlashGunOnOffAttack2());
  else if (index == 3)
    StartCoroutine(ShowFor(flashGun3, kFlash));
}

void PlayerShooter_Rocket_car::StopSpawnBullet3() {
  if (!isMine) return;
  if (PlayerController* drive = control.get()) drive->isStop = true;
  StartCoroutine(IEHoldSpeed(kRecoilLock));
}

// StopSpawnBullet3 starts this on the owner alone. The speed is 0 for 0.1 + 0.4 = 0.5 s, then
// returns to maxSpeed with the stick's timers zeroed. The controller is looked up again after the
// wait, since it may be gone by then.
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
  if (eng::Rigidbody* body = rid.get(); body && AimTurret())
    body->SetVelocity(AimTurret()->forward() * -SkillControl::forcePush);
  StartCoroutine(IEFlashGunOnOffAttack3());
}

eng::Routine PlayerShooter_Rocket_car::IEFlashGunOnOffAttack2() {
  for (int step = 0; step < 4; ++step) {
    if (eng::Animator* anim = animPlayer.get()) anim->Play("skill_2");
    // The name refers to the flash numbers, not to the step: steps 0 and 2 light 1, 3 and 5, steps
    // 1 and 3 light 2, 4 and 6. The whole run takes 4 * 0.2 + 3 * 0.1 = 1.1 s.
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
