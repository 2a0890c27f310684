/*
 * Plays a melee hit box, a charge, a timed upgrade and a big shot. The hit boxes are objects of
 * the car that are armed and switched on for a while; only the big shot names a projectile to
 * spawn. For skills 1 and 3 the owner first stops driving and turns the body in SpawnBullet2, then
 * IEPush or IEAttack4 replaces that hold with its own. While isAttack1 is up, FixedUpdate drives
 * the owner's car forward.
 */
#include "car/weapons/cars/player_shooter_rhino_car.hpp"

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
// Longer than the waits before it is replaced, 0.05 s for the charge and 0.1 s for the big shot,
// so the speed does not return in between.
constexpr float kCastHold = 0.55f;       // the speed hold of a cast, until the drive replaces it
constexpr float kRhinoTurnTime = 0.02f;  // the body's turn to the aim
constexpr float kRhinoPushSettle = 0.05f;
constexpr float kBoxTail = 0.2f;      // the charge's hit box after the drive
constexpr float kShotDelay = 0.1f;    // from the big shot's cast to its projectile
constexpr float kShotRelease = 0.5f;  // the driving lock after a fired big shot
}  // namespace

void PlayerShooter_Rhino_car::Awake() {
  PlayerShooterCar::Awake();
  View()->RegisterRpc("Fire", &PlayerShooter_Rhino_car::FireReceived, this);
}

void PlayerShooter_Rhino_car::Start() {
  PlayerShooterCar::Start();
  StartCoroutine(WaitGetRange());
}

void PlayerShooter_Rhino_car::FireReceived(bool isFire, const plat::room::MessageInfo& info) {
  // A message with no sender, or from an actor who does not control this view, must not change the
  // car's flame.
  if (!info.sender || info.sender->actorNumber != View()->controllerActor()) {
    eng::Log::Warning("weapons: \"Fire\" on " + gameObject().name() + " not from its owner; ignored");
    return;
  }
  Fire(isFire);
}

// The flag is inverted: true switches the fire_engine object off and false switches it on.
void PlayerShooter_Rhino_car::Fire(bool isFire) {
  if (eng::GameObject* flame = fire_engine.get()) flame->SetActive(!isFire);
}

void PlayerShooter_Rhino_car::FireEngine(bool isFire) {
  View()->RPC("Fire", plat::room::RpcTarget::AllViaServer, isFire);
}

eng::Routine PlayerShooter_Rhino_car::WaitGetRange() {
  co_await eng::WaitUntil([this] { return isAllReadyRange; });
  // At a range of 1 or less the effects stay in place. A range of 3 moves them by (3 - 1) = 2
  // times kEffectShift.
  if (rangeSkill0 <= 1) co_return;
  // The effects follow the tip of the longer hit box; moved once per start.
  const float shift = (rangeSkill0 - 1) * kEffectShift;
  // The two effects move in opposite directions along their local z, hence the signs.
  for (auto [effect, sign] : {std::pair{effectSkill01Left.get(), 1.0f}, {effectSkill01Right.get(), -1.0f}}) {
    if (!effect) continue;
    eng::Vector3 p = effect->transform().localPosition();
    p.z += shift * sign;
    effect->transform().SetLocalPosition(p);
  }
}

void PlayerShooter_Rhino_car::AttackSkill(std::int16_t index, bool isClick) {
  // The melee attack shows no range ring.
  PlayerShooterManager::AttackSkill(index, isClick);
}

void PlayerShooter_Rhino_car::FixedUpdate() {
  if (!isMine) return;
  // In this class isAttack1 marks the charge of skill 1, not the basic attack; IEPush raises and
  // clears it.
  if (isAttack1) DashStep();
  TurnByStick();
}

