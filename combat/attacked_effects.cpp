// What a hit or a pickup does to a car beyond its hit points: the status
// effects of the projectile table, the area-hit throttle, the rhino drag, the
// buffs, and the effect displays every client shows on its copy of the car.
#include <array>
#include <string_view>

#include "car/weapons/player_shooter_manager.hpp"
#include "combat/attacked_manager.hpp"
#include "combat/bullet.hpp"
#include "combat/bullet_effect_name.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "match/pool/object_pooler.hpp"
#include "match/sync/sync_transform.hpp"

using plat::room::RpcTarget;

namespace {

constexpr float kThrowUpHeight = 3, kThrowUpRise = 0.5f, kThrowUpFallDelay = 0.2f, kThrowUpFall = 0.4f;
constexpr float kPushBackSpeed = 50;
constexpr float kBuffVisualSeconds = 15;
constexpr float kRhinoDefaultStun = 2;
constexpr float kRangePush = 15;  // the skill controls' range divisor of the rhino drag
// Seconds added to the rhino drag: once on the car's own client, twice on the others (see
// CheckPushFar and PushFar).
constexpr float kDragGrace = 0.3f;
constexpr float kPowerUpShare = 0.1f, kPowerUpSeconds = 20;
constexpr float kHealthPickupShare = 0.3f;
constexpr float kImpactHeight = 1;

// What the projectile table gives a victim on a projectile's first contact.
enum class Special { Slow, SlowForStunTime, Poison, PoisonThenSlow, Silence, Stun, Freeze, PushBack, ThrowUp };
// The tag is compared whole and with case, so "Car3" and "car3" are different tags. Kinds other
// than the slows leave percent at 0 and do not read it.
struct SpecialRow {
  std::string_view tag;
  Special kind;
  float percent;  // of the normal speed, for slows
};
// Keep the array size in step with the rows: too many do not compile, while too few leave trailing
// rows with an empty tag, which an untagged bullet would match.
constexpr std::array<SpecialRow, 17> kSpecialBullets{{
    {"Bullet_Crane_car3", Special::Slow, 0.5f},
    {"Bullet_Ice_car3", Special::Slow, 0.2f},
    {"Bullet_Sword_Car3", Special::Slow, 0.35f},
    {"Bullet_Fire_car2", Special::Slow, 0.3f},
    {"Bullet_Lightning_Car2", Special::Slow, 0.3f},
    {"BulletExplosePantherCar4", Special::Slow, 0.3f},
    {"BulletExplosePantherCar", Special::SlowForStunTime, 0.3f},
    {"Bullet_Poison_car3", Special::PoisonThenSlow, 0.3f},
    {"Bullet_Poison_car1", Special::Poison, 0},
    {"Bullet_Poison_car4", Special::Silence, 0},
    {"Bullet_Health_Car4", Special::Silence, 0},
    {"Bullet_Fire_car4", Special::Stun, 0},
    {"Bullet_Crane_car4", Special::Stun, 0},
    {"Bullet_Acher_car2", Special::Stun, 0},
    {"Bullet_Ice_car2", Special::Freeze, 0},
    {"Bullet_Lightning_Car4", Special::PushBack, 0},
    {"Bullet_Rhinor_car4", Special::ThrowUp, 0},
}};

ObjectPooler* Pool() { return ObjectPooler::sharedInstance.get(); }

// Switches `object` off after `seconds`, through a routine of `host`.
void SwitchOffLater(eng::Component& host, eng::GameObject& object, float seconds) {
  // The routine holds a Ref and checks it when the time is up, because the object may be gone by
  // then.
  eng::Ref<eng::GameObject> shown(&object);
  host.Invoke(
      [shown] {
        if (eng::GameObject* o = shown.get()) o->SetActive(false);
      },
      seconds);
}

}  // namespace

// ---- the impact and the projectile table ----------------------------------

