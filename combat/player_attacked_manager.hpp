#pragma once
// The combat manager of a player's car: its start-up (identity from the car
// profile, full health once the statistics are in), the damage it takes after
// its defence, the status effects and buffs applied to its driving and skill
// controls, the kill credit "ChangeScore", the connection ping to the game
// server, and the battle-reward values that the end-of-battle replies write
// for the end screens.
#include <cstdint>
#include <string>
#include <vector>

#include "combat/attacked_manager.hpp"

class ProfilePlayer;
class PlayerController;
class HealthPlayer;

class PlayerAttackedManager : public AttackedManager {
 public:
  static constexpr float kPingSeconds = 15;
  static constexpr float kSpeedBuffShare = 0.2f, kSpeedBuffSeconds = 15;
  static constexpr float kShieldPickupShare = 0.2f, kShieldPickupSeconds = 20;
  static constexpr int kKillScore = 10;

  // Coin and gem amounts are 64-bit, as the wallet's are.
  std::int64_t coinUser = 0;    // the user's coin total
  std::int64_t gemUser = 0;     // the user's gem total
  std::int64_t respawnGem = 0;  // gem price of a respawn (free-for-all)
  std::int64_t gifCoin = 0;     // coins won in the battle
  int typeBox = 0;
  int result = 0;  // nonzero for a won team battle

  // The match's car records of this player have arrived.
  bool isCarInfoplayer = false;
  // The profile is bound and identity copied.
  bool isReady = false;
  int damageDeal = 0;  // damage this car dealt in the match
  int bestDame = 0;    // its largest single hit

  eng::Ref<ProfilePlayer> profile;
  eng::Ref<HealthPlayer> healthPlayer;
  eng::Ref<PlayerController> pControl;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;

  std::string GetUId() const override { return userID; }
  int GetTeamID() const override { return teamID; }
  int CalculateDamage(int bulletDame) override;
  void BestDame(int dame) override;
  void StartChangeScore(const std::string& user) override;
  void Rpc_TakeScore(const std::vector<std::uint8_t>& victimID) override;
  eng::Routine PoisonMinus(eng::Ref<Bullet> bullet, float activeDame, float activeTime) override;
  void Silent(float timer) override;
  void MissSpeed(int stun, float percent, float timer, int effect, eng::Vector3 direction) override;
  void SpeedBuff() override;
  void DamageBuff() override;
  void DefBuff() override;
  void DefBuff(float percentDef, float time) override;
  void PowerUpBuff() override;
  void DecodeReceiveData(std::int16_t maxHealth_, std::int16_t score_, std::int16_t kill_, std::int16_t deathNm_,
                         std::int16_t supPortNm_, const std::vector<std::uint8_t>& playerName_) override;

  // Kill credit, on every client's copy of the killer's car.
  void ChangeScore(const std::vector<std::uint8_t>& victimID);
  // The death was handled by the shooter's client while the owner was paused.
  void RPC_Die(const plat::room::MessageInfo& info);

 private:
  eng::Routine BindProfile();
  eng::Routine FillHealth();
  eng::Routine PingPhoton();
  eng::Routine EndStop(float timer, bool isStop);
  eng::Routine EndSilence(float timer);
  eng::Routine EndSpeedBuff();
};
