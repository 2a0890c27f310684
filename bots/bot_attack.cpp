// When a bot fires, which attack it uses, the cooldowns and the spawning of
// its projectiles. The choosing runs on the owner; the shots reach every
// client as remote calls, and each client spawns its own projectiles.
#include <algorithm>
#include <vector>

#include "bots/bot_attacked_manager.hpp"
#include "bots/bot_controller.hpp"
#include "combat/bullet.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "match/manager/game_manager.hpp"
#include "match/pool/object_pooler.hpp"

namespace {
// Attacks are numbered from 1 and the arrays from 0. An index of 0 would wrap to a huge value, so
// check with ValidAttack first.
std::size_t Slot(int index) { return static_cast<std::size_t>(index - 1); }
bool ValidAttack(int index) { return index >= 1 && index <= 4; }
}  // namespace

// Null means either a number outside 1 to 4 or a turret that is not set; callers test for it.
eng::GameObject* BotController::Turret(int index) const {
  const eng::Ref<eng::GameObject>* refs[] = {&turret1, &turret2, &turret3, &turret4};
  return ValidAttack(index) ? refs[Slot(index)]->get() : nullptr;
}

eng::GameObject* BotController::BulletSpawn(int index) const {
  const eng::Ref<eng::GameObject>* refs[] = {&bullet_Spawn1, &bullet_Spawn2, &bullet_Spawn3, &bullet_Spawn4};
  return ValidAttack(index) ? refs[Slot(index)]->get() : nullptr;
}

eng::GameObject* BotController::RegionObj(int index) const {
  const eng::Ref<eng::GameObject>* refs[] = {&regionObj2, &regionObj3, &regionObj4};
  return index >= 2 && index <= 4 ? refs[index - 2]->get() : nullptr;
}

float BotController::Offset(int index) const {
  const float values[] = {offset1, offset2, offset3, offset4};
  return ValidAttack(index) ? values[Slot(index)] : 0;
}

// Ends for good on death or loss of ownership, so it has to be started again afterwards. Shoot is
// awaited, so one attack sequence finishes before the next is considered.
eng::Routine BotController::ShootLoop() {
  while (true) {
    if (isDie || !IsMine()) co_return;
    // An open isSkill window of one attack blocks all four. In the STRAIGHTATTACK state the delay
    // below is skipped and the bot tries again on the next frame.
    if (timerFreeze <= 0 && std::none_of(isSkill.begin(), isSkill.end(), [](bool b) { return b; })) co_await Shoot();
    if (GetCurrrentState() != DecisionBot::STRAIGHTATTACK) co_await eng::WaitSeconds(delayAttack);
    co_await eng::NextFrame();
  }
}

// Refreshes canAttack for the current distance and obstacles, then either plays a two-step combo
// or picks one usable attack at random.
eng::Routine BotController::Shoot() {
  const eng::GameObject* target = player.get();
  if (!target || target->name() == "Flag" || swordSkill4 || isAttack3) co_return;
  CheckCanAttack(true, true, true, true);
  if (std::none_of(canAttack.begin(), canAttack.end(), [](bool b) { return b; })) co_return;
  const ProfileBotController* p = profile.get();
  if (!p || !p->profileAI.isShootCombo) {
    co_await SelectAttack(true, true, true, true);
    co_return;
  }
  int indexFirst = 0, indexSecond = 0;
  bool isBuff = false;
  GetCombo(indexFirst, indexSecond, isBuff);
  // The first step may be skipped while the second still runs. The wait between them is 0.2
  // seconds after a buff and 1 second otherwise.
  if (CheckSkillCanAttack(indexFirst)) {
    co_await PerformanceAttack(indexFirst);
    co_await eng::WaitSeconds(isBuff ? 0.2 : 1.0);
  }
  // CoolDown may have changed the flags during the wait, so the second attack is tested only now;
  // if it is not ready, a random usable one takes its place.
  if (CheckSkillCanAttack(indexSecond))
    co_await PerformanceAttack(indexSecond);
  else
    co_await SelectAttack(true, true, true, true);
}

