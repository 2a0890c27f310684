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

constexpr float kRotateFactor = 0.05f;

}  // namespace

float BotController::SquaredReach(float rank) {
  const float reach = rank * Bullet::distance_unit;
  return reach * reach;
}

bool BotController::IsMine() const {
  const auto* view = GetComponent<plat::room::NetworkView>();
  return !view || view->viewId() == 0 || view->IsMine();
}

void BotController::Awake() {
  profile = GetComponent<ProfileBotController>();
  nav = gameObject().GetOrAddComponent<eng::NavMeshAgent>();
  botHealth = GetComponent<BotAttackedManager>();
  decisionBot = GetComponent<DecisionBot>();
  if (auto* view = gameObject().GetOrAddComponent<plat::room::NetworkView>()) RegisterAttackCalls(*view);
}

void BotController::Start() {
  Launch();
  StartCoroutine(IESetDelaySkill());
  if (eng::NavMeshAgent* agent = nav.get()) agent->SetUpdateRotation(true);
}

void BotController::Launch() {
  listPercentDameSkills = {};
  listAddRanges = {};
  timeChangeMove = timerMove = timerFreeze = timerChange = timeCount = percentAddSpeed = 0;
  timerAttack = {};
  isLeft = isRight = isIdle = isRun = isDodge = isAttack3 = isStuck = false;
  swordSkill4 = speedUpSkill = isAdjust = isRocketBotRotate = false;
  isSkill = {};
  isLookAt = {};
  countStuck = 0;
  canAttack = {true, true, true, true};
  pivot = true;
  timerResetRotate = {1, 1, 1, 1};
  previousLocation = targetPos = {};
  targetDir.fill(eng::Quaternion::identity());
  // A client taking the bot over starts with no projectile being dodged.
  hasBullet = false;
}

eng::Routine BotController::IESetDelaySkill() {
  co_await eng::WaitUntil([this] { return profile && profile->isReady; });
  if (RestorePlayer* registry = RestorePlayer::Instance.get()) {
    switch (profile->Bot.teamID) {
      case 0: registry->AddTeamA(&gameObject()); break;
      case 1: registry->AddTeamB(&gameObject()); break;
      default: registry->AddPlayer(&gameObject());
    }
  }
  const CarLevelItem& level = profile->profileBot.leveItem;
  speed = percentSpeed = AgentSpeed(level.speed);
  if (eng::NavMeshAgent* agent = nav.get()) {
    agent->SetSpeed(speed);
    agent->SetAcceleration(NORMAL_VELOCITY);
  }
  delayAttack = profile->profileAI.delayAttack;
  coolDown = {level.delaySkill1, level.delaySkill2, level.delaySkill3, level.delaySkill4};
  rangeSKill = {SquaredReach(level.rankSkill1), SquaredReach(level.rankSkill2), SquaredReach(level.rankSkill3),
                SquaredReach(level.rankSkill4)};
  isRangeReady = true;
}

void BotController::StopLoops() {
  StopCoroutine(moveRoutine_);
  StopCoroutine(shootRoutine_);
}

void BotController::Update() {
  if (!profile || !profile->isReady) return;
  ResetTurret();
  if (!IsMine()) {
    if (isRun) StopLoops();
    isRun = false;
    if (eng::NavMeshAgent* agent = nav.get()) agent->SetEnabled(false);
    StopCoroutine(currentRoutine);
    currentRoutine = {};
    return;
  }
  RotateBot();
  if (isDodge) DodgeBullet();
  if (isAttack3) FireAttack();
  if (timerFreeze > 0) timerFreeze -= world().clock().deltaTime;
  CoolDown();
  if (isRun || isDie) return;
  // A copy that becomes the owner drops what only the old owner could end:
  // a dodge in progress and the aim windows of its shots.
  hasBullet = false;
  isSkill = {};
  timerFreeze = 0;
  isRun = true;
  if (eng::NavMeshAgent* agent = nav.get()) agent->SetEnabled(true);
  const GameManager* match = GameManager::Instance.get();
  if (match && (match->modeGame == ModeType::IO || match->modeGame == ModeType::DEMO)) {
    currentState = DecisionBot::ATTACK;
    moveRoutine_ = StartCoroutine(MoveLoop(DecisionBot::ATTACK));
  }
  shootRoutine_ = StartCoroutine(ShootLoop());
}

void BotController::EndBattle() {
  if (!IsMine()) return;
  isDie = true;
  if (eng::NavMeshAgent* agent = nav.get()) agent->SetEnabled(false);
  StopLoops();
  StopCoroutine(currentRoutine);
}

void BotController::RotateBot() {
  const eng::NavMeshAgent* agent = nav.get();
  if (!agent || !agent->enabled()) return;
  const eng::Vector3 v = agent->velocity();
  if (v.sqrMagnitude() < 1e-8f) return;
  eng::Transform& t = transform();
  t.SetLocalRotation(eng::Quaternion::Slerp(t.localRotation(), eng::Quaternion::LookRotation(v), kRotateFactor));
}

void BotController::SetNavDestination(eng::Vector3 position) {
  eng::NavMeshAgent* agent = nav.get();
  if (!agent || !agent->enabled()) return;
  agent->SetStopped(false);
  agent->SetSpeed(speed);
  agent->SetDestination(position);
}
