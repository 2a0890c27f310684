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

void PlayerShooter_Rocket_car::Awake() {
  PlayerShooterCar::Awake();
  View()->RegisterRpc("Rpc_OnReg", &PlayerShooter_Rocket_car::OnRegReceived, this);
}

void PlayerShooter_Rocket_car::OnRegReceived(const plat::room::MessageInfo& info) {
  if (!info.sender || info.sender->actorNumber != View()->controllerActor()) {
    eng::Log::Warning("weapons: \"Rpc_OnReg\" on " + gameObject().name() + " not from its owner; ignored");
    return;
  }
  Rpc_OnReg();
}

void PlayerShooter_Rocket_car::SetDataSkill() {
  joySkill1 = joySkill01();
  joySkill2 = joySkill02();
  joySkill3 = joySkill03();
  StartCoroutine(WaitToSetRegion());
}

eng::Routine PlayerShooter_Rocket_car::WaitToSetRegion() {
  co_await eng::WaitUntil([this] { return isAllReadyRange; });
  rangeRegion1 = rangeSkill1 * kDistanceUnit;
  for (Joystick_GunRotate_direction* stick : {joySkill2.get(), joySkill3.get()})
    if (stick) stick->SetDirection();
}

void PlayerShooter_Rocket_car::FindTarget(int skill) {
  if (skill < 1 || skill > 3) return;
  const Joystick_GunRotate_direction* stick = JoystickOf(skill);
  const bool cancelled = !stick || stick->numberPointer == 4;
  canRotate = cancelled;
  if (skill == 1) {
    if (cancelled)
      Rpc_OffRe();
    else
      View()->RPC("Rpc_OnReg", plat::room::RpcTarget::All);
    return;
  }
  if (cancelled)
    Rpc_On_Off(static_cast<std::int16_t>(skill), false);
  else
    SendOnOff(static_cast<std::int16_t>(skill));
}

void PlayerShooter_Rocket_car::Rpc_On_Off(std::int16_t type, bool setBool) {
  if (!Loaded()) return;
  if (type == 0) {
    skillIndex = 0;
    ShowRing(scaleRegionSkill0, SpawnHeight(positionSpawnSkill0), setBool);
    return;
  }
  if (type != 2 && type != 3) return;
  skillIndex = type;
  if (!setBool) {
    HideLineDir();
    ShowRing({}, 0, false);
    return;
  }
  targerObj = {};
  HdleShooting(true, Turret(), false, targerObj, RangeOf(type) * kDistanceUnit);
  if (!isMine) return;
  ShowRing(ScaleRegionOf(type), SpawnHeight(type == 2 ? positionSpawnSkill2 : positionSpawnSkill3), true);
  InsLineDirection(SpawnHeight(positionSpawnSkill2), RangeOf(type),
                   Turret() ? Turret()->rotation() : eng::Quaternion::identity());
}

void PlayerShooter_Rocket_car::Rpc_OnReg() {
  if (!Loaded()) return;
  targerObj = {};
  skillIndex = 1;
  HdleShooting(false, nullptr, false, targerObj, rangeSkill1 * kDistanceUnit);
  if (!isMine) return;
  InsLineReg(1);
  if (eng::GameObject* target = targerObj.get()) PlaceMarker(GroundOf(*target));
  ShowRing(scaleRegionSkill1, SkillControl::originalPositionSphere.y, true);
}

void PlayerShooter_Rocket_car::Rpc_OffRe() {
  skillIndex = 0;
  if (eng::GameObject* marker = lineReg.get()) {
    marker->SetActive(false);
    if (marker->transform().childCount() > 0) marker->transform().GetChild(0)->SetLocalPosition({0, 0.05f, 0});
  }
  ShowRing({}, 0, false);
}

void PlayerShooter_Rocket_car::SetClick(bool isClick) {
  if (isClick) return;
  canRotate = true;
  if (skillIndex != 1) ShowRing({}, 0, false);
}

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