void PlayerShooter_Rhino_car::PlayAttackSkill(std::int16_t index, bool isClick, bool canSpanwBullet) {
  switch (index) {
    case 0: CastBox(); return;
    case 2: CastUpgrade(); return;
    case 1:
    case 3:
      if (!AimedCastGoes(index, isClick, canSpanwBullet, Turret(), RangeOf(index) * kDistanceUnit)) return;
      // Only the owner locks the driving and turns the body; the routine below runs wherever the
      // cast plays.
      if (isMine) SpawnBullet2();
      StartCoroutine(index == 1 ? IEPush(1) : IEAttack4(3));
      canRotate = true;
      return;
    default: return;
  }
}

// Arms a box in place with the damage bonus of the given index. It runs again on each cast, so the
// box carries the values of that moment.
void PlayerShooter_Rhino_car::ArmHitBox(eng::GameObject* box, int index) {
  const ProfilePlayer* p = profile.get();
  if (!box || !p) return;
  CarCombatLink::Get().ArmProjectile(*box, ShotOfCar(PercentDameOf(index)));
}

void PlayerShooter_Rhino_car::CastBox() {
  Rpc_PlaySound(1);
  eng::GameObject* box = bullet_L1.get();
  // Armed before it is switched on, so that its first contacts already use this cast's damage.
  ArmHitBox(box, 0);
  if (box) box->SetActive(true);
  StartCoroutine(IEAttackBox1());
  if (eng::Animator* anim = animPlayer.get()) anim->Play("skill_01");
}

eng::Routine PlayerShooter_Rhino_car::IEAttackBox1() {
  for (eng::GameObject* e : {effectSkill01Left.get(), effectSkill01Right.get()})
    if (e) e->SetActive(true);
  co_await eng::WaitSeconds(kAttackBoxTime);
  // The objects are looked up again after the wait, and the box goes off together with its two
  // effects.
  for (eng::GameObject* e : {bullet_L1.get(), effectSkill01Left.get(), effectSkill01Right.get()})
    if (e) e->SetActive(false);
}

void PlayerShooter_Rhino_car::CastUpgrade() {
  Rpc_PlaySound(3);
  SpawnBullet(effectSkill03Left.get(), animPlayer.get(), "", "", {}, eng::Quaternion::identity(), 0, 0, 0, None);
  // Only the right effect's result decides whether the timer starts; that one timer also ends the
  // left effect.
  if (SpawnBullet(effectSkill03Right.get(), animPlayer.get(), "", "", {}, eng::Quaternion::identity(), 0, 0, 0, None))
    StartCoroutine(CoolDownUpgrade());
}

eng::Routine PlayerShooter_Rhino_car::CoolDownUpgrade() {
  co_await DamageGun(effectSkill03Right, 0);
  if (eng::GameObject* e = effectSkill03Left.get()) e->SetActive(false);
}

// Stops the recorded hold so that its end cannot restore the speed too early. Only a hold started
// with record set can be stopped by a later call.
void PlayerShooter_Rhino_car::HoldSpeed(bool stop, float seconds, bool record) {
  if (hideControll) StopCoroutine(hideControll);
  hideControll = {};
  eng::RoutineHandle started = StartCoroutine(IEShowRegionShooter(stop, seconds));
  if (record) hideControll = started;
}

void PlayerShooter_Rhino_car::SpawnBullet2() {
  HoldSpeed(true, kCastHold, true);
  const eng::Transform* turret = Turret();
  eng::tween::Rotate(transform(), {0, turret ? turret->eulerAngles().y : transform().eulerAngles().y, 0},
                     kRhinoTurnTime);
}

// With stop false the speed is left as it is, which after SpawnBullet2 is already 0. Either way it
// becomes maxSpeed when the time is up.
eng::Routine PlayerShooter_Rhino_car::IEShowRegionShooter(bool stop, float timer) {
  if (PlayerController* drive = control.get(); drive && stop) drive->speed = 0;
  co_await eng::WaitSeconds(timer);
  if (PlayerController* drive = control.get()) drive->speed = drive->maxSpeed;
}