// Leaves the caller's zeros in place. Zero fails CheckSkillCanAttack, so Shoot goes straight on to
// SelectAttack.
void BotController::GetCombo(int& /*indexFirst*/, int& /*indexSecond*/, bool& /*isBuff*/) {}

eng::Routine BotController::SelectAttack(bool value1, bool value2, bool value3, bool value4) {
  const int index = GetRandomBullet(value1, value2, value3, value4);
  if (index == -1) co_return;
  co_await PerformanceAttack(index);
}

eng::Routine BotController::PerformanceAttack(int index) {
  switch (index) {
    case 1: co_await Shoot1(); break;
    case 2: co_await Shoot2(); break;
    case 3: co_await Shoot3(); break;
    case 4: co_await Shoot4(); break;
    default: break;
  }
}

// Each usable attack has the same chance. With 1 and 3 usable the list is {1, 3} and the draw is 0
// or 1; -1 means there is nothing to fire.
int BotController::GetRandomBullet(bool value1, bool value2, bool value3, bool value4) {
  const bool allowed[] = {value1, value2, value3, value4};
  std::vector<int> ready;
  for (int n = 1; n <= 4; ++n)
    if (allowed[n - 1] && canAttack[Slot(n)]) ready.push_back(n);
  if (ready.empty()) return -1;
  return ready[static_cast<std::size_t>(world().random().Range(0, static_cast<int>(ready.size())))];
}

// Narrows canAttack from "cooled down" to "usable now". An attack cleared here for range or an
// obstacle is not lost: its timer has already reached coolDown, so the next CoolDown sets the flag
// again. Without a target the flags stay as they are.
void BotController::CheckCanAttack(bool value1, bool value2, bool value3, bool value4) {
  const eng::GameObject* target = player.get();
  if (!target) return;
  const eng::Vector3 here = transform().position();
  const eng::Vector3 there = target->transform().position();
  const float d2 = (there - here).sqrMagnitude();
  const bool obstacle = HasObstacle(here, there);
  const bool allowed[] = {value1, value2, value3, value4};
  for (int n = 1; n <= 4; ++n)
    if (allowed[n - 1]) canAttack[Slot(n)] = CanAttack(n, d2, rangeSKill[Slot(n)], obstacle, typeSkill[Slot(n)]);
}

// Both distances are squared, so a sqrRange of 49 reaches 7 units. The old canAttack flag goes
// into the result, so this can take readiness away but not grant it.
bool BotController::CanAttack(int index, float sqrDistance, float sqrRange, bool obstacle, TypeSkill type) const {
  if (!ValidAttack(index) || sqrDistance > sqrRange) return false;
  const bool ready = canAttack[Slot(index)];
  const AttackedManager* health = botHealth.get();
  // A bot without a health component counts as not held.
  const bool held = health && (health->isStun || health->isPushFar || health->isSlient);
  // AUTO needs a clear line but works while held, AOE is the reverse, and STRAIGHT needs both.
  // Other types, FALL among them, need just range and cooldown.
  switch (type) {
    case TypeSkill::AUTO: return ready && !obstacle;
    case TypeSkill::AOE: return ready && !held;
    case TypeSkill::STRAIGHT: return ready && !held && !obstacle;
    default: return ready;
  }
}

bool BotController::CheckSkillCanAttack(int index) const { return ValidAttack(index) && canAttack[Slot(index)]; }

void BotController::CoolDown() {
  const float dt = world().clock().deltaTime;
  for (std::size_t i = 0; i < 4; ++i) {
    // The timer stops once the attack is ready and stays at or above coolDown until an attack sets
    // it to zero.
    if (!canAttack[i]) timerAttack[i] += dt;
    if (timerAttack[i] >= coolDown[i]) canAttack[i] = true;
  }
}

eng::Routine BotController::Shoot1() { co_await Attack1(); }
eng::Routine BotController::Shoot2() { co_await ShootN(2); }
eng::Routine BotController::Shoot3() { co_await ShootN(3); }
eng::Routine BotController::Shoot4() { co_await ShootN(4); }

// The cooldown restarts before the first wait, so the attack is already spent when other code next
// runs. The shot itself comes from SetRotate1, the call RotateTurret1 sends.
eng::Routine BotController::Attack1() {
  timerAttack[0] = 0;
  canAttack[0] = false;
  co_await eng::NextFrame();
  RotateTurret1();
  ShowAnim(1);
}

