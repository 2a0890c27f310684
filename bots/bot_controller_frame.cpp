// The frame every bot car shares: set-up once the profile is ready, the
// per-frame step that starts the loops of a life on the owning client and
// keeps every other copy idle, steering toward a direction, the received
// state record and the end of the battle.
#include <cmath>

#include "bots/bot_attacked_manager.hpp"
#include "bots/bot_controller.hpp"
#include "car/level_controller.hpp"
#include "combat/bullet.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "match/manager/game_manager.hpp"
#include "match/manager/restore_player.hpp"
#include "match/sync/sync_transform.hpp"
#include "match/team/player_data.hpp"

namespace {

constexpr float kRotateFactor = 0.05f;
constexpr float kAdjustTurnFactor = 0.2f;
constexpr float kAdjustStep = 0.2f;
constexpr float kSwordReach = 56;

// Turns v about the vertical axis by `degrees` on the ground plane.
eng::Vector3 TurnOnGround(eng::Vector3 v, float degrees) {
  const float a = degrees * 3.14159265f / 180.0f;
  return {v.x * std::cos(a) + v.z * std::sin(a), 0, v.z * std::cos(a) - v.x * std::sin(a)};
}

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
  decisionBot = GetComponent<DecisionBot>();
  nav = gameObject().GetOrAddComponent<eng::NavMeshAgent>();
  botHealth = GetComponent<BotAttackedManager>();
  syncTransform = GetComponent<SyncTransform>();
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
  isLeft = isRight = isIdle = isRun = isDodge = isAttack3 = isStuck = isAddHealth = false;
  swordSkill4 = speedUpSkill = isAdjust = isRocketBotRotate = false;
  isSkill = {};
  isLookAt = {};
  countStuck = 0;
  canAttack = {true, true, true, true};
  pivot = true;
  timerResetRotate = {1, 1, 1, 1};
  previousLocation = targetPos = {};
  targetDir.fill(eng::Quaternion::identity());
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
  // The body shows the look of the star of the car in play.
  if (auto* look = GetComponent<LevelController>()) {
    const BotInfor::BotCar* car = profile->CurrentCar();
    look->SetLevel(car ? car->star / 5 : 0);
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
  if (isSwordBot) rangeSKill[2] = kSwordReach;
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
  if (isAdjust) AdjustDirection();
  if (isAttack3) FireAttack();
  if (timerFreeze > 0) timerFreeze -= world().clock().deltaTime;
  CoolDown();
  if (isRun || isDie) return;
  if (!isSignEvent && profile->Bot.teamID != -1) {
    // Bound to this object: the handler drops out when the bot is destroyed.
    if (PlayerData* data = PlayerData::instance.get()) {
      data->OnEndTeamBattle.Connect(*this, [this] { EndTeamBattle(); });
      isSignEvent = true;
    }
  }
  timerFreeze = 0;
  isRun = true;
  // A client taking the bot over starts with no projectile being dodged and
  // no attack marked as running, or its loops would wait on them forever.
  hasBullet = false;
  isSkill = {};
  if (eng::NavMeshAgent* agent = nav.get()) agent->SetEnabled(true);
  const GameManager* match = GameManager::Instance.get();
  if (match && (match->modeGame == ModeType::IO || match->modeGame == ModeType::DEMO)) {
    currentState = DecisionBot::ATTACK;
    moveRoutine_ = StartCoroutine(MoveLoop(DecisionBot::ATTACK));
  }
  shootRoutine_ = StartCoroutine(ShootLoop());
  if (isSwordBot) StartCoroutine(SwordBotShoot1());
}

eng::Routine BotController::SwordBotShoot1() { co_await eng::NextFrame(); }

void BotController::EndBattle() {
  if (!IsMine()) return;
  isDie = true;
  if (eng::NavMeshAgent* agent = nav.get()) agent->SetEnabled(false);
  StopLoops();
  StopCoroutine(currentRoutine);
}

void BotController::SetAnim() {
  // Templates name their animator; without one the car's own is used.
  eng::Animator* animator = anim ? anim.get() : gameObject().GetComponentInChildren<eng::Animator>();
  if (animator) {
    animator->SetBool("isIdle", isIdle);
    animator->SetBool("isLeft", isLeft);
    animator->SetBool("isRight", isRight);
  }
  FireEngine(isIdle);  // only the Rhino car has an engine flame
}

void BotController::RotateBot() {
  const eng::NavMeshAgent* agent = nav.get();
  if (!agent || !agent->enabled()) return;
  const eng::Vector3 v = agent->velocity();
  if (v.sqrMagnitude() < 1e-8f) return;
  eng::Transform& t = transform();
  t.SetLocalRotation(eng::Quaternion::Slerp(t.localRotation(), eng::Quaternion::LookRotation(v), kRotateFactor));
}

void BotController::AdjustDirection() {
  if (targetPos == eng::Vector3{}) {
    isAdjust = false;
    return;
  }
  const eng::Vector3 flat{targetPos.x, 0, targetPos.z};
  eng::Transform& t = transform();
  const eng::Quaternion goal = eng::Quaternion::LookRotation(flat);
  const float yaw = t.rotation().eulerAngles().y * 3.14159265f / 180.0f;
  eng::Vector3 heading{std::sin(yaw), 0, std::cos(yaw)};
  const float s = eng::Vector3::SignedAngle(heading, flat, eng::Vector3::up());
  isRight = s > 0;
  isLeft = s < 0;
  isIdle = false;
  SetAnim();
  heading = TurnOnGround(heading, s / 3).normalized();
  t.SetLocalRotation(eng::Quaternion::Slerp(t.localRotation(), goal, kAdjustTurnFactor));
  const eng::Vector3 here = t.position();
  t.SetPosition(eng::Vector3::Lerp(here, here + heading * kAdjustStep, kAdjustTurnFactor));
}
