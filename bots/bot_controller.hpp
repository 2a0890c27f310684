#pragma once
// The driving and shooting of a computer-driven car. Its thinking (target,
// movement over the navigation mesh, when to shoot) runs only on the client
// that owns the bot, normally the master client; every other client acts
// out the owner's remote calls and follows the synchronized position.
// Each car type derives from it and fills in its attack bodies.
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "bots/decision_bot.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/per_world.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector.hpp"
#include "engine/nav/nav_agent.hpp"
#include "match/manager/bot_parts.hpp"
#include "platform/room/network_view.hpp"

class BotAttackedManager;
class Bullet;
class SyncTransform;

class BotController : public BotLife {
 public:
  enum class TypeSkill { STRAIGHT = 0, FALL = 1, BUFF = 2, AOE = 3, AUTO = 4 };
  using STATE = DecisionBot::STATE;

  static constexpr float NORMAL_SPEED = 380, PROPORTION_SPEED = 5.5f, NORMAL_VELOCITY = 4;

  eng::Ref<eng::GameObject> turret1;
  eng::Ref<eng::GameObject> bullet_Spawn1;
  float timerMove = 0, timerChange = 0, timeChangeMove = 0;
  bool isIdle = false, isRun = false, isRangeReady = false;
  float speed = 0, percentSpeed = 0, delayAttack = 1, timerFreeze = 0;
  float offset1 = 0;
  eng::Ref<ProfileBotController> profile;
  eng::Ref<eng::NavMeshAgent> nav;
  eng::Ref<BotAttackedManager> botHealth;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Resets the fields of one life; also run after a free-for-all respawn.
  void Launch();
  // The owner's end of the battle: the bot stops for good.
  void EndBattle();

  // The squared reach of a skill of `rank` range units.
  static float SquaredReach(float rank);
  // The agent speed of a car of level speed `levelSpeed`.
  static float AgentSpeed(float levelSpeed) { return levelSpeed / NORMAL_SPEED * PROPORTION_SPEED; }

  // ---- Thinking, attacks, aiming, sensors and buffs ----------------------
  // Attacks are numbered 1 (basic) to 4; arrays hold attack N at N - 1.

  // The position searches give up after this many steps (every direction blocked).
  static constexpr int kSearchSteps = 36;
  // How long a bot at the flag waits for its claim to come back from the server.
  static constexpr float kClaimWait = 1.0f;

  eng::Ref<eng::GameObject> turret2, turret3, turret4;
  eng::Ref<eng::GameObject> bullet_Spawn2, bullet_Spawn3, bullet_Spawn4;
  eng::Ref<eng::GameObject> regionObj2, regionObj3, regionObj4;
  float offset2 = 0, offset3 = 0, offset4 = 0;

  std::array<TypeSkill, 4> typeSkill{TypeSkill::AUTO, TypeSkill::STRAIGHT, TypeSkill::BUFF, TypeSkill::STRAIGHT};
  std::array<bool, 4> canAttack{true, true, true, true};
  std::array<float, 4> timerAttack{}, coolDown{}, rangeSKill{};
  std::array<bool, 4> isSkill{}, isLookAt{}, immediatelyShoot{};
  std::array<float, 4> timerResetRotate{1, 1, 1, 1};
  std::array<eng::Quaternion, 4> targetDir{eng::Quaternion::identity(), eng::Quaternion::identity(),
                                           eng::Quaternion::identity(), eng::Quaternion::identity()};
  std::array<float, 4> listPercentDameSkills{}, listAddRanges{};
  eng::Vector3 previousLocation{}, targetPos{};

  bool pivot = true, isLeft = false, isRight = false, isAdjust = false, isRocketBotRotate = false;
  bool isAttack3 = false, isDodge = false, isFire = false, isSwordBot = false, isStuck = false;
  bool isFireFind = false, speedUpSkill = false, swordSkill4 = false, hasBullet = false;
  std::uint8_t countStuck = 0;
  float percentAddSpeed = 0;
  eng::Ref<eng::GameObject> player;  // the current target
  eng::Ref<eng::GameObject> bullet;  // the projectile being dodged
  eng::Ref<DecisionBot> decisionBot;
  float timeOffset = 0, timeCount = 0;
  int syncState = -1;
  STATE currentState = DecisionBot::OPENGAME;
  float timeWaiting = 9, timeWaitGetFlag = 5.2f;

  // States (owner only).
  void SwitchState(STATE state, int type);
  void StartAState(STATE state);
  void StartStatus();
  STATE GetCurrrentState() const { return currentState; }
  void DecodeState(std::int16_t stage, std::int16_t time);
  eng::Routine MoveLoop(STATE state);
  // Whether the last stuck search ran out of steps.
  bool StuckSearchGaveUp() const { return stuckGaveUp_; }

