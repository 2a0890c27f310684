#include "bots/bot_controller.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "bots/bot_attacked_manager.hpp"
#include "combat/bullet.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/physics_world.hpp"
#include "match/game_manager.hpp"
#include "match/object_pooler.hpp"
#include "match/restore_player.hpp"

using plat::room::RpcTarget;

namespace {

constexpr float kMoveEvery = 0.2f;

// Turns v about the vertical axis by `degrees` on the ground plane.
eng::Vector3 TurnFlat(eng::Vector3 v, float degrees) {
  const float a = degrees * 3.14159265f / 180.0f;
  return {v.x * std::cos(a) + v.z * std::sin(a), 0, v.z * std::cos(a) - v.x * std::sin(a)};
}

bool Alive(const eng::GameObject& car) {
  const auto* health = car.GetComponent<AttackedManager>();
  return car.activeInHierarchy() && (!health || health->currentHealth > 0);
}

}  // namespace

void BotController::SetNavDestination(eng::Vector3 position) {
  eng::NavMeshAgent* agent = nav.get();
  if (!agent || !agent->enabled()) return;
  agent->SetStopped(false);
  agent->SetSpeed(speed);
  agent->SetDestination(position);
}

eng::GameObject* BotController::FindTarget() const {
  RestorePlayer* registry = RestorePlayer::Instance.get();
  if (!registry) return nullptr;
  const int team = profile ? profile->Bot.teamID : -1;
  const auto cars = team == -1 ? registry->GetAllPlayers() : registry->GetTeamEnemy(team);
  eng::GameObject* best = nullptr;
  float bestDistance = 0;
  const eng::Vector3 here = transform().position();
  for (const auto& entry : cars) {
    eng::GameObject* car = entry.get();
    if (!car || car == &gameObject() || !Alive(*car)) continue;
    const float d = (car->transform().position() - here).sqrMagnitude();
    if (!best || d < bestDistance) {
      best = car;
      bestDistance = d;
    }
  }
  return best;
}

bool BotController::HasObstacle(eng::Vector3 from, eng::Vector3 to) const {
  const eng::Vector3 line = to - from;
  const float length = line.magnitude();
  if (length < 1e-4f) return false;
  eng::RaycastHit hit;
  const eng::Vector3 origin = from + eng::Vector3{0, 0.5f, 0};
  if (!eng::Physics().Raycast(origin, line / length, hit, length, eng::kDefaultRaycastLayers,
                              eng::QueryTriggers::Ignore))
    return false;
  // Cars are targets, not walls.
  const eng::Transform* touched = hit.transform();
  return !(touched && touched->gameObject().GetComponentInParent<HealthManager>());
}

eng::Routine BotController::MoveLoop(STATE state) {
  while (true) {
    if (isDie) co_return;
    if (!IsMine()) {
      isRun = false;
      if (eng::NavMeshAgent* agent = nav.get()) agent->SetEnabled(false);
      co_return;
    }
    player = FindTarget();
    if (player && !isRocketBotRotate) {
      isIdle = false;
      if (timerFreeze <= 0) {
        timerMove += world().clock().deltaTime;
        timerChange += world().clock().deltaTime;
        if (timerMove >= kMoveEvery) {
          co_await Move();
          timerMove = 0;
        }
      }
    }
    (void)state;
    co_await eng::NextFrame();
  }
}

eng::Routine BotController::Move() {
  eng::GameObject* target = player.get();
  if (!target || !IsMine()) co_return;
  const float dis = eng::Vector3::Distance(target->transform().position(), transform().position());
  if (dis <= 9)
    co_await ChoosePointToMove(30, 90, 2, 3);
  else
    co_await ChoosePointToMove(20, 45, 2, 3);
}

eng::Routine BotController::ChoosePointToMove(float minAngle, float maxAngle, float minDistance, float maxDistance) {
  eng::GameObject* target = player.get();
  if (!target || !nav) co_return;
  const float a = world().random().Range(minAngle, maxAngle);
  const eng::Vector3 here = transform().position();
  eng::Vector3 d = target->transform().position() - here;
  d.y = 0;
  if (timerChange <= 4) {
    d = TurnFlat(d, a);
    if (HasObstacle(here, here + d * 4)) {
      d = TurnFlat(d, -a);
      timerChange = 4;
    }
  } else if (timerChange <= 8) {
    d = TurnFlat(d, -a);
    if (HasObstacle(here, here + d * 4)) {
      d = TurnFlat(d, a);
      timerChange = 8;
    }
  } else {
    timerChange = 0;
  }
  d = d.normalized() * world().random().Range(minDistance, maxDistance);
  if (!HasObstacle(here, here + d)) {
    countStuck = 0;
    isStuck = false;
    SetNavDestination(here + d);
    co_await eng::NextFrame();
    co_return;
  }
  ++countStuck;
  if (countStuck <= 2 && !isStuck) {
    co_await eng::NextFrame();
    co_return;
  }
  isStuck = true;
  // The stuck search turns around the target, one step a frame; walled in
  // on every side it gives up and sets no destination.
  for (int k = 0; k < kSearchSteps; ++k) {
    d = TurnFlat(d, static_cast<float>(k) * 10).normalized() * 3;
    co_await eng::NextFrame();
    target = player.get();
    if (!target) co_return;
    const eng::Vector3 around = target->transform().position();
    if (HasObstacle(around, around + d)) continue;
    SetNavDestination(around + d);
    co_await eng::NextFrame();
    co_return;
  }
}

