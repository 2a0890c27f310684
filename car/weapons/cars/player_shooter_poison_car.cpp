#include "car/weapons/cars/player_shooter_poison_car.hpp"

#include "car/driving/car_constants.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "platform/room/network_view.hpp"

void PlayerShooter_Poison_car::Awake() {
  PlayerShooterCar::Awake();
  View()->RegisterRpc("Rpc_OnReg", &PlayerShooter_Poison_car::OnRegReceived, this);
}

void PlayerShooter_Poison_car::OnRegReceived(const plat::room::MessageInfo& info) {
  if (!info.sender || info.sender->actorNumber != View()->controllerActor()) {
    eng::Log::Warning("weapons: \"Rpc_OnReg\" on " + gameObject().name() + " not from its owner; ignored");
    return;
  }
  Rpc_OnReg();
}

void PlayerShooter_Poison_car::SetDataSkill() {
  joySkill1 = joySkill01();
  joySkill2 = joySkill02();
  joySkill3 = joySkill03();
  StartCoroutine(WaitToSetRegion());
}

eng::Routine PlayerShooter_Poison_car::WaitToSetRegion() {
  co_await eng::WaitUntil([this] { return isAllReadyRange; });
  rangeRegion1 = rangeSkill1 * kDistanceUnit;
  for (Joystick_GunRotate_direction* stick : {joySkill2.get(), joySkill3.get()})
    if (stick) stick->SetDirection();
}

void PlayerShooter_Poison_car::FindTarget(int skill) {
  if (skill < 1 || skill > 3) return;
  const Joystick_GunRotate_direction* stick = JoystickOf(skill);
  const bool cancelled = !stick || stick->numberPointer == 4;
  canRotate = cancelled;
  if (skill == 1) {
    if (cancelled)
      Rpc_OffReg();
    else
      View()->RPC("Rpc_OnReg", plat::room::RpcTarget::All);
    return;
  }
  if (cancelled)
    Rpc_On_Off(static_cast<std::int16_t>(skill), false);
  else
    SendOnOff(static_cast<std::int16_t>(skill));
}

void PlayerShooter_Poison_car::Rpc_On_Off(std::int16_t type, bool setBool) {
  if (!Loaded()) return;
  if (type == 0) {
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

void PlayerShooter_Poison_car::Rpc_OnReg() {
  if (!Loaded()) return;
  targerObj = {};
  skillIndex = 1;
  HdleShooting(false, nullptr, false, targerObj, rangeSkill1 * kDistanceUnit);
  if (!isMine) return;
  InsLineReg(1);
  if (eng::GameObject* target = targerObj.get()) PlaceMarker(GroundOf(*target));
  ShowRing(scaleRegionSkill1, SkillControl::originalPositionSphere.y, true);
}

void PlayerShooter_Poison_car::Rpc_OffReg() {
  if (eng::GameObject* marker = lineReg.get()) {
    marker->SetActive(false);
    if (marker->transform().childCount() > 0) marker->transform().GetChild(0)->SetLocalPosition({0, 0.05f, 0});
  }
  ShowRing({}, 0, false);
}

void PlayerShooter_Poison_car::SetClick(bool isClick) {
  if (isClick) return;
  canRotate = true;
  if (skillIndex != 1) ShowRing({}, 0, false);
}

void PlayerShooter_Poison_car::FixedUpdate() {
  if (!isMine || !canRotate) return;
  RotateTurret_Re(1, joySkill1.get());
  if (skillIndex == 3) RotateTurret(Turret(), joySkill3.get());
  if (skillIndex == 2) RotateTurret(Turret(), joySkill2.get());
}

void PlayerShooter_Poison_car::AttackSk(int index, bool isClick) {
  if (!IsSkill(index)) return;
  AttackSkill(static_cast<std::int16_t>(index), isClick);
  if (index == 1) Rpc_OffReg();
  if (index == 2) Rpc_On_Off(2, false);
  if (index == 3) Rpc_On_Off(3, false);
}

void PlayerShooter_Poison_car::PlayAttackSkill(std::int16_t index, bool isClick, bool canSpanwBullet) {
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
        SpawnCloud(GroundOf(*target));
      } else if (canSpanwBullet) {
        // On a copy the point is the one of the owner's last aim record.
        SpawnCloud(blSpawnPos2);
      }
      canRotate = true;
      return;
    case 2:
    case 3:
      if (isClick) {
        if (!AimTap(index, Turret(), RangeOf(index) * kDistanceUnit)) return;
        SpawnStraight(index);
      } else if (canSpanwBullet) {
        SpawnStraight(index);
      }
      canRotate = true;
      return;
    default: return;
  }
}

void PlayerShooter_Poison_car::SpawnCloud(eng::Vector3 at) {
  Rpc_PlaySound(2);
  SpawnBullet(nullptr, animPlayer.get(), "skill_01", BulletNameOf(1), at, eng::Quaternion::identity(), PercentDameOf(1),
              0, 0, None);
}

void PlayerShooter_Poison_car::Shooting(int index) {
  targerObj = {};
  HdleShooting(isAttack1, Turret(), false, targerObj, 0);
  eng::Transform* spawn = SpawnPointOf(0);
  offset0 = HorizontalOffset(spawn);
  SpawnFrom(index, spawn, "skill_02", offset0);
}

void PlayerShooter_Poison_car::SpawnStraight(int index) {
  Rpc_PlaySound(index + 1);
  if (eng::Animator* anim = animPlayer.get()) anim->Play("skill_01");
  eng::Transform* spawn = SpawnPointOf(index);
  const float offset = HorizontalOffset(spawn);
  (index == 2 ? offset2 : offset3) = offset;
  SpawnFrom(index, spawn, "skill_01", offset);
}
