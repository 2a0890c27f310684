/*
 * Plays the missiles, the two ground areas and the dash. FindTarget opens or cancels a preview,
 * AttackSk sends the cast and closes the preview, and PlayAttackSkill carries it out. For a dash,
 * CastDash settles the direction, SpawnBullet3 stops the owner's driving and turns the body, and
 * IEPush launches the push projectile and raises isAttack2, during which FixedUpdate moves the
 * owner's car. The basic attack waits a frame, looks for a target and fires from both launchers.
 */
#include "car/weapons/cars/player_shooter_panther_car.hpp"

#include <cmath>
#include <string>

#include "car/driving/car_constants.hpp"
#include "car/driving/fixed_joystick.hpp"
#include "car/player_controller.hpp"
#include "car/profile_player.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "match/game_manager.hpp"
#include "match/object_pooler.hpp"
#include "platform/room/network_view.hpp"

namespace {
// Must outlast the 0.1 + 0.05 = 0.15 s after which IEPush replaces this hold, or the speed would
// return before the dash begins.
constexpr float kDashHold = 0.55f;  // the speed hold of a cast, until the push replaces it
constexpr float kTurnTime = 0.02f;  // the body's turn to the aim
constexpr float kPushDelay = 0.1f;  // from the cast to the push
constexpr float kPushSettle = 0.05f;
constexpr float kDashTail = 0.2f;

}  // namespace

void PlayerShooter_Panther_car::Awake() {
  PlayerShooterCar::Awake();
  // The name must match the one FindTarget sends, or the aim never reaches this handler.
  View()->RegisterRpc("Rpc_OnReg", &PlayerShooter_Panther_car::OnRegReceived, this);
}

void PlayerShooter_Panther_car::OnRegReceived(std::int16_t index, bool isActive, const plat::room::MessageInfo& info) {
  // Only the actor controlling this view may change its aim; a message from another actor, or with
  // no sender, is logged and dropped.
  if (!info.sender || info.sender->actorNumber != View()->controllerActor()) {
    eng::Log::Warning("weapons: \"Rpc_OnReg\" on " + gameObject().name() + " not from its owner; ignored");
    return;
  }
  Rpc_OnReg(index, isActive);
}

void PlayerShooter_Panther_car::FindTarget(int skill) {
  if (skill < 1 || skill > 3) return;
  const Joystick_GunRotate_direction* stick = JoystickOf(skill);
  // A missing stick counts as cancelled, just like pointer value 4.
  const bool cancelled = !stick || stick->numberPointer == 4;
  // Starting an aim stops the turning in FixedUpdate until canRotate is set again, as
  // SetClick(false) does on release.
  canRotate = cancelled;
  const auto n = static_cast<std::int16_t>(skill);
  if (skill == 2) {
    if (cancelled)
      Rpc_On_Off(2, false);
    else
      SendOnOff(2);
    return;
  }
  // A cancel is applied locally, while a start goes to all clients and passes the sender check in
  // OnRegReceived.
  if (cancelled)
    Rpc_OnReg(n, false);
  else
    View()->RPC("Rpc_OnReg", plat::room::RpcTarget::All, n, true);
}

void PlayerShooter_Panther_car::Rpc_OnReg(std::int16_t index, bool isActive) {
  if (!Loaded()) return;
  if (!isActive) {
    HideAreaMarker();
    return;
  }
  if (index == 1 || index == 3)
    AreaPreview(index);
  else
    skillIndex = index;
}

// Reverses the turret's yaw and keeps pitch and roll, so a yaw of 30 becomes 210. Callers aim the
// turret at a target first; the dash then leads away from it.
void PlayerShooter_Panther_car::TurnAway() {
  eng::Transform* turret = Turret();
  if (!turret) return;
  const eng::Vector3 e = turret->eulerAngles();
  turret->SetRotation(eng::Quaternion::Euler({e.x, e.y + 180, e.z}));
}

void PlayerShooter_Panther_car::Rpc_On_Off(std::int16_t attack, bool setBool) {
  if (!Loaded()) return;
  // Stored even when switching off, because SetClick and FixedUpdate read it later to tell which
  // skill is aimed.
  skillIndex = attack;
  if (attack == 0) {
    ShowRing(scaleRegionSkill0, SpawnHeight(positionSpawnSkill0), setBool);
    return;
  }
  if (attack != 2) return;
  if (!setBool) {
    HideLineDir();
    ShowRing({}, 0, false);
    return;
  }
  targerObj = {};
  HdleShooting(true, Turret(), false, targerObj, rangeSkill2 * kDistanceUnit);
  if (targerObj) TurnAway();
  // Copies take part in the search and the turn, but the ring and the direction line belong to the
  // owner's screen.
  if (!isMine) return;
  ShowRing(scaleRegionSkill2, SpawnHeight(positionSpawnSkill2), true);
  InsLineDirection(SpawnHeight(positionSpawnSkill2), rangeSkill2,
                   Turret() ? Turret()->rotation() : eng::Quaternion::identity());
}

