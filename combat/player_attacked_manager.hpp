#pragma once
// The combat manager of a player's car: its start-up (identity from the car
// profile, full health once the statistics are in), the damage it takes after
// its defence, the status effects and buffs applied to its driving and skill
// controls, the kill credit "ChangeScore" with the streak notices, the car's
// death, respawn and revival, the per-car statistics and end-of-battle
// reports, the healing zones, the connection ping to the game server, and the
// battle-reward values that the end-of-battle replies write for the end
// screens.
//
// Its work is split by concern:
//   player_attacked_manager.cpp  start-up, damage, status effects, buffs, ping
//   player_death.cpp             death, kill credit, respawn, revival, pause
//   player_reports.cpp           per-car tallies, "endbattle", "io_endgame", the team end
//   player_zones.cpp             healing zones, the flag's zone and activation
//   player_team_colours.cpp      the flag's colours, the health bar's team look
#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "combat/attacked_manager.hpp"
#include "combat/my_car.hpp"
#include "engine/physics/physics_listener.hpp"
#include "match/team/car_tallies.hpp"
#include "match/team/flag_link.hpp"

class ProfilePlayer;
class PlayerController;
class HealthPlayer;
namespace eng {
class Renderer;
class ParticleSystem;
class SpriteRenderer;
}  // namespace eng

class PlayerAttackedManager : public AttackedManager, public eng::PhysicsListener, public IPlayerFlag {
 public:
  static constexpr float kPingSeconds = 15;
  static constexpr float kSpeedBuffShare = 0.2f, kSpeedBuffSeconds = 15;
  static constexpr float kShieldPickupShare = 0.2f, kShieldPickupSeconds = 20;
  static constexpr int kKillScore = 10;
  static constexpr int kTeamKillPoints = 5;  // a kill's points for the killer's team
  static constexpr float kRespawnSeconds = 5, kVictoryDelay = 1, kShowAfterRespawn = 0.3f;
  static constexpr float kHealShare = 0.2f, kHealSeconds = 1;
  // The flag's bar at or below which its holder may change (the colours follow 0.2 s later).
  static constexpr float kRecolourBar = 0.3f;

  // Coin and gem amounts are 64-bit, as the wallet's are.
  std::int64_t coinUser = 0;    // the user's coin total
  std::int64_t gemUser = 0;     // the user's gem total
  std::int64_t respawnGem = 0;  // gem price of a respawn (free-for-all)
  std::int64_t gifCoin = 0;     // coins won in the battle
  int typeBox = 0;

  // The match's car records of this player have arrived.
  bool isCarInfoplayer = false;
  // The profile is bound and identity copied.
  bool isReady = false;
  int damageDeal = 0;  // damage this car dealt in the match
  int bestDame = 0;    // its largest single hit

  // Team battle results (valid from the team end on).
  int carIDscoreMx = 0, carIDdameMx = 0, killScoreMx = 0;
  int result = 0;                     // 1 won, 0 lost; a tie keeps it
  int combo = 0;                      // the highest multi-kill tier reached
  int isRespawn = 0;                  // 1 when the current life began with a paid revival
  int timeSurvive = 0, timePlay = 0;  // seconds in play; timePlay restarts at every revival
  std::vector<MyCar> lstMyCar;        // the records of the last team end
  std::string jsonData;               // the car list text of the last team end
  // Per car id: when its play began and ended in a team battle.
  std::array<std::chrono::system_clock::time_point, CarTallies::kCarIds> carTimesStart{}, carTimesEnd{};
  bool isAddToScore = false, isOnceAdd = false;
  bool isFlagActive = false;  // the car stands still while it activates the flag
  bool insideFlag = false;    // the own car stands in the zone of a flag its team does not hold

  eng::Ref<ProfilePlayer> profile;
  eng::Ref<HealthPlayer> healthPlayer;
  eng::Ref<PlayerController> pControl;

