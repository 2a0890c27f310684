/*
 * Turns cast messages into timed routines that switch the car's hit boxes on and off and move its
 * body. AttackSkill sends a star cast from the owner, and PlayAttackSkill then plays whichever
 * skill arrived. The push dash is split: IEPush raises isAttack1 for a time taken from the hit
 * box's stats, and the owner's FixedUpdate drives the body while it is up. The star dash moves the
 * transform by tweens instead, with notSync raised until the car is back at oldPosition. Speed
 * holds run beside both dashes, and each ends by restoring maxSpeed.
 */
#include "car/weapons/cars/player_shooter_sword_car.hpp"

#include <string>

#include "car/driving/car_constants.hpp"
#include "car/driving/fixed_joystick.hpp"
#include "car/player_controller.hpp"
#include "car/profile_player.hpp"
#include "car/weapons/skill_player_in_game.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "match/object_pooler.hpp"
#include "match/sync_transform.hpp"
#include "platform/room/network_view.hpp"

namespace {
constexpr float kSwordTurnTime = 0.02f;
constexpr float kSwordDashHold = 1;     // the push dash's speed hold until the drive replaces it
// Must outlast IESkillStar, whose waits add up to 0.2 + 0.2 + 5 * 0.1 = 0.9 s. The 0.3 s left over
// keep the collider off until the car has been put back.
constexpr float kStarHold = 1.2f;       // the star dash's camera, collider and speed hold
constexpr float kStarCastHold = 0.55f;  // every star cast's own speed hold
constexpr float kStarRadius = 2.5f;     // a tapped star dash aims within this many range units
constexpr float kStarYaw = 14.28777f;   // the star projectile's turn off the car's heading
constexpr float kStarAhead = 4;         // and its distance ahead
}  // namespace

void PlayerShooter_Sword_car::Start() {
  PlayerShooterCar::Start();
  StartCoroutine(WaitGetRange());
}

eng::Routine PlayerShooter_Sword_car::WaitGetRange() {
  // The ring scales are built from rangeSkill2, so they wait until the ranges are ready. With
  // rangeSkill2 at 4 the skill 2 ring is 4 * 0.5 = 2 times scaleRegion in x and y; z is left
  // unscaled.
  co_await eng::WaitUntil([this] { return isAllReadyRange; });
  const eng::Vector3 s = SkillControl::scaleRegion;
  scaleRegionSkill2 = {rangeSkill2 * 0.5f * s.x, rangeSkill2 * 0.5f * s.y, s.z};
  scaleRegionSkill3 = {s.x * kStarRadius, s.y * kStarRadius, s.z};
}

void PlayerShooter_Sword_car::AttackSkill(std::int16_t index, bool isClick) {
  if (index != 3) {
    PlayerShooterManager::AttackSkill(index, isClick);
    return;
  }
  if (!isMine) return;
  if (isClick) {
    View()->RPC("Rpc_AttackSkill", plat::room::RpcTarget::All, index, true, false);
  } else if (CanSpawnBullet(3)) {
    StartCoroutine(IEShowRegionShooter(kStarHold));
    StartCoroutine(IECamFolow());
    View()->RPC("Rpc_AttackSkill", plat::room::RpcTarget::All, index, false, true);
  } else if (SkillPlayerInGame* hud = SkillPlayerInGame::_instance.get()) {
    hud->StunEffect(3);
  }
  StartCoroutine(IEShowRegionShooter(kStarCastHold));
}

void PlayerShooter_Sword_car::Rpc_On_Off(std::int16_t type, bool setBool) {
  if (!Loaded()) return;
  skillIndex = type;
  if (type == 2) {
    if (setBool) {
      ShowRing(scaleRegionSkill2, SkillControl::originalPositionSphere.y, true);
    } else {
      ShowRing({}, 0, false);
    }
    return;
  }
  if (type != 1 && type != 3) return;
  if (!setBool) {
    HideLineDir();
    ShowRing({}, 0, false);
    return;
  }
  targerObj = {};
  // Runs on every client that gets the call, with the old target cleared first; the markers below
  // are drawn for the owner alone.
  HdleShooting(true, Turret(), false, targerObj, RangeOf(type) * kDistanceUnit);
  if (!isMine) return;
  // Both markers stand at the spawn point's height in the world.
  const float height = WorldHeight(positionSpawnSkill1);
  ShowRing(ScaleRegionOf(type), height, true);
  // Lengths here are in range units, so the world-unit offset1 is converted before it is
  // subtracted: a rangeSkill1 of 6 and an offset1 of half a kDistanceUnit give 5.5.
  const float length = type == 1 ? rangeSkill1 - offset1 / kDistanceUnit : kStarRadius;
  InsLineDirection(height, length, Turret() ? Turret()->rotation() : eng::Quaternion::identity());
}

