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
#include "match/game_manager.hpp"

using plat::room::MessageInfo;
using plat::room::RpcTarget;

namespace {

// The yaw part of a rotation: x and z dropped, y and w kept.
eng::Quaternion FrameYawOnly(eng::Quaternion q) {
  q.x = 0;
  q.z = 0;
  return q.normalized();
}

// A ground-plane turn of a horizontal vector by `degrees`.
eng::Vector3 FrameTurn(eng::Vector3 v, float degrees) {
  const float a = degrees * 0.017453292f;
  return {v.x * std::cos(a) + v.z * std::sin(a), 0, v.z * std::cos(a) - v.x * std::sin(a)};
}

}  // namespace

bool BotCarFrame::FromOwner(const MessageInfo& info) const {
  const auto* view = GetComponent<plat::room::NetworkView>();
  if (!view || view->viewId() == 0) return true;
  return info.sender && info.sender->actorNumber == view->controllerActor();
}

void BotCarFrame::Awake() {
  BotController::Awake();
  if (!anim) anim = GetComponent<eng::Animator>();
  auto* view = gameObject().GetOrAddComponent<plat::room::NetworkView>();
  view->RegisterRpc("SetRotate1", &BotCarFrame::SetRotate1, this);
  view->RegisterRpc("SetRotateTurret2", &BotCarFrame::SetRotateTurret2, this);
  view->RegisterRpc("SetRotateTurret3", &BotCarFrame::SetRotateTurret3, this);
  view->RegisterRpc("SetRotateTurret4", &BotCarFrame::SetRotateTurret4, this);
  view->RegisterRpc("SetImRotateTurret2", &BotCarFrame::SetImRotateTurret2, this);
  view->RegisterRpc("SetImRotateTurret3", &BotCarFrame::SetImRotateTurret3, this);
  view->RegisterRpc("SetImRotateTurret4", &BotCarFrame::SetImRotateTurret4, this);
  view->RegisterRpc("SetPredictRegion2", &BotCarFrame::SetPredictRegion2, this);
  view->RegisterRpc("SetPredictRegion3", &BotCarFrame::SetPredictRegion3, this);
  view->RegisterRpc("SetPredictRegion4", &BotCarFrame::SetPredictRegion4, this);
}

void BotCarFrame::Start() {
  BotController::Start();
  for (std::size_t i = 0; i < 4; ++i) typeSkill[i] = kind_.types[i];
  swordSkill4 = isAttack3 = isPush = false;
  immediatelyShoot = {};
  isLookAt = {};
  if (!rb) rb = GetComponent<eng::Rigidbody>();
  if (!kind_.reach.empty()) StartCoroutine(WaitToGetProfile());
}

eng::Routine BotCarFrame::WaitToGetProfile() {
  co_await eng::WaitUntil([this] { return isRangeReady; });
  for (const BotReachFix& fix : kind_.reach) {
    if (fix.target < 1 || fix.target > 4) continue;
    const float from = fix.source >= 1 && fix.source <= 4 ? rangeSKill[static_cast<std::size_t>(fix.source - 1)] : 1;
    rangeSKill[static_cast<std::size_t>(fix.target - 1)] = from * fix.scale;
  }
}

void BotCarFrame::FixedUpdate() {
  if (!isPush || !IsMine()) return;
  const float step = world().clock().fixedDeltaTime;
  const eng::Vector3 velocity = transform().forward() * 1000.0f * step;
  eng::Rigidbody* body = rb.get();
  if (body) body->SetVelocity(velocity);
  // A kinematic body follows its transform: the push moves the car itself.
  if (!body || body->isKinematic()) transform().SetPosition(transform().position() + velocity * step);
}

// ---- the shoot step ----