// Only the release matters here: it allows turning again and removes the dash's ring.
void PlayerShooter_Panther_car::SetClick(bool isClick) {
  if (isClick) return;
  canRotate = true;
  if (skillIndex == 2) ShowRing({}, 0, false);
}

void PlayerShooter_Panther_car::FixedUpdate() {
  if (!isMine) return;
  // Tested before canRotate, so a running dash keeps moving the car even while turning is stopped.
  if (isAttack2) DashStep();
  if (!canRotate) return;
  if (skillIndex == 1) RotateTurret_Re(1, joySkill1.get());
  if (skillIndex == 3) RotateTurret_Re(3, joySkill3.get());
  RotateTurret(Turret(), joySkill2.get());
}

void PlayerShooter_Panther_car::AttackSk(int index, bool isClick) {
  if (!IsSkill(index)) return;
  AttackSkill(static_cast<std::int16_t>(index), isClick);
  if (index == 1) Rpc_OnReg(1, false);
  if (index == 2) Rpc_On_Off(2, false);
  if (index == 3) Rpc_OnReg(3, false);
}

void PlayerShooter_Panther_car::PlayAttackSkill(std::int16_t index, bool isClick, bool canSpanwBullet) {
  switch (index) {
    case 0: StartCoroutine(IEShootingNextFrame(0)); return;
    case 1:
    case 3: CastArea(index, isClick, canSpanwBullet); return;
    case 2: CastDash(isClick, canSpanwBullet); return;
    default: return;
  }
}

// A tap reuses the target kept by the preview or searches for one, and gives up with the stick
// reset if none is found. An aimed release keeps the turret's present direction and goes only if
// canSpanwBullet is set; otherwise it just allows turning again.
void PlayerShooter_Panther_car::CastDash(bool isClick, bool canSpanwBullet) {
  if (isClick) {
    eng::Transform* turret = Turret();
    if (eng::GameObject* kept = targerObj.get(); kept && turret) {
      const eng::Vector3 at = kept->transform().position();
      // The turret's own height is used for the point, so it turns level and does not tilt toward
      // a higher or lower target.
      turret->LookAt({at.x, turret->position().y, at.z});
    } else {
      HdleShooting(true, turret, false, targerObj, rangeSkill2 * kDistanceUnit);
    }
    if (!targerObj) {
      if (Joystick_GunRotate_direction* stick = joySkill2.get()) stick->resetStatusJoystick();
      return;
    }
    TurnAway();
    if (eng::GameObject* line = lineDir.get(); line && turret) line->transform().SetRotation(turret->rotation());
  } else if (!canSpanwBullet) {
    canRotate = true;
    return;
  }
  // The driving lock and the body's turn are the owner's; the push routine runs wherever the cast
  // plays, so each client shows the projectile.
  if (isMine) SpawnBullet3();
  StartCoroutine(IEPush(2));
  canRotate = true;
}

// Stops the earlier hold first; otherwise its end would restore the speed in the middle of the new
// one.
void PlayerShooter_Panther_car::HoldSpeed(float seconds) {
  if (hideControll) StopCoroutine(hideControll);
  hideControll = {};
  hideControll = StartCoroutine(IEHoldSpeed(seconds));
}

void PlayerShooter_Panther_car::SpawnBullet3() {
  HoldSpeed(kDashHold);
  const eng::Transform* turret = Turret();
  // Only the yaw is taken, so the body stays flat; without a turret the car keeps its own heading.
  directionPush = {0, turret ? turret->eulerAngles().y : transform().eulerAngles().y, 0};
  eng::tween::Rotate(transform(), directionPush, kTurnTime);
}

eng::Routine PlayerShooter_Panther_car::IEHoldSpeed(float seconds) {
  PlayerController* drive = control.get();
  if (drive) drive->speed = 0;
  co_await eng::WaitSeconds(seconds);
  // The controller is looked up again because it may have gone during the wait. The speed returns
  // to maxSpeed, not to its value before the hold.
  if ((drive = control.get())) {
    drive->speed = drive->maxSpeed;
    if (FixedJoystick* stick = drive->joystick.get()) {
      stick->timeStart = 0;
      stick->timeStop = 0;
    }
  }
}