  // The flag's parts the owner's car colours, copied from the flag at start-up.
  eng::Ref<eng::ui::Image> roundTeam, imgFinishActiveFlag;
  std::vector<eng::Ref<eng::Renderer>> renCages;
  std::vector<eng::Ref<eng::ParticleSystem>> parFlags;
  eng::Ref<eng::GameObject> spawnColorA, spawnColorB;
  // The health bar's backgrounds and the car's minimap marker (car template).
  eng::Ref<eng::GameObject> BGNormal, BGEnemy;
  eng::Ref<eng::SpriteRenderer> miniMapRender;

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
  void CallShowNotice(int type) override;
  void CheckCarKill(int typeKill) override;

  // Death, in the order the hit entry calls them.
  void SetDead() override;
  void SetInforData(bool bulletIsMine) override;
  void SetDeadIO(bool bulletIsMine) override;
  void SpawnDeadCar() override;
  // Remote-call receivers of the death and the way back.
  void OffObj(const plat::room::MessageInfo& info);
  void OnObjPlayer(const plat::room::MessageInfo& info);
  void Rpc_SpawnDeadCarEffect(const plat::room::MessageInfo& info);
  void Rpc_PlayerIdlePause(bool isPause, const plat::room::MessageInfo& info);

  // The way back, owner only: nameBtn "revival" is the paid instant revival,
  // any other the free respawn after 5 s; `index` is the paid revivals left
  // before this one (analytics only).
  void RevivalButton(const std::string& nameBtn, int index);
  void Rpc_Revival(const std::string& nameBtn, int index);
  // Broadcasts the owner's pause state.
  void SynchPauseSign(bool isPause);
  // Stops the second counters; the victory panel opens 1 s later.
  void Rpc_ShowVictoryPanel();
  void UpFullHealth();
  // The highest multi-kill tier reached: megaKill when above 0, else pentaKill, ... else 0.
  int ComputeCombo() const;

  // Statistics and reports.
  // The tallies this car adds to: its own, or the team score keeper's.
  CarTallies& tallies() { return tallies_ && talliesHolder_ ? *tallies_ : ownTallies_; }
  // Binds the tallies to those `holder` (the team score keeper) keeps; once
  // the holder is gone the car adds to its own again.
  void BindTallies(eng::Component& holder, CarTallies& shared) {
    talliesHolder_ = &holder;
    tallies_ = &shared;
  }
  void AddTotalDame(int addDame) override;
  void CheckBestDame(int newDame) override;
  void RPC_AddTotalDame(std::int16_t addDame, const plat::room::MessageInfo& info);
  void RPC_CheckBestDame(std::int32_t newDame, const plat::room::MessageInfo& info);
  // Free-for-all: the life's report "endbattle" and the run's "io_endgame".
  void EndBattle();
  void IOEndGame();
  // Team battle: the own side's result from the scores (team 0 owns scoreA),
  // then the car list of the cars chosen for the battle (their stars at the
  // same index) and the best car. Owner only.
  void EndBattleTeam(int scoreA, int scoreB, const std::vector<int>& listCarsIDs, const std::vector<int>& listStar);
  void TeamEndBattle(const std::vector<int>& listCarsIDs, const std::vector<int>& listStar);
  void CheckcarScore();
  // The team battle's end on this car, as the team-battle state calls it on
  // every player car: owner only, the result from the team score keeper, the
  // car list of the cars chosen in the car choice, the summary, the result
  // panel 2 s later, and the flag's buttons hidden.
  void EndBattleTeam();
  // The chosen cars' ids and stars padded to five, sent to every client as
  // this user's end-of-game record, and the "teammate_finished" analytics.
  void SumResult();
  // Sends "team_endbattle" for the battle `battleId` with the last car list.
  void SendTeamEndBattle(bool winAndMVP, int battleId, bool fightWithFriend);
  // The same for the current room, with the battle's friend mark.
  void SendTeamEndBattle(bool winAndMVP);
  // One support credited to this car: its counter and its car's tally.
  void AddSupport();
  // Asks the owner of this car to credit a support on `uID`'s death.
  void CheckSupport(const std::string& uID) override;
  // Team battle receivers: the victim's hit time, the support credit, the
  // player's stored totals read back and written, and the end-of-game record.
  void RPC_SaveTimeSpan(const std::vector<std::uint8_t>& uID, const plat::room::MessageInfo& info);
  void RPC_CheckSupport(const std::vector<std::uint8_t>& uID, const plat::room::MessageInfo& info);
  void Rpc_GetData(const plat::room::MessageInfo& info);
  void Rpc_AddData(const plat::room::MessageInfo& info);
  void RPC_AddListCar(std::int16_t indexCarMax, const std::vector<std::int16_t>& listCarID,
                      const std::vector<std::int16_t>& listStar, const std::vector<std::uint8_t>& userID_,
                      const plat::room::MessageInfo& info);
  // Closes the play time of the current car (team battles).
  void CloseCarTime();

