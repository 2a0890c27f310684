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

#include "engine/anim/animator.hpp"
#include "engine/core/per_world.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector.hpp"
#include "engine/nav/nav_agent.hpp"
#include "match/bot_parts.hpp"
#include "platform/room/network_view.hpp"

class BotAttackedManager;
class SyncTransform;

class BotController : public BotLife {
 public:
  enum class TypeSkill { STRAIGHT = 0, FALL = 1, BUFF = 2, AOE = 3, AUTO = 4 };
  // The behaviour states; free-for-all bots fight in ATTACK only.
  enum STATE { OPENGAME = 0, DONTMOVE = 1, START = 4, ATTACK = 13, STRAIGHTATTACK = 19 };

  static constexpr float NORMAL_SPEED = 380, PROPORTION_SPEED = 5.5f, NORMAL_VELOCITY = 4;
  // The position searches give up after this many steps (every direction blocked).
  static constexpr int kSearchSteps = 36;

  eng::Ref<eng::GameObject> turret1;
  eng::Ref<eng::GameObject> bullet_Spawn1;
  float timerMove = 0, timerChange = 0, timeChangeMove = 0;
  std::array<float, 4> timerAttack{}, coolDown{}, rangeSKill{};
  std::array<bool, 4> canAttack{true, true, true, true}, isSkill{};
  std::array<TypeSkill, 4> typeSkill{TypeSkill::AUTO, TypeSkill::STRAIGHT, TypeSkill::BUFF, TypeSkill::STRAIGHT};
  std::array<float, 4> listPercentDameSkills{}, listAddRanges{};
  bool isIdle = false, isRun = false, isStuck = false, isRangeReady = false, hasBullet = false;
  bool isRocketBotRotate = false, isAdjust = false;
  int countStuck = 0;
  eng::Vector3 targetPos{};
  eng::Ref<eng::GameObject> player;  // the current target
  float speed = 0, percentSpeed = 0, delayAttack = 1, timerFreeze = 0;
  float offset1 = 0;
  STATE currentState = OPENGAME;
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
  // Whether attack `index` (1..4) is usable at squared distance `sqrDistance`.
  bool CanAttack(int index, float sqrDistance, bool obstacle) const;
  // A random ready attack among the allowed ones, or -1.
  int GetRandomBullet(bool v1, bool v2, bool v3, bool v4);
  // The nearest living enemy, or nullptr.
  eng::GameObject* FindTarget() const;
  // Whether a solid lies between `from` and `to` (cars and projectiles aside).
  bool HasObstacle(eng::Vector3 from, eng::Vector3 to) const;
  STATE GetCurrrentState() const { return currentState; }

  // Remote-call target: the basic attack at the target's position.
  void SetRotate1(eng::Vector3 position, const plat::room::MessageInfo& info);

  // ---- The frame every car type shares (bot_controller_frame.cpp) --------
  // The virtual operations keep this order after the attack framework's and
  // the aiming's (Shoot .. RotateTurret1): ResetTurret, FireAttack,
  // Rpc_PlaySound, ShowAnim, SwordBotShoot1, FireEngine.
  eng::Ref<eng::Animator> anim;          // parameters "isIdle", "isLeft", "isRight"
  eng::Ref<eng::GameObject> audionIdle;  // the idle engine sound (the car types play it)
  eng::Ref<DecisionBot> decisionBot;
  eng::Ref<SyncTransform> syncTransform;
  bool isLeft = false, isRight = false;
  bool isDodge = false;    // a sidestep runs
  bool isAttack3 = false;  // the fire car's attack 3 runs
  bool isFire = false, isSwordBot = false, isRhinorBot = false;
  bool isSignEvent = false;  // EndTeamBattle is subscribed
  // Time already spent in the present state on the previous owner, and the
  // clock of the present state's wait (sent in the state record).
  float timeOffset = 0, timeCount = 0;
  int syncState = -1;  // the state of the last state record; -1 for none
  bool pivot = true;   // side of the next zig-zag hop
  bool isAddHealth = false, swordSkill4 = false, speedUpSkill = false;
  float percentAddSpeed = 0;
  std::array<bool, 4> isLookAt{};
  std::array<float, 4> timerResetRotate{1, 1, 1, 1};
  std::array<eng::Quaternion, 4> targetDir{};  // turrets 2 to 4 use elements 1 to 3
  eng::Vector3 previousLocation{};
  float timeWaiting = 9;         // wait of the idle states
  float timeWaitGetFlag = 5.2f;  // longest wait at the flag

  // Stores the stage and time of a received state record.
  void DecodeState(std::int16_t stage, std::int16_t time);
  // Writes the animation flags to the animator (and the Rhino car's flame).
  void SetAnim();
  // Steers toward `targetPos` while `isAdjust` is set; a zero target ends it.
  void AdjustDirection();
  void EndTeamBattle() { EndBattle(); }

  virtual void ResetTurret() {}
  // The fire car's attack 3, each frame while `isAttack3` is set.
  virtual void FireAttack() {}
  virtual void Rpc_PlaySound(std::int16_t /*index*/) {}
  virtual void ShowAnim(int /*index*/) {}
  // The sword car's melee loop; the base waits one frame and ends.
  virtual eng::Routine SwordBotShoot1();
  // The Rhino car's engine flame.
  virtual void FireEngine(bool /*isFire*/) {}

 protected:
  // The sidestep of a dodge in progress, run by the frame while `isDodge` is set.
  virtual void DodgeBullet() {}
  // ---- end of the frame ---------------------------------------------------

 public:
 protected:
  // The car type's attack body of the basic attack, on every client.
  virtual eng::Routine IEAttack1();
  // Takes a projectile from the shooter's pool, places, stamps and activates it.
  bool RespawnBullet(const std::string& name, eng::Transform* spawn, bool otherRotation, float offset,
                     float percentAddDame, float addRange);
  bool IsMine() const;
  // One shooting turn of the shoot loop; the car types' attack frame replaces it.
  virtual eng::Routine Shoot();

 private:
  eng::Routine IESetDelaySkill();
  eng::Routine MoveLoop(STATE state);
  eng::Routine Move();
  eng::Routine ChoosePointToMove(float minAngle, float maxAngle, float minDistance, float maxDistance);
  eng::Routine ShootLoop();
  eng::Routine Attack1();
  eng::Routine CountDownSkill1();
  void CheckCanAttack();
  void CoolDown();
  void RotateBot();
  void SetNavDestination(eng::Vector3 position);
  void StopLoops();

  eng::RoutineHandle moveRoutine_, shootRoutine_;
};
