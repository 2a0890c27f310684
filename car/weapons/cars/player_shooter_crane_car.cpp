/*
 * Plays the Crane's shield, earthquake and chain hook, and leaves the basic shot to the frame. A
 * hook cast runs through PlayAttackSkill and SpawnBullet4, which place and arm a pooled hook, stop
 * the owner's car and set checkshootChain. While that flag is set, FixedUpdate drags the chain's
 * far end after transFinish, until SetcheckshootChain ends the throw. The archery arm has its own
 * turning here, driven by skill 3's stick and by the hold kept in timer and rotationTurret.
 */
#include "car/weapons/cars/player_shooter_crane_car.hpp"

#include "car/player_controller.hpp"
#include "car/profile_player.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "match/game_manager.hpp"
#include "match/object_pooler.hpp"

namespace {
// Multiplied by the step time to give a Lerp factor: a 0.02 s step covers 0.24 of the remaining
// turn, so the motion slows as it nears its aim.
constexpr float kCraneTurnRate = 12;

// Dropping x and z leaves only the turn about the vertical axis; the result must be normalized
// again to be a valid rotation.
eng::Quaternion YawOf(eng::Quaternion q) {
  q.x = 0;
  q.z = 0;
  return q.normalized();
}
}  // namespace

void PlayerShooter_Crane_car::Start() {
  PlayerShooterCar::Start();
  // The later code writes points 0 and 1, so the line must hold at least two.
  if (eng::LineRenderer* line = chain.get(); line && line->positionCount() < 2) line->SetPositionCount(2);
  StartCoroutine(WaitGetRange());
}

// Must run once per Start, since each run halves the scale again: (8, 8, 1) becomes (4, 4, 1).
eng::Routine PlayerShooter_Crane_car::WaitGetRange() {
  co_await eng::WaitUntil([this] { return isAllReadyRange; });
  // The earthquake's ring shows at half the size of its range.
  scaleRegionSkill2 = {scaleRegionSkill2.x * 0.5f, scaleRegionSkill2.y * 0.5f, scaleRegionSkill2.z};
}

void PlayerShooter_Crane_car::FindTarget(int skill) {
  PlayerShooterCar::FindTarget(skill);
  if (skill != 3) return;
  // A new press forgets the chain of an earlier hook still out.
  if (eng::LineRenderer* line = chain.get()) {
    line->SetPosition(0, {});
    line->SetPosition(1, {});
  }
  // Without this, FixedUpdate would pull the chain's end back to the hook still in flight.
  checkshootChain = false;
}

void PlayerShooter_Crane_car::FixedUpdate() {
  // While canRotate is false, both the chain's end and the arm stand still.
  if (!canRotate) return;
  if (eng::GameObject* end = transFinish.get(); checkshootChain && end)
    if (eng::LineRenderer* line = chain.get()) line->SetPosition(1, end->transform().position());
  if (isMine) RotateTurretCrane3();
}

// Three cases in order: a deflected stick steers the arm, a released one keeps the last aim while
// timer runs, and after that the arm swings back to the car's front.
void PlayerShooter_Crane_car::RotateTurretCrane3() {
  eng::Transform* arm = T(archery);
  if (!arm) return;
  const float dt = StepTime();
  const Joystick_GunRotate_direction* stick = joySkill3.get();
  if (stick && !(stick->Direction() == eng::Vector2{0, 0})) {
    // The stick is read relative to the car: (0, 1) aims along the car's forward, (1, 0) to its
    // right.
    const eng::Vector3 toward = transform().right() * stick->Horizontal() + transform().forward() * stick->Vertical();
    const eng::Quaternion aim = YawOf(eng::Quaternion::LookRotation(toward));
    OnTurretRotationCrane3(aim);
    if (eng::GameObject* line = lineDir.get())
      line->transform().SetRotation(eng::Quaternion::Lerp(line->transform().rotation(), aim, dt * kCraneTurnRate));
  } else if (timer >= 0) {
    // Set in world space, so the arm keeps its aim even when the car turns beneath it.
    arm->SetRotation(rotationTurret);
    timer -= dt;
  } else if (!(arm->localRotation() == eng::Quaternion::identity())) {
    arm->SetLocalRotation(
        eng::Quaternion::Lerp(arm->localRotation(), eng::Quaternion::identity(), dt * kCraneTurnRate));
    if (eng::GameObject* line = lineDir.get()) line->transform().SetRotation(arm->rotation());
  }
}

void PlayerShooter_Crane_car::OnTurretRotationCrane3(eng::Quaternion value) {
  // Identity counts as no aim: neither the arm nor the hold changes.
  if (value == eng::Quaternion::identity()) return;
  const float dt = StepTime();
  if (eng::Transform* arm = T(archery))
    arm->SetRotation(eng::Quaternion::Lerp(arm->rotation(), value, dt * kCraneTurnRate));
  if (eng::GameObject* line = lineDir.get())
    line->transform().SetRotation(eng::Quaternion::Lerp(line->transform().rotation(), value, dt * kCraneTurnRate));
  // Restarted on each step with the stick deflected, so the hold is counted from the release.
  timer = kAimHold;
  rotationTurret = value;
}

