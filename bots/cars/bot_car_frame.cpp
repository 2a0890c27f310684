/*
 * Runs the attacks of a bot car from the kind row it points to, so that car types differ by data
 * and override only special steps. Start copies the attack types and, once the ranges are loaded,
 * corrects the reaches; GetCombo draws attack pairs, and IEShot fires the projectile and starts
 * its flash. For the dashing types a turn call from the owner aims the whole car and runs the
 * attack body, IEDash raises isPush, and FixedUpdate moves the owner's car while that flag is up.
 */
#include "bots/cars/bot_car_frame.hpp"

#include <algorithm>
#include <cmath>

#include "bots/bot_attacked_manager.hpp"
#include "combat/bullet.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "match/manager/game_manager.hpp"

using plat::room::MessageInfo;
using plat::room::RpcTarget;

namespace {

// The yaw part of a rotation: x and z dropped, y and w kept.
eng::Quaternion FrameYawOnly(eng::Quaternion q) {
  q.x = 0;
  q.z = 0;
  // Dropping two parts can leave the quaternion shorter than 1, so it is scaled back to a unit
  // rotation.
  return q.normalized();
}

}  // namespace

bool BotCarFrame::SetKind(std::string_view name) {
  const BotCarKind* k = bot_kinds::Named(name);
  if (!k) {
    eng::Log::Warning("bots: no bot car kind \"" + std::string(name) + "\"; " + gameObject().name() +
                      " keeps its kind");
    return false;
  }
  kind_ = k;
  return true;
}

void BotCarFrame::Awake() {
  BotController::Awake();
  if (!anim) anim = GetComponent<eng::Animator>();
}

void BotCarFrame::Start() {
  BotController::Start();
  // The types are copied here once, so a kind set after Start changes combos, shots and sounds but
  // not typeSkill or the reaches.
  for (std::size_t i = 0; i < 4; ++i) typeSkill[i] = kind_->types[i];
  swordSkill4 = isAttack3 = isPush = false;
  immediatelyShoot = {};
  isLookAt = {};
  if (!rb) rb = GetComponent<eng::Rigidbody>();
  if (!kind_->reach.empty()) StartCoroutine(WaitToGetProfile());
}

eng::Routine BotCarFrame::WaitToGetProfile() {
  co_await eng::WaitUntil([this] { return isRangeReady; });
  for (const BotReachFix& fix : kind_->reach) {
    if (fix.target < 1 || fix.target > 4) continue;
    // Fixes run in table order on the squared reaches. {3, 3, 0.25} quarters attack 3's own value,
    // which halves its distance; {3, 0, 56} has no source, so from is 1 and the result is 56.
    const float from = fix.source >= 1 && fix.source <= 4 ? rangeSKill[static_cast<std::size_t>(fix.source - 1)] : 1;
    rangeSKill[static_cast<std::size_t>(fix.target - 1)] = from * fix.scale;
  }
}

void BotCarFrame::FixedUpdate() {
  if (!isPush || !IsMine()) return;
  const float step = world().clock().fixedDeltaTime;
  // With a fixed step of 0.02 s the speed is 1000 * 0.02 = 20 units a second, and a kinematic car
  // moves 0.4 units a step.
  const eng::Vector3 velocity = transform().forward() * 1000.0f * step;
  eng::Rigidbody* body = rb.get();
  if (body) body->SetVelocity(velocity);
  // A kinematic body follows its transform: the push moves the car itself.
  if (!body || body->isKinematic()) transform().SetPosition(transform().position() + velocity * step);
}

void BotCarFrame::GetCombo(int& indexFirst, int& indexSecond, bool& isBuff) {
  // With no combos the caller's values stay as they were.
  if (kind_->combos.empty()) return;
  const int r = world().random().Range(0, static_cast<int>(kind_->combos.size()));
  const BotCombo& row = kind_->combos[static_cast<std::size_t>(r)];
  indexFirst = row.first;
  isBuff = row.isBuff;
  if (row.fromReady) {
    // Attack numbers start at 1 and the flags at 0: {1, 2, 4} sets flags 0, 1 and 3, and
    // GetRandomBullet chooses among those attacks.
    bool allowed[4] = {};
    for (int k = 0; k < row.count; ++k)
      if (row.second[static_cast<std::size_t>(k)] >= 1 && row.second[static_cast<std::size_t>(k)] <= 4)
        allowed[row.second[static_cast<std::size_t>(k)] - 1] = true;
    indexSecond = GetRandomBullet(allowed[0], allowed[1], allowed[2], allowed[3]);
  } else if (row.count > 1) {
    indexSecond = row.second[static_cast<std::size_t>(world().random().Range(0, row.count))];
  } else {
    indexSecond = row.second[0];
  }
}