  // Sensors.
  void StartDodgeBullet();
  void DodgeBullet();
  eng::Vector3 DodgeHighBullet();
  bool CheckDirection(const std::vector<eng::Vector3>& points, eng::Vector3 direction) const;
  bool HasObstacle(eng::Vector3 from, eng::Vector3 to) const;
  eng::GameObject* GetNearItem() const;
  // Whether a projectile flying from `from` along `forward` passes within
  // `radius` of `at` (ground plane).
  static bool HeadsAt(eng::Vector3 from, eng::Vector3 forward, eng::Vector3 at, float radius);

  // ---- The frame every car type shares (bot_controller_frame.cpp) --------
  eng::Ref<eng::Animator> anim;          // parameters "isIdle", "isLeft", "isRight"
  eng::Ref<eng::GameObject> audionIdle;  // the idle engine sound (the car types play it)
  eng::Ref<SyncTransform> syncTransform;
  bool isRhinorBot = false;
  bool isSignEvent = false;  // EndTeamBattle is subscribed
  bool isAddHealth = false;
  // Steers toward `targetPos` while `isAdjust` is set; a zero target ends it.
  void AdjustDirection();
  void EndTeamBattle() { EndBattle(); }
  // ---- end of the frame ---------------------------------------------------

  // Attack framework (owner unless said).
  eng::Routine ShootLoop();
  eng::Routine PerformanceAttack(int index);
  int GetRandomBullet(bool value1, bool value2, bool value3, bool value4);
  void CheckCanAttack(bool value1, bool value2, bool value3, bool value4);
  bool CanAttack(int index, float sqrDistance, float sqrRange, bool obstacle, TypeSkill type) const;
  bool CheckSkillCanAttack(int index) const;
  void CoolDown();
  // Every client that fired: closes attack `index`'s aim-and-fire window.
  eng::Routine CountDownSkill(int index);
  // Every client that runs an attack body.
  bool RespawnBullet(const std::string& name, eng::Transform* spawn, bool otherRotation, float offset,
                     float percentAddDame, float addRange);
  bool RespawnBullet(eng::GameObject* shot, float percentAddDame);
  void AssignAttribute(Bullet& bullet, float offset, float percentAddDame, float addRange);
  void StopToShoot();
  void SetAnim();

  // Aiming.
  eng::Vector3 AccuracyTarget(int minAngle, int maxAngle, float minDis, float maxDis);
  void SetRegionPosition(int index, eng::Vector3 position);
  bool RotateTurret2(bool isStraight) { return RotateTurretStraight(2, isStraight); }
  bool RotateTurret3(bool isStraight) { return RotateTurretStraight(3, isStraight); }
  bool RotateTurret4(bool isStraight) { return RotateTurretStraight(4, isStraight); }
  void ResetRotateTurret(int index);
  // Remote-call targets, on every client.
  void SetRotate1(eng::Vector3 position, const plat::room::MessageInfo& info);
  void SetRotateTurret2(eng::Vector3 p, const plat::room::MessageInfo& info) { SetRotateTurret(2, p, info); }
  void SetRotateTurret3(eng::Vector3 p, const plat::room::MessageInfo& info) { SetRotateTurret(3, p, info); }
  void SetRotateTurret4(eng::Vector3 p, const plat::room::MessageInfo& info) { SetRotateTurret(4, p, info); }
  void SetImRotateTurret2(eng::Vector3 p, const plat::room::MessageInfo& info) { SetImRotateTurret(2, p, info); }
  void SetImRotateTurret3(eng::Vector3 p, const plat::room::MessageInfo& info) { SetImRotateTurret(3, p, info); }
  void SetImRotateTurret4(eng::Vector3 p, const plat::room::MessageInfo& info) { SetImRotateTurret(4, p, info); }
  void SetPredictRegion2(eng::Vector3 p, const plat::room::MessageInfo& info) { SetPredictRegion(2, p, info); }
  void SetPredictRegion3(eng::Vector3 p, const plat::room::MessageInfo& info) { SetPredictRegion(3, p, info); }
  void SetPredictRegion4(eng::Vector3 p, const plat::room::MessageInfo& info) { SetPredictRegion(4, p, info); }

  // Buffs; a skill index is 0..3 for attacks 1..4, or -1 for all four.
  void BuffDamage(float percentDame, float activeTime, int skillIndex);
  void BuffDef(float percentDef, float activeTime);
  void BuffPower(float percentSpeed, int addHealth, float activeTime, float activeDame, bool isDirect);
  void BuffRange(float addRange, float activeTime, int skillIndex);