void AttackedManager::ShowBulletEffect(Bullet* bullet, const std::string& tagEffect, bool isCrane, bool isCrane3,
                                       bool isFirst) {
  if (eng::Animator* animator = anim.get()) animator->Play("Hit");
  // A crane hit overrides tagEffect. Code 0 stands for no impact, and nothing is sent for it.
  const std::int16_t code =
      isCrane ? BulletEffectName::Bullet_Crane : BulletEffectName::ListBulletEffectInverseNames(tagEffect);
  // The status effect is tied to the first contact; later contacts of the same bullet still send
  // their impact but do not slow or stun again.
  if (bullet && isFirst) CheckSpecialBullet(*bullet);
  if (code != 0) SendRpc("RPCShowEffect", RpcTarget::All, code);
  if (isCrane3) SendCranePull(bullet);
}

void AttackedManager::RPCShowEffect(std::int16_t indexImpact, const plat::room::MessageInfo& info) {
  if (!FromJudge(info, "RPCShowEffect")) return;
  // Dropping unknown codes here means that neither ShowImpact nor the waiting routine asks the
  // pool for an empty name.
  if (BulletEffectName::ListBulletEffectNormalNames(indexImpact).empty()) {
    eng::Log::Warning("combat: impact code " + std::to_string(indexImpact) + " on " + gameObject().name() +
                      " names no effect; ignored");
    return;
  }
  // An impact can arrive before the pool is filled; it is then shown late instead of being lost.
  if (ObjectPooler* pool = Pool(); pool && pool->isReady)
    ShowImpact(indexImpact);
  else
    StartCoroutine(ShowImpactOncePooled(indexImpact));
}

eng::Routine AttackedManager::ShowImpactOncePooled(std::int16_t indexImpact) {
  // The pool is looked up again at each check, since the instance itself may not exist yet when
  // the wait begins.
  co_await eng::WaitUntil([] {
    const ObjectPooler* pool = Pool();
    return pool && pool->isReady;
  });
  ShowImpact(indexImpact);
}

void AttackedManager::ShowImpact(std::int16_t indexImpact) {
  ObjectPooler* pool = Pool();
  if (!pool) return;
  eng::GameObject* effect = nullptr;
  if (indexImpact == BulletEffectName::Bullet_Crane) {
    // The crane's impact holds on to the car body while it plays.
    eng::GameObject* body = allObj_Off.empty() ? nullptr : allObj_Off[0].get();
    // The parent is the first entry of allObj_Off, or the car's root when the list is empty or
    // that entry is gone.
    effect = pool->GetPooledObject(BulletEffectName::Bullet_Impact_Crane2, body ? &body->transform() : &transform());
    if (effect) {
      // A pooled object can still carry the pose of its last use, so position and rotation are
      // both reset.
      effect->transform().SetLocalPosition({});
      effect->transform().SetLocalRotation(eng::Quaternion::identity());
    }
  }
  // Reached by every other impact, and by the crane's when the pool has no object for it. The
  // effect has no parent and a fixed height: a car at (12, 0.4, -7) gets it at (12, 1, -7).
  if (!effect) {
    effect = pool->GetPooledObject(BulletEffectName::ListBulletEffectNormalNames(indexImpact), nullptr);
    if (!effect) return;
    const eng::Vector3 at = transform().position();
    effect->transform().SetPosition({at.x, kImpactHeight, at.z});
    effect->transform().SetRotation(eng::Quaternion::identity());
  }
  // Switched on last, so that whatever starts on activation starts at the right place.
  effect->SetActive(true);
}