eng::Routine BotCarFrame::Shoot() {
  const eng::GameObject* target = player.get();
  if (!target || target->name() == "Flag" || swordSkill4 || isAttack3) co_return;
  CheckCanAttack(true, true, true, true);
  if (std::none_of(canAttack.begin(), canAttack.end(), [](bool b) { return b; })) co_return;
  if (!profile || !profile->profileAI.isShootCombo) {
    co_await SelectAttack(true, true, true, true);
    co_return;
  }
  int first = 0, second = 0;
  bool isBuff = false;
  GetCombo(first, second, isBuff);
  if (CheckSkillCanAttack(first)) {
    co_await PerformanceAttack(first);
    co_await eng::WaitSeconds(isBuff ? 0.2 : 1.0);
  }
  if (CheckSkillCanAttack(second))
    co_await PerformanceAttack(second);
  else
    co_await SelectAttack(true, true, true, true);
}

void BotCarFrame::GetCombo(int& indexFirst, int& indexSecond, bool& isBuff) {
  if (kind_.combos.empty()) return;
  const int r = world().random().Range(0, static_cast<int>(kind_.combos.size()));
  const BotCombo& row = kind_.combos[static_cast<std::size_t>(r)];
  indexFirst = row.first;
  isBuff = row.isBuff;
  if (row.fromReady) {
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

eng::Routine BotCarFrame::SelectAttack(bool value1, bool value2, bool value3, bool value4) {
  const int n = GetRandomBullet(value1, value2, value3, value4);
  if (n < 1) co_return;
  co_await PerformanceAttack(n);
}

eng::Routine BotCarFrame::PerformanceAttack(int index) {
  switch (index) {
    case 1: co_await Shoot1(); break;
    case 2: co_await Shoot2(); break;
    case 3: co_await Shoot3(); break;
    case 4: co_await Shoot4(); break;
    default: break;
  }
}

void BotCarFrame::CheckCanAttack(bool v1, bool v2, bool v3, bool v4) {
  const eng::GameObject* target = player.get();
  if (!target) return;
  const eng::Vector3 here = transform().position();
  const eng::Vector3 there = target->transform().position();
  const float d2 = (there - here).sqrMagnitude();
  const bool obstacle = HasObstacle(here, there);
  const bool allowed[4] = {v1, v2, v3, v4};
  for (int n = 1; n <= 4; ++n)
    if (allowed[n - 1]) canAttack[static_cast<std::size_t>(n - 1)] = CanAttack(n, d2, obstacle);
}

bool BotCarFrame::CheckSkillCanAttack(int index) const {
  return index >= 1 && index <= 4 && canAttack[static_cast<std::size_t>(index - 1)];
}

// ---- firing ----

eng::Routine BotCarFrame::Shoot1() { co_await Attack1(); }

eng::Routine BotCarFrame::Attack1() {
  timerAttack[0] = 0;
  canAttack[0] = false;
  co_await eng::NextFrame();
  RotateTurret1();
  ShowAnim(1);
}

void BotCarFrame::RotateTurret1() {
  if (const eng::GameObject* target = player.get()) SendAll("SetRotate1", false, target->transform().position());
}

eng::Routine BotCarFrame::ShootSkill(int n) {
  const eng::GameObject* target = player.get();
  if (!target) co_return;
  previousLocation = target->transform().position();
  co_await eng::WaitSeconds(0.1);
  const TypeSkill type = typeSkill[static_cast<std::size_t>(n - 1)];
  if (!RotateTurretSkill(n, type == TypeSkill::STRAIGHT)) co_return;
  if (type == TypeSkill::FALL || type == TypeSkill::STRAIGHT) co_await eng::WaitSeconds(0.4);
  const bool need = type == TypeSkill::FALL || type == TypeSkill::STRAIGHT;
  const bool region = type == TypeSkill::FALL;
  switch (n) {
    case 2: co_await Attack2(need, region); break;
    case 3: co_await Attack3(need, region); break;
    default: co_await Attack4(need, region); break;
  }
}

eng::Routine BotCarFrame::AttackSkill(int n, bool isNeedPrePosition, bool isRegion) {
  const auto i = static_cast<std::size_t>(n - 1);
  timerAttack[i] = 0;
  canAttack[i] = false;
  co_await eng::NextFrame();
  if (isNeedPrePosition) {
    // A target lost since the turret started turning sends nothing: the
    // attack's window closes at once instead of holding the bot's turns.
    if (!player) isSkill[i] = false;
    PredictPosition(n, isRegion);
  } else {
    Rpc_Attack(n);
    StartCoroutine(CountDownSkill(n));
  }
  ShowAnim(n < 4 ? n : 3);
}

void BotCarFrame::Rpc_Attack(int n) {
  switch (n) {
    case 1: StartCoroutine(IEAttack1()); break;
    case 2: StartCoroutine(IEAttack2()); break;
    case 3: StartCoroutine(IEAttack3()); break;
    case 4: StartCoroutine(IEAttack4()); break;
    default: return;
  }
  Rpc_PlaySound(static_cast<std::int16_t>(n));
}

// ---- aiming ----

void BotCarFrame::PredictPosition(int index, bool onlyRegion) {
  lastAimSent = false;
  const eng::GameObject* target = player.get();
  if (!target) return;
  lastAimSent = true;
  const eng::Vector3 p = target->transform().position();
  eng::Vector3 aim = p;
  const int f = world().random().Range(0, 100);
  if (profile && profile->profileAI.rateShoot < f) {
    // A miss lands beside the target, off the line from the target to the bot.
    eng::Vector3 v = transform().position() - p;
    v.y = 0;
    const int a = onlyRegion ? world().random().Range(0, 180) : world().random().Range(60, 90);
    const bool side = world().random().Range(0, 2) == 1;
    v = FrameTurn(v, side ? -static_cast<float>(a) : static_cast<float>(a));
    const float r = onlyRegion ? world().random().Range(3.0f, 5.0f) : world().random().Range(2.0f, 3.0f);
    if (v.sqrMagnitude() > 1e-6f) aim = p + v.normalized() * r;
  }
  if (onlyRegion)
    SetRegionPosition(index, {aim.x, 0, aim.z});
  else
    RotateTurret(aim, index);
}

void BotCarFrame::RotateTurret(eng::Vector3 position, int index) {
  static constexpr std::string_view names[] = {"SetImRotateTurret2", "SetImRotateTurret3", "SetImRotateTurret4"};
  if (index >= 2 && index <= 4) SendAll(names[index - 2], false, position);
}

void BotCarFrame::SetRegionPosition(int index, eng::Vector3 position) {
  static constexpr std::string_view names[] = {"SetPredictRegion2", "SetPredictRegion3", "SetPredictRegion4"};
  if (index >= 2 && index <= 4) SendAll(names[index - 2], false, position);
}

bool BotCarFrame::RotateTurretSkill(int n, bool isStraight) {
  const eng::GameObject* target = player.get();
  if (!target) return false;
  if (!isStraight) return true;
  static constexpr std::string_view names[] = {"SetRotateTurret2", "SetRotateTurret3", "SetRotateTurret4"};
  SendAll(names[n - 2], false, target->transform().position());
  return true;
}

eng::Transform* BotCarFrame::TurretOf(int n) const {
  const eng::Ref<eng::GameObject>* refs[] = {&turret1, &turret2, &turret3, &turret4};
  if (n < 1 || n > 4) return nullptr;
  eng::GameObject* o = refs[n - 1]->get();
  return o ? &o->transform() : nullptr;
}

void BotCarFrame::SetRotate1(eng::Vector3 position, const MessageInfo& info) {
  if (!FromOwner(info)) return;
  isSkill[0] = true;
  targetPos = position;
  isLookAt[0] = true;
  if (eng::Transform* t = TurretOf(1)) t->LookAt({position.x, t->position().y, position.z});
  Rpc_Attack(1);
  StartCoroutine(CountDownSkill(1));
}

void BotCarFrame::SetRotateTurret(int n, eng::Vector3 position, const MessageInfo& info) {
  if (!FromOwner(info) || n < 2 || n > 4) return;
  isLookAt[static_cast<std::size_t>(n - 1)] = true;
  isSkill[static_cast<std::size_t>(n - 1)] = true;
  if (eng::Transform* t = TurretOf(n)) t->LookAt({position.x, t->position().y, position.z});
}

void BotCarFrame::SetImRotateTurret(int n, eng::Vector3 position, const MessageInfo& info) {
  if (!FromOwner(info) || n < 2 || n > 4) return;
  if (eng::Transform* t = TurretOf(n)) t->LookAt({position.x, t->position().y, position.z});
  Rpc_Attack(n);
  immediatelyShoot[static_cast<std::size_t>(n - 1)] = true;
  StartCoroutine(CountDownSkill(n));
}

void BotCarFrame::SetPredictRegion(int n, eng::Vector3 position, const MessageInfo& info) {
  if (!FromOwner(info) || n < 2 || n > 4) return;
  const eng::Ref<eng::GameObject>* markers[] = {&regionObj2, &regionObj3, &regionObj4};
  if (eng::GameObject* marker = markers[n - 2]->get()) marker->transform().SetPosition({position.x, 0.05f, position.z});
  Rpc_Attack(n);
  StartCoroutine(CountDownSkill(n));
}

eng::Routine BotCarFrame::CountDownSkill(int index) {
  if (index < 1 || index > 4) co_return;
  const auto i = static_cast<std::size_t>(index - 1);
  co_await eng::WaitSeconds(0.1);
  immediatelyShoot[i] = false;
  isLookAt[i] = false;
  co_await eng::WaitSeconds(index == 1 ? 1.0 : 1.3);
  isSkill[i] = false;
}

void BotCarFrame::StopToShoot() {
  if (eng::NavMeshAgent* agent = nav.get()) {
    agent->SetVelocity({});
    if (agent->enabled()) agent->SetStopped(true);
  }
  isIdle = true;
  isRocketBotRotate = true;
}

void BotCarFrame::EndEarly() {
  isRocketBotRotate = false;
  swordSkill4 = false;
  if (eng::NavMeshAgent* agent = nav.get(); agent && agent->enabled()) agent->SetStopped(false);
}

// ---- hooks ----

void BotCarFrame::Rpc_PlaySound(std::int16_t index) {
  if (index < 0 || index > 4) return;
  CarSoundLink::Get().Play(kind_.family, index, transform());
}

void BotCarFrame::ShowAnim(int index) {
  if (index < 1 || index > 4) return;
  const std::string_view state = kind_.anyIndex ? kind_.anims[0] : kind_.anims[static_cast<std::size_t>(index - 1)];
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

void BotCarFrame::AssignAttribute(Bullet& b, float offset, float percentAddDame, float addRange) {
  const ProfileBotController* p = profile.get();
  const BotInfor::BotCar* car = p ? p->CurrentCar() : nullptr;
  b.offset = offset;
  b.owner = &gameObject();
  b.percentBuffDame = percentAddDame;
  b.addRange = addRange;
  b.typeTurret = Bullet::Rote;
  b.isBot = true;
  b.star = car ? car->star : 1;
  if (p) b.botID = p->Bot.botID;
  if (const GameManager* match = GameManager::Instance.get(); match && match->modeGame == ModeType::TEAM && p)
    b.teamID = p->Bot.teamID;
}

bool BotCarFrame::RespawnBullet(eng::GameObject* object, float percentAddDame) {
  if (!object || !Ready()) return false;
  if (auto* b = object->GetComponent<Bullet>()) AssignAttribute(*b, 0, percentAddDame, 0);
  object->SetActive(true);
  return true;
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
  return eng::Vector3::Distance(s, {c.x, s.y, c.z});
}

eng::GameObject* BotCarFrame::SpawnOf(int n) const {
  switch (n) {
    case 1: return bullet_Spawn1.get();
    case 2: return bullet_Spawn2.get();
    case 3: return bullet_Spawn3.get();
    case 4: return bullet_Spawn4.get();
    default: return nullptr;
  }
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
  const BotShot* shot = kind_.ShotOf(n);
  if (!shot) {
    co_await eng::NextFrame();
    co_return;
  }
  eng::GameObject* spawn = SpawnOf(shot->spawn);
  float offset = 0;
  if (shot->measureOffset) offset = OffsetOf(n) = MuzzleOffset(spawn);
  const bool spawned =
      spawn && RespawnBullet(std::string(shot->tag), &spawn->transform(), !shot->spawnRotation, offset, BonusOf(n), 0);
  if (shot->flash >= 0 && (spawned || !shot->flashOnlyWhenSpawned)) StartCoroutine(ShowFlash(FlashOf(shot->flash)));
  co_await eng::WaitSeconds(0.1);
}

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

// ---- buffs ----

void BotCarFrame::BuffDamage(float percentDame, float activeTime, int skillIndex) {
  if (skillIndex < -1 || skillIndex > 3) return;
  StartCoroutine(IEBuffDamage(percentDame, activeTime, skillIndex));
}

eng::Routine BotCarFrame::IEBuffDamage(float percent, float time, int index) {
  for (std::size_t i = 0; i < 4; ++i)
    if (index == -1 || static_cast<int>(i) == index) listPercentDameSkills[i] += percent;
  co_await eng::WaitSeconds(time);
  for (std::size_t i = 0; i < 4; ++i)
    if (index == -1 || static_cast<int>(i) == index) listPercentDameSkills[i] -= percent;
}

void BotCarFrame::BuffDef(float percentDef, float activeTime) {
  if (BotAttackedManager* h = botHealth.get()) h->CallDefBuff(percentDef, activeTime);
}

void BotCarFrame::BuffPower(float percentSpeed, int addHealth, float activeTime, float /*activeDame*/, bool isDirect) {
  if (BotAttackedManager* h = botHealth.get(); h && isDirect) h->AddHealth(addHealth);
  if (percentSpeed > 0) StartCoroutine(IEBuffSpeed(percentSpeed, activeTime));
}

eng::Routine BotCarFrame::IEBuffSpeed(float percent, float time) {
  const float add = percentSpeed * percent;
  speed += add;
  if (eng::NavMeshAgent* agent = nav.get()) agent->SetSpeed(speed);
  co_await eng::WaitSeconds(time);
  speed -= add;
  if (eng::NavMeshAgent* agent = nav.get()) agent->SetSpeed(speed);
}

void BotCarFrame::BuffRange(float addRange, float activeTime, int skillIndex) {
  if (skillIndex < 0 || skillIndex > 3) return;
  StartCoroutine(IEBuffRange(addRange, activeTime, skillIndex));
}

eng::Routine BotCarFrame::IEBuffRange(float add, float time, int index) {
  listAddRanges[static_cast<std::size_t>(index)] += add;
  co_await eng::WaitSeconds(time);
  listAddRanges[static_cast<std::size_t>(index)] -= add;
}

// ---- turning the whole car ----

void BotCarFrame::UseCarTurn(std::vector<int> attacks) {
  auto* view = gameObject().GetOrAddComponent<plat::room::NetworkView>();
  view->RegisterRpc("OnSetAdjust", &BotCarFrame::OnSetAdjust, this);
  for (int n : attacks) {
    switch (n) {
      case 2: view->RegisterRpc("RotateCarAfter2", &BotCarFrame::RotateCarAfter2, this); break;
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
  eng::Vector3 look = aim - transform().position();
  if (look.sqrMagnitude() > 1e-6f) transform().SetLocalRotation(FrameYawOnly(eng::Quaternion::LookRotation(look)));
  Rpc_Attack(n);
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
  co_await eng::WaitSeconds(reach / 10);
  isPush = false;
  co_await eng::WaitSeconds(0.2);
  if (eng::GameObject* hit = hitObject.get()) hit->SetActive(false);
  isRocketBotRotate = false;
  co_await eng::WaitSeconds(0.1);
}