eng::Routine BotController::ShootN(int index) {
  if (!player) co_return;
  // PredictPosition compares this position with the target's later one to tell whether it moves,
  // so it must be stored before the waits.
  previousLocation = player->transform().position();
  co_await eng::WaitSeconds(0.1);
  const TypeSkill type = typeSkill[Slot(index)];
  // A target lost during the wait ends the attack here, before its cooldown is touched. For
  // STRAIGHT this call also starts the turret turning.
  if (!RotateTurretStraight(index, type == TypeSkill::STRAIGHT)) co_return;
  switch (type) {
    case TypeSkill::FALL:
      co_await eng::WaitSeconds(0.4);
      co_await AttackN(index, true, true);
      break;
    case TypeSkill::STRAIGHT:
      // This pause lets ResetTurret swing the turret toward the target before PredictPosition
      // snaps it to the final point.
      co_await eng::WaitSeconds(0.4);
      co_await AttackN(index, true, false);
      break;
    default: co_await AttackN(index, false, false);
  }
}

eng::Routine BotController::AttackN(int index, bool isNeedPrePosition, bool isRegion) {
  switch (index) {
    case 2: co_await Attack2(isNeedPrePosition, isRegion); break;
    case 3: co_await Attack3(isNeedPrePosition, isRegion); break;
    case 4: co_await Attack4(isNeedPrePosition, isRegion); break;
    default: break;
  }
}

// The shared body of Attack2..Attack4: restart the cooldown, then aim (the
// aim call fires on every client) or fire here on the owner alone.
eng::Routine BotController::AttackBody(int index, bool isNeedPrePosition, bool isRegion) {
  timerAttack[Slot(index)] = 0;
  canAttack[Slot(index)] = false;
  co_await eng::NextFrame();
  if (isNeedPrePosition) {
    // The aim call's handler runs Rpc_AttackN and CountDownSkill on the owner too. Doing either
    // here as well would fire the attack twice or run two countdowns.
    PredictPosition(index, isRegion);
  } else {
    Rpc_AttackN(index);
    StartCoroutine(CountDownSkill(index));
  }
  // Attack 4 shares animation 3 with attack 3.
  ShowAnim(index == 4 ? 3 : index);
}

eng::Routine BotController::Attack2(bool isNeedPrePosition, bool isRegion) {
  co_await AttackBody(2, isNeedPrePosition, isRegion);
}
eng::Routine BotController::Attack3(bool isNeedPrePosition, bool isRegion) {
  co_await AttackBody(3, isNeedPrePosition, isRegion);
}
eng::Routine BotController::Attack4(bool isNeedPrePosition, bool isRegion) {
  co_await AttackBody(4, isNeedPrePosition, isRegion);
}

// Despite the prefix, these are plain local calls that send nothing. An aimed attack reaches the
// other clients because each of them runs the aim handler that calls this.
void BotController::Rpc_AttackN(int index) {
  switch (index) {
    case 1: Rpc_Attack1(); break;
    case 2: Rpc_Attack2(); break;
    case 3: Rpc_Attack3(); break;
    case 4: Rpc_Attack4(); break;
    default: break;
  }
}

void BotController::Rpc_Attack1() {
  // The attack body is started, not awaited, so the sound does not wait for it to finish.
  StartCoroutine(IEAttack1());
  Rpc_PlaySound(1);
}
void BotController::Rpc_Attack2() {
  StartCoroutine(IEAttack2());
  Rpc_PlaySound(2);
}
void BotController::Rpc_Attack3() {
  StartCoroutine(IEAttack3());
  Rpc_PlaySound(3);
}
void BotController::Rpc_Attack4() {
  StartCoroutine(IEAttack4());
  Rpc_PlaySound(4);
}