// Turns the bullet's tag into a status effect through kSpecialBullets. A tag without a row has no
// effect, and if two rows shared a tag the later one would win, as the search does not stop at a
// match.
void AttackedManager::CheckSpecialBullet(Bullet& bullet) {
  const std::string& tag = bullet.gameObject().tag();
  const SpecialRow* row = nullptr;
  for (const SpecialRow& r : kSpecialBullets)
    if (r.tag == tag) row = &r;
  if (!row) return;
  // Stun, Freeze, PushBack and ThrowUp all ask for kStun at speed share 0 for the bullet's stun
  // time and differ only in the stop mode; PushBack also passes the bullet's forward direction. A
  // slow passes the share of normal speed that is left, so Bullet_Ice_car3 with 0.2 leaves a
  // fifth.
  switch (row->kind) {
    case Special::Slow: MissSpeed(kSlow, row->percent, bullet.slow_timeSkill, kPlainStop, {}); break;
    // Unlike the other slows, this one lasts for the bullet's stun time, not its slow time.
    case Special::SlowForStunTime: MissSpeed(kSlow, row->percent, bullet.stun_timeSkill, kPlainStop, {}); break;
    case Special::PoisonThenSlow:
      StartCoroutine(PoisonMinus(eng::Ref<Bullet>(&bullet), bullet.active_dameSkill, bullet.active_timeSkill));
      MissSpeed(kSlow, row->percent, bullet.slow_timeSkill, kPlainStop, {});
      break;
    case Special::Poison:
      StartCoroutine(PoisonMinus(eng::Ref<Bullet>(&bullet), bullet.active_dameSkill, bullet.active_timeSkill));
      break;
    case Special::Silence: Silent(bullet.silent_timeSkill); break;
    case Special::Stun: MissSpeed(kStun, 0, bullet.stun_timeSkill, kPlainStop, {}); break;
    case Special::Freeze: MissSpeed(kStun, 0, bullet.stun_timeSkill, kFreeze, {}); break;
    case Special::PushBack: MissSpeed(kStun, 0, bullet.stun_timeSkill, kPushBack, bullet.transform().forward()); break;
    case Special::ThrowUp: MissSpeed(kStun, 0, bullet.stun_timeSkill, kThrowUp, {}); break;
  }
}

eng::Routine AttackedManager::PoisonMinus(eng::Ref<Bullet> /*bullet*/, float /*activeDame*/, float /*activeTime*/) {
  co_await eng::WaitSeconds(0);
}

// Throttles area hits by object: the first call for an object returns true and remembers it, and
// further calls return false until ForgetHit removes it after kHitThrottle seconds. Different
// objects do not block each other.
bool AttackedManager::CheckDameObject(eng::GameObject* putDameObject) {
  for (const auto& owner : listTakeGame)
    if (owner.get() == putDameObject) return false;
  listTakeGame.emplace_back(putDameObject);
  StartCoroutine(ForgetHit(eng::Ref<eng::GameObject>(putDameObject)));
  return true;
}

eng::Routine AttackedManager::ForgetHit(eng::Ref<eng::GameObject> owner) {
  co_await eng::WaitSeconds(kHitThrottle);
  for (auto it = listTakeGame.begin(); it != listTakeGame.end(); ++it)
    if (*it == owner) {
      // The erase invalidates the iterator, so the loop must end here. One removal is enough,
      // because CheckDameObject does not add an object that is already listed.
      listTakeGame.erase(it);
      break;
    }
}

void AttackedManager::CheckPushFar(Bullet& bullet) {
  // A bullet without a stun time of its own stuns for the default 2 seconds.
  const float stunTime = bullet.stun_timeSkill != 0 ? bullet.stun_timeSkill : kRhinoDefaultStun;
  if (IsMine()) MissSpeed(kStun, 0, stunTime, kPlainStop, {});
  // The drag time follows from the skill's range: a rankSkill of 30 gives 30 / 15 + 0.3 = 2.3
  // seconds. Unlike the stun above, the drag runs on every client that gets here, not just the
  // owner's.
  PushFar(bullet.gameObject(), bullet.rankSkill / kRangePush + kDragGrace);
}

void AttackedManager::PushFar(eng::GameObject& bullet, float timer) {
  // Synchronised positions would compete with the drag for the car's place, so they are held off
  // until DragTo ends.
  if (auto* sync = GetComponent<SyncTransform>()) sync->notSync = true;
  isPushFar = true;
  // Copies on other clients drag 0.3 seconds longer than the owner's car, for example 2.6 seconds
  // against 2.3.
  StartCoroutine(DragTo(eng::Ref<eng::GameObject>(&bullet), IsMine() ? timer : timer + kDragGrace));
}