// ---- aiming ----

void BotCarFrame::PredictPosition(int index, bool onlyRegion) {
  lastAimSent = player.get() != nullptr;
  BotController::PredictPosition(index, onlyRegion);
}

eng::Transform* BotCarFrame::TurretOf(int n) const {
  eng::GameObject* o = Turret(n);
  return o ? &o->transform() : nullptr;
}

void BotCarFrame::EndEarly() {
  isRocketBotRotate = false;
  swordSkill4 = false;
  if (eng::NavMeshAgent* agent = nav.get(); agent && agent->enabled()) agent->SetStopped(false);
}

// ---- hooks ----

void BotCarFrame::Rpc_PlaySound(std::int16_t index) {
  if (index < 0 || index > 4) return;
  CarSoundLink::Get().Play(kind_->family, index, transform());
}

void BotCarFrame::ShowAnim(int index) {
  if (index < 1 || index > 4) return;
  const std::string_view state = kind_->anyIndex ? kind_->anims[0] : kind_->anims[static_cast<std::size_t>(index - 1)];
  if (eng::Animator* a = anim.get(); a && !state.empty()) a->Play(state);
}

// ---- projectiles ----

bool BotCarFrame::Ready() const { return GameManager::Instance.get() && profile && profile->isReady; }

std::string BotCarFrame::PoolKey() const {
  const ProfileBotController* p = profile.get();
  if (!p) return {};
  const BotInfor::BotCar* car = p->CurrentCar();
  return rec::TextString(p->Bot.Name) + "_" + std::to_string(car ? car->carId : 0);
}

float BotCarFrame::BonusOf(int attack) const {
  if (attack < 1 || attack > 4) return 0;
  const float v = listPercentDameSkills[static_cast<std::size_t>(attack - 1)];
  return v > 0 ? v : 0;
}

float BotCarFrame::MuzzleOffset(const eng::GameObject* spawn) const {
  if (!spawn) return 0;
  const eng::Vector3 s = spawn->transform().position();
  const eng::Vector3 c = transform().position();
  // The car's centre is lifted to the muzzle's height, so height plays no part: a muzzle at (3, 2,
  // 4) and a car at the origin give 5.
  return eng::Vector3::Distance(s, {c.x, s.y, c.z});
}

float& BotCarFrame::OffsetOf(int n) {
  switch (n) {
    case 2: return offset2;
    case 3: return offset3;
    case 4: return offset4;
    default: return offset1;
  }
}

eng::Routine BotCarFrame::IEShot(int n) {
  const BotShot* shot = kind_->ShotOf(n);
  if (!shot) {
    co_await eng::NextFrame();
    co_return;
  }
  eng::GameObject* spawn = BulletSpawn(shot->spawn);
  float offset = 0;
  // The measured offset is also kept in the attack's own field; an unmeasured shot passes 0 and
  // leaves that field alone.
  if (shot->measureOffset) offset = OffsetOf(n) = MuzzleOffset(spawn);
  const bool spawned =
      spawn && RespawnBullet(std::string(shot->tag), &spawn->transform(), !shot->spawnRotation, offset, BonusOf(n), 0);
  // The flash runs beside this body and does not lengthen it. Unless the row asks for a spawned
  // shot, it shows even when nothing was fired.
  if (shot->flash >= 0 && (spawned || !shot->flashOnlyWhenSpawned)) StartCoroutine(ShowFlash(FlashOf(shot->flash)));
  co_await eng::WaitSeconds(0.1);
}