void BotController::CoolDown() {
  const float dt = world().clock().deltaTime;
  for (std::size_t i = 0; i < 4; ++i) {
    if (!canAttack[i]) timerAttack[i] += dt;
    if (timerAttack[i] >= coolDown[i]) canAttack[i] = true;
  }
}

bool BotController::CanAttack(int index, float sqrDistance, bool obstacle) const {
  if (index < 1 || index > 4) return false;
  const auto i = static_cast<std::size_t>(index - 1);
  if (sqrDistance > rangeSKill[i] + listAddRanges[i]) return false;
  const bool ready = canAttack[i];
  const AttackedManager* health = botHealth.get();
  const bool held = health && (health->isStun || health->isPushFar || health->isSlient);
  switch (typeSkill[i]) {
    case TypeSkill::AUTO: return ready && !obstacle;
    case TypeSkill::AOE: return ready && !held;
    case TypeSkill::STRAIGHT: return ready && !held && !obstacle;
    default: return ready;
  }
}

void BotController::CheckCanAttack() {
  const eng::GameObject* target = player.get();
  if (!target) return;
  const eng::Vector3 here = transform().position();
  const eng::Vector3 there = target->transform().position();
  const float d2 = (there - here).sqrMagnitude();
  const bool obstacle = HasObstacle(here, there);
  for (int n = 1; n <= 4; ++n) canAttack[static_cast<std::size_t>(n - 1)] = CanAttack(n, d2, obstacle);
}

int BotController::GetRandomBullet(bool v1, bool v2, bool v3, bool v4) {
  const bool allowed[] = {v1, v2, v3, v4};
  std::vector<int> ready;
  for (int n = 1; n <= 4; ++n)
    if (allowed[n - 1] && canAttack[static_cast<std::size_t>(n - 1)]) ready.push_back(n);
  if (ready.empty()) return -1;
  return ready[static_cast<std::size_t>(world().random().Range(0, static_cast<int>(ready.size())))];
}

eng::Routine BotController::ShootLoop() {
  while (true) {
    if (isDie || !IsMine()) co_return;
    if (timerFreeze <= 0 && std::none_of(isSkill.begin(), isSkill.end(), [](bool b) { return b; })) co_await Shoot();
    if (GetCurrrentState() != STRAIGHTATTACK) co_await eng::WaitSeconds(delayAttack);
    co_await eng::NextFrame();
  }
}

eng::Routine BotController::Shoot() {
  const eng::GameObject* target = player.get();
  if (!target || target->name() == "Flag") co_return;
  CheckCanAttack();
  // The basic attack is the framework's; the car types add their skills.
  if (GetRandomBullet(true, false, false, false) == 1) co_await Attack1();
}

eng::Routine BotController::Attack1() {
  timerAttack[0] = 0;
  canAttack[0] = false;
  co_await eng::NextFrame();
  const eng::GameObject* target = player.get();
  if (!target) co_return;
  if (auto* view = GetComponent<plat::room::NetworkView>(); view && view->viewId())
    view->RPC("SetRotate1", RpcTarget::All, target->transform().position());
  else
    SetRotate1(target->transform().position(), {});
}

void BotController::SetRotate1(eng::Vector3 position, const plat::room::MessageInfo& info) {
  const auto* view = GetComponent<plat::room::NetworkView>();
  if (view && view->viewId() && info.sender && info.sender->actorNumber != view->controllerActor()) return;
  isSkill[0] = true;
  targetPos = position;
  if (eng::GameObject* turret = turret1.get()) {
    eng::Vector3 look = position - turret->transform().position();
    look.y = 0;
    if (look.sqrMagnitude() > 1e-6f) turret->transform().SetRotation(eng::Quaternion::LookRotation(look));
  }
  StartCoroutine(IEAttack1());
  StartCoroutine(CountDownSkill1());
}

eng::Routine BotController::CountDownSkill1() {
  co_await eng::WaitSeconds(1.1f);
  isSkill[0] = false;
}

eng::Routine BotController::IEAttack1() { co_await eng::NextFrame(); }

bool BotController::RespawnBullet(const std::string& name, eng::Transform* spawn, bool otherRotation, float offset,
                                  float percentAddDame, float addRange) {
  const GameManager* match = GameManager::Instance.get();
  const ProfileBotController* p = profile.get();
  ObjectPooler* pool = ObjectPooler::sharedInstance.get();
  if (!match || !p || !p->isReady || !pool || !spawn) return false;
  const BotInfor::BotCar* car = p->CurrentCar();
  const std::string key = rec::TextString(p->Bot.Name) + "_" + std::to_string(car ? car->carId : 0);
  eng::GameObject* shot = pool->GetBullet(key, name);
  if (!shot) return false;
  shot->transform().SetPositionAndRotation(spawn->position(),
                                           otherRotation ? eng::Quaternion::identity() : spawn->rotation());
  if (auto* bullet = shot->GetComponent<Bullet>()) {
    bullet->offset = offset;
    bullet->owner = &gameObject();
    bullet->percentBuffDame = percentAddDame;
    bullet->addRange = addRange;
    bullet->typeTurret = Bullet::Rote;
    bullet->isBot = true;
    bullet->star = car ? car->star : 1;
    bullet->botID = p->Bot.botID;
    if (match->modeGame == ModeType::TEAM) bullet->teamID = p->Bot.teamID;
  }
  shot->SetActive(true);
  return true;
}