// Puts the car at the bullet's x and z each frame and keeps the car's own height. The time runs on
// when the bullet is gone, with the car left where it is. A timer of 0 or less skips the loop and
// clears both flags at once.
eng::Routine AttackedManager::DragTo(eng::Ref<eng::GameObject> bullet, float timer) {
  for (float left = timer; left > 0; left -= world().clock().deltaTime) {
    if (eng::GameObject* b = bullet.get()) {
      const eng::Vector3 at = b->transform().position();
      transform().SetPosition({at.x, transform().position().y, at.z});
    }
    co_await eng::NextFrame();
  }
  isPushFar = false;
  if (auto* sync = GetComponent<SyncTransform>()) sync->notSync = false;
}

// ---- buffs ------------------------------------------------------------

void AttackedManager::HealthBuff() {
  // Only the owner's client heals. The share is cut to a whole number: a maxHealth of 1005 gives
  // 301.
  if (IsMine()) AddHealth(static_cast<int>(static_cast<float>(maxHealth) * kHealthPickupShare));
}

eng::Routine AttackedManager::IEPowerUpBuff() {
  // Worked out once and kept over the wait, so PowerUpOff gets the same amount as PowerUpHealth
  // even if maxHealth has changed meanwhile. With a maxHealth of 1255 it is 125.
  const int amount = static_cast<int>(static_cast<float>(maxHealth) * kPowerUpShare);
  PowerUpHealth(amount);
  co_await eng::WaitSeconds(kPowerUpSeconds);
  PowerUpOff(amount);
}

void AttackedManager::SpawnDeadCarEffect() {
  ObjectPooler* pool = Pool();
  if (!pool) return;
  // Requested without a parent and placed in world space, so the effect is not tied to the car
  // object.
  if (eng::GameObject* effect = pool->GetPooledObject("Death_car_Effect", nullptr)) {
    effect->transform().SetPosition(transform().position());
    effect->transform().SetRotation(eng::Quaternion::identity());
    effect->SetActive(true);
  }
}

// Hangs a pooled visual on the car, with position and euler angles relative to it, and switches it
// off after kBuffVisualSeconds. With no pool or no free object the buff merely goes unseen, as its
// gameplay part is applied elsewhere.
void AttackedManager::ShowBuffVisual(const char* tag, eng::Vector3 position, eng::Vector3 euler, bool isShield) {
  ObjectPooler* pool = Pool();
  if (!pool) return;
  eng::GameObject* visual = pool->GetPooledObject(tag, &transform());
  if (!visual) return;
  visual->transform().SetLocalPosition(position);
  visual->transform().SetLocalEulerAngles(euler);
  visual->SetActive(true);
  SwitchOffLater(*this, *visual, kBuffVisualSeconds);
  // Shield visuals are also listed, so that other code of the class can reach them before their
  // time is up.
  if (isShield) listBuffDef.emplace_back(visual);
}

void AttackedManager::RPC_SpeedBuff(const plat::room::MessageInfo& info) {
  // A message that FromOwner refuses changes nothing; the other buff messages begin with the same
  // check.
  if (!FromOwner(info, "RPC_SpeedBuff")) return;
  ShowBuffVisual("Vfx_speed_buff", {0, 0, 0}, {-90, 90, 0}, false);
}

void AttackedManager::RPC_DameBuff(const plat::room::MessageInfo& info) {
  if (!FromOwner(info, "RPC_DameBuff")) return;
  if (auto* shooter = GetComponent<PlayerShooterManager>()) shooter->BuffDamage(1.0f, 15, 0, false);
  ShowBuffVisual("Vfx_dame_buff", {0, 0.05f, 0}, {-90, 0, 0}, false);
}

void AttackedManager::RPC_DefBuff(const plat::room::MessageInfo& info) {
  if (!FromOwner(info, "RPC_DefBuff")) return;
  ShowBuffVisual("Vfx_shield_buff", {0, 0.2f, 0}, {-90, 180, 0}, true);
}

void AttackedManager::RPC_PowerUpBuff(const plat::room::MessageInfo& info) {
  if (!FromOwner(info, "RPC_PowerUpBuff")) return;
  if (auto* shooter = GetComponent<PlayerShooterManager>()) shooter->BuffDamage(0.1f, 20, -1, false);
  ShowBuffVisual("Vfx_cr_buff", {0, 0.05f, 0}, {-90, 0, 0}, false);
}

