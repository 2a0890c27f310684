#pragma once
// The combat state of a bot car: its defence, its death on its owner's
// judgement, the free-for-all respawn of the same object and the team
// respawn through the match manager, and the kill credit of a bot that kills.
#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "combat/attacked_manager.hpp"

class BotController;
class ProfileBotController;

class BotAttackedManager : public AttackedManager {
 public:
  bool isRespawn = false;
  bool isInChargePlayer = false;  // the counters were handed over by AddDataFromPlayer
  // Per victim id, when this bot last hit that victim.
  std::map<std::string, std::chrono::system_clock::time_point> timerSp;
  eng::Ref<eng::GameObject> healer_Effect;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;

  bool IsReady() const override;
  std::string GetUId() const override;
  int GetTeamID() const override;
  int CalculateDamage(int bulletDame) override;
  void StartChangeScore(const std::string& user) override;
  void Rpc_TakeScore(const std::vector<std::uint8_t>& victimID) override;
  void SetDead() override;
  // A hit on the tutorial enemy (bot_tutorial_damage.cpp): the projectile's
  // damage less the clamped defence, counted by the tutorial screens; at 0
  // the enemy is done.
  void CalculateDameTut(Bullet* bullet, const std::string& tag);
  void Respawn() override;
  void CheckSupport(const std::string& uID) override;
  eng::Routine PoisonMinus(eng::Ref<Bullet> bullet, float activeDame, float activeTime) override;
  void MissSpeed(int stun, float percent, float timer, int effect, eng::Vector3 direction) override;
  void Silent(float timer) override;
  // A skill's shield: an absorbing item once the profile is ready.
  void DefBuff(float percentDef, float time) override;
  // The flag claim, through the server so that every client sees one order.
  void Active() override;
  void UnActive() override;
  void CallShowNotice(int type) override;

  // The bot's counters in the team battle's records (bots with an id only).
  void Rpc_AddData(const plat::room::MessageInfo& info);
  void AddFullData();
  void AddDataFromPlayer(int kill_, int dead, int support, int score_);
  // The healing zone of the bot's team, on the owner.
  void Repair();
  void ExitRepair();

  // Remote-call targets.
  void ChangeScore(const std::vector<std::uint8_t>& victimID);
  void Rpc_SpawnDeadCarEffect(const plat::room::MessageInfo& info);
  void HideObj(const plat::room::MessageInfo& info);
  void Rpc_Revival(std::int16_t ran, const plat::room::MessageInfo& info);
  void RpcReSpawnBot(std::int16_t ran, const plat::room::MessageInfo& info);
  void Rpc_TeamReSpawn(std::int16_t timeWait, const plat::room::MessageInfo& info);
  void RPC_SaveTimeSpan(const std::vector<std::uint8_t>& victimID);
  void RPC_CheckSupport(const std::vector<std::uint8_t>& victimID);
  void Rpc_Repair(const plat::room::MessageInfo& info);
  void RPC_ShowTimeActive(const plat::room::MessageInfo& info);
  void RPC_ReTimeActive(const plat::room::MessageInfo& info);
  void Rpc_ExitRepair(const plat::room::MessageInfo& info);

  // An assist counts for a hit at most this many seconds before the kill.
  static constexpr double kSupportSeconds = 20;

  // The wait before a free-for-all respawn: 7 s for a draw of 0, else 2 s.
  static float RespawnWait(int ran) { return ran == 0 ? 7.0f : 2.0f; }

 private:
  eng::Routine SetHealthWhenReady();
  eng::Routine RespawnWaiting(std::int16_t ran);
  eng::Routine PlaceAndRestart();
  eng::Routine TeamRespawn(float timeWait);
  void FullHealth();
  eng::Routine SetUpWhenReady();
  eng::Routine Healing();
  eng::Routine EndSlow(float timer);
  eng::Routine EndStun(float timer);
  eng::Routine EndSilence(float timer);
  void StoreCounters();
  bool Networked() const;
  eng::RoutineHandle repairRoutine;
  void MoveToSpawnPoint();
  eng::Ref<ProfileBotController> profile;
  eng::Ref<BotController> botCtrl;
};