void PlayerShooter_Sword_car::FixedUpdate() {
  // isAttack1 is raised on every client by IEPush, but just the owner may drive the body from it.
  if (!isMine) return;
  if (isAttack1) DashStep();
  TurnByStick();
}

void PlayerShooter_Sword_car::PlayAttackSkill(std::int16_t index, bool isClick, bool canSpanwBullet) {
  switch (index) {
    case 0:
      Rpc_PlaySound(1);
      SpawnBullet(bullet_L1.get(), animPlayer.get(), "atack_start", "", {}, eng::Quaternion::identity(),
                  PercentDameOf(0), 0, 0, None);
      StartCoroutine(IEAttackBox1());
      StartCoroutine(IEAttack1());
      return;
    case 1:
      if (!AimedCastGoes(1, isClick, canSpanwBullet, Turret(), rangeSkill1 * kDistanceUnit)) return;
      if (isClick)
        if (Joystick_GunRotate_direction* stick = joySkill01()) stick->SetClickDownTwice();
      if (isMine) SpawnBullet2();
      StartCoroutine(IEPush(1));
      canRotate = true;
      return;
    case 2:
      if (!canSpanwBullet) return;
      Rpc_PlaySound(3);
      StartCoroutine(SpawnBullet3());
      return;
    case 3:
      if (isClick) {
        if (!AimTap(3, Turret(), kStarRadius * kDistanceUnit)) {
          StartCoroutine(IEShowRegionShooter(kStarCastHold));
          return;
        }
        // A tap's long hold and camera change start here, once the aim has succeeded; a drag's
        // were already started by the owner in AttackSkill.
        StartCoroutine(IEShowRegionShooter(kStarHold));
        StartCoroutine(IECamFolow());
        StartCoroutine(IESkillStar(3));
      }
      // This is the drag's start. It relies on a tap arriving with canSpanwBullet false: with both
      // flags true, two star routines would run at once and the second would save a wrong
      // oldPosition.
      if (canSpanwBullet) StartCoroutine(IESkillStar(3));
      canRotate = true;
      return;
    default: return;
  }
}

eng::Routine PlayerShooter_Sword_car::IEAttackBox1() {
  co_await eng::WaitSeconds(0.7);
  if (eng::GameObject* box = bullet_L1.get()) box->SetActive(false);
}

eng::Routine PlayerShooter_Sword_car::IEAttack1() {
  // Each client draws its own side: the hit box is the same either way.
  const int side = world().random().Range(0, 2);
  if (eng::Animator* anim = animPlayer.get()) anim->SetBool("isAttackleft", side == 1);
  co_await eng::WaitSeconds(0.3);
  eng::GameObject* box = bullet_L1.get();
  // Side 1 shows child 0 and side 0 shows child 1, so the box needs two children for both sides to
  // be drawn; a missing one is skipped by the childCount test.
  const int child = side == 1 ? 0 : 1;
  eng::Ref<eng::GameObject> slash;
  if (box && box->transform().childCount() > child) slash = &box->transform().GetChild(child)->gameObject();
  if (eng::GameObject* s = slash.get()) s->SetActive(true);
  co_await eng::WaitSeconds(0.7);
  // Comes 0.3 + 0.7 = 1 s after the start. Left on, this side would still be showing when a later
  // strike draws the other one.
  if (eng::GameObject* s = slash.get()) s->SetActive(false);
}

void PlayerShooter_Sword_car::TurnToTurret() {
  const eng::Transform* t = Turret();
  // Only the yaw is taken from the turret; pitch and roll go to 0. Without a turret the car keeps
  // its own yaw.
  eng::tween::Rotate(transform(), {0, t ? t->eulerAngles().y : transform().eulerAngles().y, 0}, kSwordTurnTime);
}

void PlayerShooter_Sword_car::SpawnBullet2() {
  // A hold still running would restore maxSpeed in the middle of the new one, so it is stopped
  // first. The 1 s hold started here covers the 0.15 s before IEPush replaces it with one as long
  // as the drive.
  if (hideControll) StopCoroutine(hideControll);
  hideControll = StartCoroutine(IEShowRegionShooter(kSwordDashHold));
  TurnToTurret();
}

eng::Routine PlayerShooter_Sword_car::IEShowRegionShooter(float timer) {
  if (PlayerController* drive = control.get()) drive->speed = 0;
  co_await eng::WaitSeconds(timer);
  if (PlayerController* drive = control.get()) drive->speed = drive->maxSpeed;
}