  // The car types' operations, in slot order.
  virtual eng::Routine Shoot();
  virtual void GetCombo(int& indexFirst, int& indexSecond, bool& isBuff);
  virtual eng::Routine SelectAttack(bool value1, bool value2, bool value3, bool value4);
  virtual eng::Routine Shoot1();
  virtual eng::Routine Shoot2();
  virtual eng::Routine Shoot3();
  virtual eng::Routine Shoot4();
  virtual eng::Routine Attack1();
  virtual void Rpc_Attack1();
  virtual eng::Routine IEAttack1();
  virtual eng::Routine Attack2(bool isNeedPrePosition, bool isRegion);
  virtual void Rpc_Attack2();
  virtual eng::Routine IEAttack2();
  virtual eng::Routine Attack3(bool isNeedPrePosition, bool isRegion);
  virtual void Rpc_Attack3();
  virtual eng::Routine IEAttack3();
  virtual eng::Routine Attack4(bool isNeedPrePosition, bool isRegion);
  virtual void Rpc_Attack4();
  virtual eng::Routine IEAttack4();
  virtual void PredictPosition(int index, bool onlyRegion);
  virtual void RotateTurret(eng::Vector3 position, int index);
  virtual void ResetTurret();
  virtual void RotateTurret1();
  virtual void FireAttack() {}
  virtual void Rpc_PlaySound(std::int16_t /*index*/) {}
  virtual void ShowAnim(int /*index*/) {}
  virtual eng::Routine SwordBotShoot1();
  virtual void FireEngine(bool /*isFire*/) {}

  // Turret, spawn point, marker and offset of attack `index`; null or 0 when absent.
  eng::GameObject* Turret(int index) const;
  eng::GameObject* BulletSpawn(int index) const;
  eng::GameObject* RegionObj(int index) const;
  float Offset(int index) const;

 protected:
  bool IsMine() const;
  // Whether a remote call came from the bot's owner (or was run here directly).
  bool FromOwner(const plat::room::MessageInfo& info) const;
  // Sends an owner's aim call to every client (runs here at once).
  void SendAim(const char* method, eng::Vector3 position);
  eng::Routine AttackN(int index, bool isNeedPrePosition, bool isRegion);
  eng::Routine AttackBody(int index, bool isNeedPrePosition, bool isRegion);
  eng::Routine ShootN(int index);
  void Rpc_AttackN(int index);

 private:
  eng::Routine IESetDelaySkill();
  void RotateBot();
  void SetNavDestination(eng::Vector3 position);
  void StopLoops();
  void RegisterAttackCalls(plat::room::NetworkView& view);

  // States.
  eng::Routine StateRoutine(STATE state, int type);
  eng::Routine DriveTo(eng::Vector3 point);
  eng::Routine WaitState(bool resetFirst);
  eng::Routine DontMove();
  eng::Routine RunAround();
  eng::Routine GotoBorder();
  eng::Routine Hide(std::vector<eng::Vector3> points);
  eng::Routine HideAround(eng::Vector3 point, int kind);
  eng::Routine GetFlag();
  eng::Routine WaitThenCheck(STATE state);
  eng::Routine Move(STATE state);
  eng::Routine Attack(float dis);
  eng::Routine ChoosePointToMove(float minAngle, float maxAngle, float minDistance, float maxDistance);
  eng::Routine RunAway(float dis);
  eng::Routine IERunAWay();
  eng::Routine SpeciallyMove();
  eng::Routine MoveZigZag(bool side, float a);
  eng::Routine ChangeDirectionFire();
  void SetVelocity(eng::Vector3 direction, float factor);
  int TeamID() const;
  void CheckNext(STATE from) { SwitchState(decisionBot ? decisionBot->Check(from) : DecisionBot::ATTACK, 0); }

  // Sensors.
  eng::Routine IEDodgeBullet();

  // Attacks and aiming.
  bool RotateTurretStraight(int index, bool isStraight);
  void SetRotateTurret(int index, eng::Vector3 position, const plat::room::MessageInfo& info);
  void SetImRotateTurret(int index, eng::Vector3 position, const plat::room::MessageInfo& info);
  void SetPredictRegion(int index, eng::Vector3 position, const plat::room::MessageInfo& info);

  // Buffs.
  eng::Routine IEAddDame(float time, float percentDame, int skillIndex);
  eng::Routine IEAddSpeed(float time);
  eng::Routine IEAddHealth(int addHealth, float activeTime, float activeDame, bool isDirect);
  eng::Routine IEAddRange(float addRange, float activeTime, int skillIndex);

  // One lock for all bots of a client; re-entrant, so a state's first step
  // may switch state inside the switch that starts it.
  static inline eng::PerWorld<std::shared_ptr<std::recursive_mutex>> objLock{std::make_shared<std::recursive_mutex>()};
  eng::RoutineHandle currentRoutine, moveRoutine_, shootRoutine_;
  unsigned switchCount_ = 0;
  bool stuckGaveUp_ = false;
};
