#pragma once
// The combat state of a bot car: its defence, its death on its owner's
// judgement, the free-for-all respawn of the same object and the team
// respawn through the match manager, and the kill credit of a bot that kills.
#include <cstdint>
#include <string>
#include <vector>

#include "combat/attacked_manager.hpp"

class BotController;
class ProfileBotController;

class BotAttackedManager : public AttackedManager {
 public:
  bool isRespawn = false;

  void Awake() override;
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

  // Remote-call targets.
  void ChangeScore(const std::vector<std::uint8_t>& victimID);
  void Rpc_SpawnDeadCarEffect(const plat::room::MessageInfo& info);
  void HideObj(const plat::room::MessageInfo& info);
  void Rpc_Revival(std::int16_t ran, const plat::room::MessageInfo& info);
  void RpcReSpawnBot(std::int16_t ran, const plat::room::MessageInfo& info);
  void Rpc_TeamReSpawn(std::int16_t timeWait, const plat::room::MessageInfo& info);

  // The wait before a free-for-all respawn: 7 s for a draw of 0, else 2 s.
  static float RespawnWait(int ran) { return ran == 0 ? 7.0f : 2.0f; }

 private:
  eng::Routine SetHealthWhenReady();
  eng::Routine RespawnWaiting(std::int16_t ran);
  eng::Routine PlaceAndRestart();
  eng::Routine TeamRespawn(float timeWait);
  void FullHealth();
  void MoveToSpawnPoint();
  eng::Ref<ProfileBotController> profile;
  eng::Ref<BotController> botCtrl;
};