// These four bodies wait one frame and spawn nothing.
eng::Routine BotController::IEAttack1() { co_await eng::NextFrame(); }
eng::Routine BotController::IEAttack2() { co_await eng::NextFrame(); }
eng::Routine BotController::IEAttack3() { co_await eng::NextFrame(); }
eng::Routine BotController::IEAttack4() { co_await eng::NextFrame(); }
// Closes the window an attack opened. Turret 1 is released after 0.1 seconds, holds for 0.5 and
// has about 0.5 to ease back before isSkill clears at 1.1. The others hold for 0.8 and clear at
// 1.4. Changing a wait here means changing the hold in ResetRotateTurret with it.
eng::Routine BotController::CountDownSkill(int index) {
  if (!ValidAttack(index)) co_return;
  co_await eng::WaitSeconds(0.1);
  if (index == 1) {
    ResetRotateTurret(1);
    co_await eng::WaitSeconds(1.0);
  } else {
    // While this is set, ResetTurret returns at this turret and also leaves the later ones
    // unmoved.
    immediatelyShoot[Slot(index)] = false;
    ResetRotateTurret(index);
    co_await eng::WaitSeconds(1.3);
  }
  // From here ResetTurret leaves the turret as it stands, and ShootLoop may fire again once the
  // other three flags are false too.
  isSkill[Slot(index)] = false;
}

// Takes a projectile from the pool and launches it at the spawn point. False means nothing was
// launched: no match, pool or spawn point, a profile that is not ready, or no such projectile.
bool BotController::RespawnBullet(const std::string& name, eng::Transform* spawn, bool otherRotation, float offset,
                                  float percentAddDame, float addRange) {
  const ProfileBotController* p = profile.get();
  ObjectPooler* pool = ObjectPooler::sharedInstance.get();
  if (!GameManager::Instance.get() || !p || !p->isReady || !pool || !spawn) return false;
  const BotInfor::BotCar* car = p->CurrentCar();
  // The pool is asked by bot name and car id: a bot named Rex with car 7 asks for "Rex_7", and
  // without a car for "Rex_0".
  const std::string key = rec::TextString(p->Bot.Name) + "_" + std::to_string(car ? car->carId : 0);
  eng::GameObject* shot = pool->GetBullet(key, name);
  // A name with no template in the pool spawns nothing; the body goes on.
  if (!shot) return false;
  shot->transform().SetPositionAndRotation(spawn->position(),
                                           otherRotation ? eng::Quaternion::identity() : spawn->rotation());
  if (auto* projectile = shot->GetComponent<Bullet>()) AssignAttribute(*projectile, offset, percentAddDame, addRange);
  // Activation comes last, so code that runs on it finds the place, owner and damage already set.
  shot->SetActive(true);
  return true;
}

// For a projectile the caller already holds and has placed: its position stays, and offset and
// added range are zero.
bool BotController::RespawnBullet(eng::GameObject* shot, float percentAddDame) {
  const ProfileBotController* p = profile.get();
  if (!GameManager::Instance.get() || !p || !p->isReady || !shot) return false;
  if (auto* projectile = shot->GetComponent<Bullet>()) AssignAttribute(*projectile, 0, percentAddDame, 0);
  shot->SetActive(true);
  return true;
}

void BotController::AssignAttribute(Bullet& projectile, float offset, float percentAddDame, float addRange) {
  const ProfileBotController* p = profile.get();
  const BotInfor::BotCar* car = p ? p->CurrentCar() : nullptr;
  projectile.offset = offset;
  projectile.owner = &gameObject();
  projectile.percentBuffDame = percentAddDame;
  projectile.addRange = addRange;
  projectile.typeTurret = Bullet::Rote;
  projectile.isBot = true;
  // A bot without a current car fires as if its car had one star.
  projectile.star = car ? car->star : 1;
  if (p) projectile.botID = p->Bot.botID;
  const GameManager* match = GameManager::Instance.get();
  if (p && match && match->modeGame == ModeType::TEAM) projectile.teamID = p->Bot.teamID;
}

void BotController::StopToShoot() {
  if (eng::NavMeshAgent* agent = nav.get()) {
    agent->SetVelocity({});
    // The velocity is cleared even on a disabled agent, but the stop is requested only from an
    // enabled one.
    if (agent->enabled()) agent->SetStopped(true);
  }
  isIdle = true;
  isRocketBotRotate = true;
  SetAnim();
}