// The flash is taken by value because the routine outlives the caller's temporary. With two groups
// and the default times, the first shows from 0 to 0.2 s and the second from 0.3 to 0.5 s.
eng::Routine BotCarFrame::ShowFlash(Flash flash) {
  if (flash.lead) co_await eng::WaitSeconds(0);
  for (std::size_t g = 0; g < flash.groups.size(); ++g) {
    if (g > 0) co_await eng::WaitSeconds(flash.gap);
    if (eng::Animator* a = anim.get(); a && !flash.anim.empty()) a->Play(flash.anim);
    for (auto& o : flash.groups[g])
      if (eng::GameObject* obj = o.get()) obj->SetActive(true);
    co_await eng::WaitSeconds(flash.hold);
    for (auto& o : flash.groups[g])
      if (eng::GameObject* obj = o.get()) obj->SetActive(false);
  }
}

// ---- turning the whole car ----

void BotCarFrame::UseCarTurn(std::vector<int> attacks) {
  auto* view = gameObject().GetOrAddComponent<plat::room::NetworkView>();
  view->RegisterRpc("OnSetAdjust", &BotCarFrame::OnSetAdjust, this);
  for (int n : attacks) {
    switch (n) {
      case 2: view->RegisterRpc("RotateCarAfter2", &BotCarFrame::RotateCarAfter2, this); break;
      // Attack 3's call has no number in its name, so senders must use "RotateCarAfter".
      case 3: view->RegisterRpc("RotateCarAfter", &BotCarFrame::RotateCarAfter3, this); break;
      case 4: view->RegisterRpc("RotateCarAfter4", &BotCarFrame::RotateCarAfter4, this); break;
      default: break;
    }
  }
}

bool BotCarFrame::RotateCar() {
  const eng::GameObject* target = player.get();
  if (!target) return false;
  SendAll("OnSetAdjust", false, true, target->transform().position() - transform().position());
  return true;
}

void BotCarFrame::OnSetAdjust(bool value, eng::Vector3 direction, const MessageInfo& info) {
  if (!FromOwner(info)) {
    eng::Log::Warning("bots: \"OnSetAdjust\" on " + gameObject().name() + " not from its owner; ignored");
    return;
  }
  isAdjust = value;
  targetPos = direction;
  // Without this stop, a call 0.2 s after another would lose its direction after 0.1 s, when the
  // older countdown ended.
  StopCoroutine(adjust_);
  adjust_ = StartCoroutine(CountDownAdjust());
}

eng::Routine BotCarFrame::CountDownAdjust() {
  co_await eng::WaitSeconds(0.3);
  isAdjust = false;
  targetPos = {};
}

void BotCarFrame::RotateCarAfter(int n, eng::Vector3 aim, const MessageInfo& info) {
  if (!FromOwner(info)) {
    eng::Log::Warning("bots: a turn call on " + gameObject().name() + " not from its owner; ignored");
    return;
  }
  // aim is a world point, unlike the direction OnSetAdjust takes. A look shorter than 0.001 units
  // has no usable direction, so the car keeps its rotation.
  eng::Vector3 look = aim - transform().position();
  if (look.sqrMagnitude() > 1e-6f) transform().SetLocalRotation(FrameYawOnly(eng::Quaternion::LookRotation(look)));
  Rpc_AttackN(n);
}

eng::Routine BotCarFrame::IEDash(eng::Ref<eng::GameObject> hitObject, float bonus) {
  if (!Ready()) {
    isRocketBotRotate = false;
    co_await eng::WaitSeconds(0.1);
    co_return;
  }
  const float yaw = transform().eulerAngles().y;
  eng::tween::Rotate(transform(), {0, yaw, 0}, 0.02f);
  co_await eng::WaitSeconds(0.2);
  Bullet* part = nullptr;
  if (eng::GameObject* hit = hitObject.get()) {
    part = hit->GetComponent<Bullet>();
    if (part) AssignAttribute(*part, 0, bonus, 0);
  }
  isPush = true;
  if (eng::GameObject* hit = hitObject.get()) hit->SetActive(true);
  // The reach is the hit object's, loaded when it was switched on.
  const float reach = part && hitObject ? part->rankSkill : 0;
  co_await eng::WaitSeconds(0.05);
  // With a reach of 5 the push lasts 0.05 + 0.5 = 0.55 s; with no hit object it lasts 0.05 s.
  co_await eng::WaitSeconds(reach / 10);
  isPush = false;
  co_await eng::WaitSeconds(0.2);
  if (eng::GameObject* hit = hitObject.get()) hit->SetActive(false);
  isRocketBotRotate = false;
  co_await eng::WaitSeconds(0.1);
}