void PlayerShooter_Crane_car::PlayAttackSkill(std::int16_t index, bool isClick, bool canSpanwBullet) {
  switch (index) {
    case 0: PlayerShooterCar::PlayAttackSkill(index, isClick, canSpanwBullet); return;
    case 1: StartCoroutine(IEActiveSkill2()); return;
    case 2:
      if (!canSpanwBullet) return;
      Rpc_PlaySound(3);
      SpawnBullet(earthQuake.get(), animPlayer.get(), "skill_01", "", transform().position(),
                  eng::Quaternion::identity(), PercentDameOf(2), 0, 0, None);
      return;
    case 3:
      if (isClick) {
        // AimTap goes first because SpawnBullet4 takes the hook's rotation from the spawn point at
        // the moment of the throw. Without a target nothing is thrown.
        if (!AimTap(3, T(archery), rangeSkill3 * kDistanceUnit)) return;
        SpawnBullet4(3);
      } else if (canSpanwBullet) {
        SpawnBullet4(3);
      }
      // A blocked release also gets here, so the arm can turn again although no hook was thrown.
      canRotate = true;
      return;
    default: return;
  }
}

eng::Routine PlayerShooter_Crane_car::IEActiveSkill2() {
  SpawnBullet(ironShield.get(), animPlayer.get(), "skill_01", "", {}, eng::Quaternion::identity(), 0, 0, 0, None);
  co_await eng::WaitSeconds(0.05);
  // Kept when the shield has no stats or its time is 0. With a time of 6, the shield hides about
  // 6.05 s after the cast, the first wait included.
  float t = kShieldDefault;
  if (const auto stats = StatsOf(ironShield)) {
    Rpc_PlaySound(2);
    if (stats->active_timeSkill != 0) t = stats->active_timeSkill;
    // The defence lives on the owner's client, where damage is taken.
    if (isMine) BuffDef(stats->def_increase, t);
  }
  co_await eng::WaitSeconds(t);
  if (eng::GameObject* shield = ironShield.get()) shield->SetActive(false);
}

void PlayerShooter_Crane_car::SpawnBullet4(int index) {
  ObjectPooler* pool = ObjectPooler::sharedInstance.get();
  const ProfilePlayer* p = profile.get();
  if (!pool || !p || !p->isCarInfoplayer) return;
  Rpc_PlaySound(index + 1);
  if (PlayerController* drive = control.get(); drive && isMine) {
    // Two paths give the speed back, IESetspeed after half a second and SetcheckshootChain at the
    // end of the throw. The timed one starts before the pool is asked, so the car drives on even
    // if no hook is left.
    drive->speed = 0;
    StartCoroutine(IESetspeed());
  }
  if (eng::Animator* anim = animPlayer.get()) anim->Play("skill_03");
  eng::Transform* spawn = SpawnPointOf(3);
  offset3 = HorizontalOffset(spawn);
  // The hook comes from the shared pool; with none left nothing is thrown.
  eng::GameObject* hook = pool->GetPooledObject(BulletNameOf(index), nullptr);
  if (!hook || !spawn) return;
  hook->transform().SetPositionAndRotation(spawn->position(), spawn->rotation());
  CarCombatLink::Shot shot = ShotOfCar(PercentDameOf(index));
  shot.offset = offset3;
  shot.typeTurret = Rote;
  shot.craneWeapon = this;
  shot.vectorStart = hook->transform().position();
  // The hook is placed and armed before SetActive, so it already has its position and shot data
  // when it becomes active.
  CarCombatLink::Get().ArmProjectile(*hook, shot);
  transStart = hook->transform().position();
  transFinish = hook;
  if (eng::LineRenderer* line = chain.get()) {
    // Both ends start at the spawn point, so the chain has no length at first and grows as
    // FixedUpdate moves point 1.
    line->SetPosition(0, transStart);
    line->SetPosition(1, transStart);
  }
  checkshootChain = true;
  hook->SetActive(true);
  if (eng::LineRenderer* line = chain.get()) line->gameObject().SetActive(true);
}

eng::Routine PlayerShooter_Crane_car::IESetspeed() {
  co_await eng::WaitSeconds(0.5);
  if (PlayerController* drive = control.get()) drive->speed = drive->maxSpeed;
}

// The argument goes only into the flag; whatever its value, the chain is hidden, the arm snaps to
// the front without easing and the speed returns to maxSpeed.
void PlayerShooter_Crane_car::SetcheckshootChain(bool is) {
  checkshootChain = is;
  if (eng::LineRenderer* line = chain.get()) {
    line->SetPosition(1, {});
    line->gameObject().SetActive(false);
  }
  if (eng::Transform* arm = T(archery)) arm->SetLocalRotation(eng::Quaternion::identity());
  if (PlayerController* drive = control.get()) drive->speed = drive->maxSpeed;
}