  // The flag of a team battle: activation (the flag's activate and cancel
  // buttons), the car stopped while it runs, and its receivers.
  void Active() override;
  void UnActive() override;
  void StopActiveFlag();
  void RPC_ShowTimeActive(const plat::room::MessageInfo& info);
  void RPC_ReTimeActive(const plat::room::MessageInfo& info);
  // Each frame on the owner's client in a team battle: outside the zone (or
  // dead) the flag's buttons hide and this car's running activation is cancelled.
  void CheckFlagZone();

  // Team colours: the flag's parts copied (owner, team battle), coloured for
  // the team that holds the flag; and the health bar's look of a copy.
  void GetvaluefromFlag();
  void SetColorMap();
  eng::Routine SetColorBar(bool isEnemy);
  // The fill and minimap marker of look `index` (0 own car, 1 team mate, 2 enemy).
  void ApplyBarLook(int index);

  // Healing zones (colliders tagged "Healer" with a RepairController) and the
  // flag's zone (a collider tagged "Flag").
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerStay(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

 private:
  eng::Routine BindProfile();
  eng::Routine FillHealth();
  eng::Routine PingPhoton();
  // The owner's floating text of a status effect over the car body, for `timer` seconds.
  void ShowEffectText(const char* key, float timer);
  eng::Routine EndStop(float timer, bool isStop);
  eng::Routine EndSilence(float timer);
  eng::Routine EndSpeedBuff();
  eng::Routine RespawnAfter(float timer);
  eng::Routine ShowVictoryLater();
  eng::Routine CountSeconds(int PlayerAttackedManager::*counter);
  eng::Routine Repair();
  eng::Routine ResumeAfterActivation();
  eng::Routine SetColorMapLater();
  void RegisterTeamBattleRpcs(plat::room::NetworkView& view);
  // Owner, at start-up in a team battle: binds the tallies and starts the set-up.
  void StartTeamBattle();
  eng::Routine TeamSetUp();
  eng::Routine GetData();
  eng::Routine AddData();
  eng::Routine SaveTimeSpan(std::string victim);
  eng::Routine OpenTeamEndPanel(int scoreTeam, int scoreEnemy);
  void TouchFlag(eng::Collider& other, bool entering);
  bool IsAlive() const;
  void StartCounters();
  void StopCounters();
  void TouchHealer(eng::Collider& other);
  bool InTeamBattle() const;
  // The room number as a decimal integer; 0 when it is none.
  int RoomNumber() const;

  CarTallies ownTallies_;
  eng::Ref<eng::Component> talliesHolder_;
  CarTallies* tallies_ = nullptr;  // held by talliesHolder_
  eng::RoutineHandle corouTimeSurvive, corouTimePlay, repairRoutine;
  eng::Ref<eng::GameObject> healer_Effect;
  // The owner's part of this life's death has run (report, end panel); a
  // revival clears it, so a second death notice of one life does nothing.
  bool deathHandled_ = false;
};