eng::Routine PlayerShooter_Sword_car::IEPush(int index) {
  co_await eng::WaitSeconds(0.1);
  Rpc_PlaySound(index + 1);
  SpawnBullet(bullet_L2.get(), animPlayer.get(), "skill_01", "", {}, eng::Quaternion::identity(), 0, 0, 0, None);
  co_await eng::WaitSeconds(0.05);
  isAttack1 = true;
  const auto stats = StatsOf(bullet_L2);
  // Distance over speed gives the drive's seconds: a rankSkill of 6 and a rangePush of 12 make 0.5
  // s. Without stats it is 0 and the dash ends almost at once.
  const float drive = stats ? stats->rankSkill / SkillControl::rangePush : 0;
  if (isMine) {
    if (hideControll) StopCoroutine(hideControll);
    hideControll = StartCoroutine(IEShowRegionShooter(drive));
  }
  co_await eng::WaitSeconds(drive);
  isAttack1 = false;
  if (eng::GameObject* box = bullet_L2.get()) box->SetActive(false);
  if (isMine)
    if (PlayerController* c = control.get())
      if (FixedJoystick* stick = c->joystick.get()) {
        stick->timeStart = 0;
        stick->timeStop = 0;
      }
}

eng::Routine PlayerShooter_Sword_car::SpawnBullet3() {
  if (eng::Animator* anim = animPlayer.get()) anim->Play("atack_start_3");
  co_await eng::WaitSeconds(0.3);
  SpawnBullet(bullet_L3.get(), animPlayer.get(), "", "", {}, eng::Quaternion::identity(), PercentDameOf(2), 0, 0, None);
  StartCoroutine(IEAttack1());
  co_await eng::WaitSeconds(0.2);
  if (eng::GameObject* box = bullet_L3.get()) box->SetActive(false);
}

eng::Routine PlayerShooter_Sword_car::IECamFolow() {
  if (eng::BoxCollider* box = boxPlayer.get()) box->SetEnabled(false);
  if (PlayerController* drive = control.get()) drive->isCamFolow = true;
  co_await eng::WaitSeconds(kStarHold);
  if (PlayerController* drive = control.get()) drive->isCamFolow = false;
  if (eng::BoxCollider* box = boxPlayer.get()) box->SetEnabled(true);
}

void PlayerShooter_Sword_car::SpawnStarBullet(int index) {
  ObjectPooler* pool = ObjectPooler::sharedInstance.get();
  const ProfilePlayer* p = profile.get();
  if (!pool || !p || !p->isCarInfoplayer) return;
  Rpc_PlaySound(index + 1);
  eng::GameObject* star = pool->GetBullet(PoolKey(), BulletNameOf(index));
  if (!star) return;  // the pool has none free: the legs still run
  const eng::Vector3 e = transform().eulerAngles();
  star->transform().SetPositionAndRotation(transform().position(), eng::Quaternion::Euler({e.x, e.y + kStarYaw, e.z}));
  // Uses the star's own forward, so the rotation above must be set first; the star then stands 4
  // units out along the turned heading, not straight ahead of the car.
  star->transform().SetPosition(star->transform().position() + star->transform().forward() * kStarAhead);
  SpawnBullet(star, animPlayer.get(), "", "", {}, eng::Quaternion::identity(), PercentDameOf(3), 0, 0, None);
}

void PlayerShooter_Sword_car::RotationCar() {
  const eng::Vector3 e = transform().eulerAngles();
  // Five turns of 144 degrees make 720, two full circles, so the legs trace a five-pointed star
  // and the car ends on its first heading.
  eng::tween::Rotate(transform(), {0, e.y + kStarTurn, 0}, kSwordTurnTime);
}

eng::Routine PlayerShooter_Sword_car::IESkillStar(int index) {
  inStar_ = true;
  oldPosition = transform().position();
  eng::Ref<SyncTransform> sync = syncTransform;
  if (SyncTransform* s = sync.get()) s->notSync = true;
  TurnToTurret();
  co_await eng::WaitSeconds(0.2);
  SpawnStarBullet(index);
  co_await eng::WaitSeconds(0.2);
  for (int leg = 0; leg < 5; ++leg) {
    eng::Ref<PlayerShooter_Sword_car> self = this;
    // The turn starts when the 0.05 s move is done and takes 0.02 s, which leaves 0.03 s before
    // the next leg reads forward. The Ref keeps the callback from touching a car that is gone.
    eng::tween::Move(transform(), transform().position() + transform().forward() * kLeg, timeMove).OnComplete([self] {
      if (PlayerShooter_Sword_car* car = self.get()) car->RotationCar();
    });
    co_await eng::WaitSeconds(timeWait);
  }
  // Five equal legs close the star only roughly in practice, so the saved position is put back
  // exactly, and before notSync is cleared.
  transform().SetPosition(oldPosition);
  if (SyncTransform* s = sync.get()) s->notSync = false;
  inStar_ = false;
}