// ---- status displays ----------------------------------------------------

void AttackedManager::ShowStunEffect(float time, std::int16_t stun, const plat::room::MessageInfo& info) {
  if (!FromJudge(info, "ShowStunEffect")) return;
  const char* tag = nullptr;
  eng::Vector3 offset;
  // Silence and stun are shown 1.5 above the car's origin and a slow at 0.1, close to it. Any
  // other status code shows nothing.
  switch (stun) {
    case kSilence: tag = "Vfx_silent", offset = {0, 1.5f, 0}; break;
    case kSlow: tag = "Vfx_slow", offset = {0, 0.1f, 0}; break;
    case kStun: tag = "Vfx_stun", offset = {0, 1.5f, 0}; break;
    default: return;
  }
  ObjectPooler* pool = Pool();
  eng::GameObject* visual = pool ? pool->GetPooledObject(tag, &transform()) : nullptr;
  if (!visual) return;
  visual->transform().SetLocalPosition(offset);
  visual->transform().SetLocalRotation(eng::Quaternion::identity());
  visual->SetActive(true);
  // The display lasts as long as the time in the message, so it needs no second message to end it.
  SwitchOffLater(*this, *visual, time);
}

void AttackedManager::ShowIceBallEffect(float time, const plat::room::MessageInfo& info) {
  if (!FromJudge(info, "ShowIceBallEffect")) return;
  ObjectPooler* pool = Pool();
  // Unlike the stun and poison visuals, the ice has no car parent: it takes the car's position
  // once and does not follow it.
  eng::GameObject* ice = pool ? pool->GetPooledObject("IceBallImpact", nullptr) : nullptr;
  if (!ice) return;
  ice->transform().SetPosition(transform().position());
  ice->transform().SetRotation(eng::Quaternion::identity());
  ice->SetActive(true);
  SwitchOffLater(*this, *ice, time);
}

void AttackedManager::ShowPoisonEffect(float time, const plat::room::MessageInfo& info) {
  if (!FromJudge(info, "ShowPoisonEffect")) return;
  ObjectPooler* pool = Pool();
  // Parented to the car at zero offset, so the poison visual moves along with it.
  eng::GameObject* poison = pool ? pool->GetPooledObject("BulletImpactPoisonCar3", &transform()) : nullptr;
  if (!poison) return;
  poison->transform().SetLocalPosition({});
  poison->transform().SetLocalRotation(eng::Quaternion::identity());
  poison->SetActive(true);
  SwitchOffLater(*this, *poison, time);
}

void AttackedManager::PushBack(eng::Vector3 direction, const plat::room::MessageInfo& info) {
  if (!FromJudge(info, "PushBack")) return;
  // Replaces the body's velocity instead of adding to it, so the car's earlier speed does not
  // count: direction (0, 0, 1) gives (0, 0, 50).
  if (auto* body = GetComponent<eng::Rigidbody>()) body->SetVelocity(direction * kPushBackSpeed);
}

void AttackedManager::RPCDoUp(const plat::room::MessageInfo& info) {
  if (!FromJudge(info, "RPCDoUp")) return;
  StartCoroutine(ThrowUp());
}

eng::Routine AttackedManager::ThrowUp() {
  // The starting height is kept as the target of the fall, so the car comes back to its own level:
  // from 0.5 the rise aims at 3.5 and the fall at 0.5 again.
  const float height = transform().position().y;
  // Position sync is held off while the tweens move the car, and returns 0.2 + 0.4 = 0.6 seconds
  // later, when the fall's time has passed.
  if (auto* sync = GetComponent<SyncTransform>()) sync->notSync = true;
  eng::tween::MoveY(transform(), height + kThrowUpHeight, kThrowUpRise);
  co_await eng::WaitSeconds(kThrowUpFallDelay);
  eng::tween::MoveY(transform(), height, kThrowUpFall);
  co_await eng::WaitSeconds(kThrowUpFall);
  if (auto* sync = GetComponent<SyncTransform>()) sync->notSync = false;
}
