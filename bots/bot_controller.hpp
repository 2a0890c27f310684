#pragma once
// The driving and shooting of a computer-driven car. Its thinking (target,
// movement over the navigation mesh, when to shoot) runs only on the client
// that owns the bot, normally the master client; every other client acts
// out the owner's remote calls and follows the synchronized position.
// Each car type derives from it and fills in its attack bodies.
#include <array>
#include <memory>
#include <mutex>
#include <string>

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