eng::Routine PlayerShooter_Rhino_car::IEPush(int index) {
  if (!ObjectPooler::sharedInstance || !Loaded()) co_return;
  Rpc_PlaySound(index + 1);
  if (eng::Animator* anim = animPlayer.get()) anim->Play("skill_03_start");
  eng::GameObject* box = bullet_rhinor2.get();
  ArmHitBox(box, 1);
  // Lets FixedUpdate drive the owner's car from here until the drive time has passed.
  isAttack1 = true;
  if (box) box->SetActive(true);
  co_await eng::WaitSeconds(kRhinoPushSettle);
  const auto stats = StatsOf(bullet_rhinor2);
  // The drive lasts as many seconds as rankSkill holds rangePush, so twice rangePush gives 2 s.
  // Without stats it is 0.
  const float drive = stats ? stats->rankSkill / SkillControl::rangePush : 0;
  if (isMine) HoldSpeed(false, drive, false);
  co_await eng::WaitSeconds(drive);
  isAttack1 = false;
  if (isMine)
    if (PlayerController* c = control.get())
      if (FixedJoystick* stick = c->joystick.get()) {
        stick->timeStart = 0;
        stick->timeStop = 0;
      }
  // The box stays on for 0.2 s after the car stops being driven, so it can still hit at the end of
  // the charge.
  co_await eng::WaitSeconds(kBoxTail);
  if (eng::GameObject* b = bullet_rhinor2.get()) b->SetActive(false);
}

eng::Routine PlayerShooter_Rhino_car::IEAttack4(int index) {
  co_await eng::WaitSeconds(kShotDelay);
  if (eng::Animator* anim = animPlayer.get()) anim->Play("skill_03_start");
  const PlayerController* drive = control.get();
  const eng::Animator* driveAnim = drive ? drive->anim.get() : nullptr;
  // The parts stay hidden for the length of the state now playing on the controller's animator, or
  // for no time if there is none.
  StartCoroutine(IEShowRegionShooter1(driveAnim ? driveAnim->currentStateLength() : 0));
  eng::Transform* spawn = SpawnPointOf(3);
  if (spawn) {
    const eng::Vector3 s = spawn->position(), c = transform().position();
    // The car's centre is raised to the spawn's height, so only the horizontal distance counts: 3
    // along x and 4 along z give 5.
    offset3 = eng::Vector3::Distance(s, {c.x, s.y, c.z});
  }
  Rpc_PlaySound(index + 1);
  const bool fired = spawn && SpawnBullet(nullptr, animPlayer.get(), "", BulletNameOf(index), spawn->position(),
                                          spawn->rotation(), PercentDameOf(3), offset3, 0, Rote);
  // If nothing was fired, the lock is cut to 0 s instead of running out the cast's 0.55 s.
  if (isMine) HoldSpeed(false, fired ? kShotRelease : 0, false);
}

eng::Routine PlayerShooter_Rhino_car::IEShowRegionShooter1(float timer) {
  for (auto& part : hidenAlwayObject)
    if (eng::GameObject* o = part.get()) o->SetActive(false);
  std::vector<bool> wasActive;
  for (auto& part : hidenLevelObject) {
    eng::GameObject* o = part.get();
    // Remembers which level parts were showing, so that parts already hidden before the shot are
    // not switched on afterwards.
    wasActive.push_back(o && o->activeSelf());
    if (o) o->SetActive(false);
  }
  co_await eng::WaitSeconds(timer);
  for (auto& part : hidenAlwayObject)
    if (eng::GameObject* o = part.get()) o->SetActive(true);
  // Both sizes are checked because the list could change during the wait; indexes pair each part
  // with its remembered state.
  for (std::size_t i = 0; i < hidenLevelObject.size() && i < wasActive.size(); ++i)
    if (eng::GameObject* o = hidenLevelObject[i].get(); o && wasActive[i]) o->SetActive(true);
}