eng::Routine PlayerShooter_Panther_car::IEPush(int index) {
  ObjectPooler* pool = ObjectPooler::sharedInstance.get();
  const ProfilePlayer* p = profile.get();
  if (!pool || !p || !p->isCarInfoplayer) co_return;
  co_await eng::WaitSeconds(kPushDelay);
  // Pointers taken before the wait may be stale, so both are fetched again.
  if (!(p = profile.get()) || !(pool = ObjectPooler::sharedInstance.get())) co_return;
  Rpc_PlaySound(index + 1);
  if (eng::Animator* anim = animPlayer.get()) anim->Play("skill_01");
  float dash = 0;
  eng::GameObject* push = pool->GetBullet(PoolKey(), BulletNameOf(index));
  if (push) {
    push->transform().SetPositionAndRotation(transform().position(), eng::Quaternion::identity());
    const bool armed = CarCombatLink::Get().ArmProjectile(*push, ShotOfCar(PercentDameOf(index)));
    push->SetActive(true);
    // The stats are read only after arming succeeds. A rankSkill of 6 gives 6 / 15 = 0.4 s of
    // dash; without stats the time stays 0.
    if (armed)
      if (const auto stats = CarCombatLink::Get().StatsOf(*push)) dash = stats->rankSkill / kPushRangePerSecond;
  } else {
    // No free push projectile: the car still dashes, for no time.
    eng::Log::Warning("weapons: no push projectile \"" + BulletNameOf(index) + "\" in the pool");
  }
  isAttack2 = true;
  co_await eng::WaitSeconds(kPushSettle);
  if (isMine) {
    // The cast's longer hold is dropped for one as long as the dash, so that driving returns when
    // the dash ends.
    if (hideControll) StopCoroutine(hideControll);
    hideControll = {};
    StartCoroutine(IEHoldSpeed(dash));
  }
  co_await eng::WaitSeconds(dash);
  isAttack2 = false;
  co_await eng::WaitSeconds(kDashTail);
}

eng::Routine PlayerShooter_Panther_car::IEShootingNextFrame(int index) {
  co_await eng::NextFrame();
  // Must be set before Shooting, which accepts a target only while this flag is up; IEEndShot
  // clears it 0.1 s later.
  isAttack1 = true;
  if (eng::Transform* turret = Turret()) rotationTurret = turret->rotation();
  timer = 1;
  Shooting(index);
}

void PlayerShooter_Panther_car::FireMissile(eng::Transform* from, eng::GameObject* target, eng::Vector3 aim,
                                            bool hasDame) {
  ObjectPooler* pool = ObjectPooler::sharedInstance.get();
  const ProfilePlayer* p = profile.get();
  if (!from || !pool || !p) return;
  eng::GameObject* missile = pool->GetBullet(PoolKey(), BulletNameOf(0));
  if (!missile) {
    eng::Log::Warning("weapons: no missile \"" + BulletNameOf(0) + "\" in the pool; none fired");
    return;
  }
  missile->transform().SetPositionAndRotation(from->position(), from->rotation());
  // Only the damaging missile carries the bonus.
  CarCombatLink::Shot fill = ShotOfCar(hasDame ? PercentDameOf(0) : 0);
  // The target may be null, so the missile also carries the aim point.
  fill.missile = CarCombatLink::Shot::Missile{target, aim, hasDame};
  CarCombatLink::Get().ArmProjectile(*missile, fill);
  missile->SetActive(true);
}

void PlayerShooter_Panther_car::Shooting(int index) {
  targerObj = {};
  HdleShooting(isAttack1, Turret(), true, targerObj, 0);
  isCollision = targerObj && isAttack1;
  eng::GameObject* target = isCollision ? targerObj.get() : nullptr;
  if (eng::Animator* anim = animPlayer.get()) anim->Play("skill_01");
  const ProfilePlayer* p = profile.get();
  if (ObjectPooler::sharedInstance && p && p->isCarInfoplayer) {
    Rpc_PlaySound(index + 1);
    eng::Transform* a = SpawnPointOf(0);
    eng::Transform* b = positionSpawnSkill0_2 ? &positionSpawnSkill0_2->transform() : nullptr;
    eng::Vector3 aim;
    if (a && b) {
      // Ahead of the launchers' middle at the basic attack's range, less the launcher's depth.
      const eng::Vector3 pa = a->position(), pb = b->position();
      offset0 = std::abs(b->localPosition().z);
      // Launchers at x 1 and 3 give a middle of 2, with the height taken from b. If either
      // launcher is missing, aim keeps its default and FireMissile skips the null one.
      aim = eng::Vector3{(pa.x + pb.x) / 2, pb.y, (pa.z + pb.z) / 2} +
            b->forward() * (rangeSkill0 * kDistanceUnit - offset0);
    }
    FireMissile(a, target, aim, true);
    FireMissile(b, target, aim, false);
  }
  StartCoroutine(IEEndShot());
}

eng::Routine PlayerShooter_Panther_car::IEEndShot() {
  co_await eng::WaitSeconds(0.1);
  isAttack1 = false;
  isCollision = false;
}
