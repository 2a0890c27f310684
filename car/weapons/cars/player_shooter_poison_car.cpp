/*
 * Plays a basic shot, a ground cloud and two straight shots, together with their previews.
 * AttackSk sends the cast first and then closes that skill's preview, and PlayAttackSkill carries
 * it out. Skill 1 works with a point on the ground, while the other casts follow the turret's
 * direction.
 */
#include "car/weapons/cars/player_shooter_poison_car.hpp"

#include "car/driving/car_constants.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "platform/room/network_view.hpp"

void PlayerShooter_Poison_car::SetDataSkill() { SetAreaDataSkill(); }

void PlayerShooter_Poison_car::FindTarget(int skill) { FindAreaTarget(skill); }

void PlayerShooter_Poison_car::Rpc_On_Off(std::int16_t type, bool setBool) {
  if (!Loaded()) return;
  // The basic attack has only a range ring; other types go to the straight shot's preview, which
  // also needs the turret.
  if (type == 0) {
    ShowRing(scaleRegionSkill0, SpawnHeight(positionSpawnSkill0), setBool);
    return;
  }
  StraightPreview(type, setBool, Turret());
}

void PlayerShooter_Poison_car::Rpc_OffReg() { HideAreaMarker(); }

void PlayerShooter_Poison_car::SetClick(bool isClick) { AreaSetClick(isClick); }

void PlayerShooter_Poison_car::FixedUpdate() {
  if (!isMine || !canRotate) return;
  // Skill 1's stick is read whatever skill is aimed, while sticks 2 and 3 turn the turret only
  // when skillIndex names them.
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
        // A target kept from the preview is used as it is. The search passes no turret, since the
        // cloud needs a point and not a direction.
        if (!targerObj) HdleShooting(false, nullptr, false, targerObj, rangeSkill1 * kDistanceUnit);
        eng::GameObject* target = targerObj.get();
        if (!target) {
          if (Joystick_GunRotate_direction* stick = joySkill1.get()) stick->resetStatusJoystick();
          return;
        }
        // The marker and the cloud take the same ground point, so the cloud appears where the
        // marker stands.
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
        // A tap that AimTap refuses ends here, with no shot fired.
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
  // Measured again for each shot from the spawn point in use, then handed on to SpawnFrom.
  offset0 = HorizontalOffset(spawn);
  SpawnFrom(index, spawn, "skill_02", offset0);
}

void PlayerShooter_Poison_car::SpawnStraight(int index) {
  Rpc_PlaySound(index + 1);
  if (eng::Animator* anim = animPlayer.get()) anim->Play("skill_01");
  eng::Transform* spawn = SpawnPointOf(index);
  // The offset is also kept per skill: index 2 writes offset2, and 3, the other index
  // PlayAttackSkill sends here, writes offset3.
  const float offset = HorizontalOffset(spawn);
  (index == 2 ? offset2 : offset3) = offset;
  SpawnFrom(index, spawn, "skill_01", offset);
}
