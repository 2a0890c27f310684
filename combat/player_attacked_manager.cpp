/*
 * Brings a player's car into a match and then carries out what happens to it there: damage, kill
 * credit, status effects and buffs. Awake registers the remote calls, Start launches the coroutine
 * that copies identity from the profile, and isReady then releases the one that fills the health.
 * Effects change speeds and flags at once and leave a coroutine to undo them after a delay. Many
 * steps run only where IsMine() holds, and remote calls carry their visible part to the other
 * clients.
 */
#include "combat/player_attacked_manager.hpp"

#include <algorithm>
#include <any>
#include <cmath>

#include "car/player_controller.hpp"
#include "car/profile_player.hpp"
#include "car/weapons/skill_player_in_game.hpp"
#include "combat/bullet.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "match/health_player.hpp"
#include "match/hud/ui_play_game_manager.hpp"
#include "match/manager/game_manager.hpp"
#include "match/team/team_controller.hpp"
#include "net/messages/cs_startup.hpp"
#include "net/netwowk_data.hpp"
#include "platform/room/room_client.hpp"

using plat::room::RpcTarget;

namespace {

std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// The defence of the profile's current level row, clamped to 0..1; 0 without a row.
float DefenceOf(const ProfilePlayer& profile) {
  if (profile.listLevels.empty()) return 0;
  // A level outside the list falls back to the first row: with five rows, levels 0 to 4 pick their
  // own, while -1 and 5 both read row 0.
  const std::size_t row = profile.level >= 0 && static_cast<std::size_t>(profile.level) < profile.listLevels.size()
                              ? static_cast<std::size_t>(profile.level)
                              : 0;
  const float def = profile.listLevels[row].def;
  // NaN is caught before the clamp, which would let it through because its comparisons are false;
  // it counts as no defence.
  return std::isnan(def) ? 0.f : std::clamp(def, 0.f, 1.f);
}

// Picks the row by the same rule as DefenceOf, so hit points and defence come from the same level.
int HitPointsOf(const ProfilePlayer& profile) {
  if (profile.listLevels.empty()) return 0;
  const std::size_t row = profile.level >= 0 && static_cast<std::size_t>(profile.level) < profile.listLevels.size()
                              ? static_cast<std::size_t>(profile.level)
                              : 0;
  return profile.listLevels[row].HP;
}

}  // namespace

int PlayerAttackedManager::RoomNumber() const {
  const auto* client = world().findService<plat::room::RoomClient>();
  const plat::room::Room* room = client ? client->CurrentRoom() : nullptr;
  if (!room || room->name.empty()) return 0;
  char* end = nullptr;
  const long id = std::strtol(room->name.c_str(), &end, 10);
  // The whole name must be a number: "4711" gives 4711, while "47a" stops at the letter and gives
  // 0.
  return end && *end == '\0' ? static_cast<int>(id) : 0;
}

void PlayerAttackedManager::Awake() {
  AttackedManager::Awake();
  isIdlePause = false;
  isDie = false;
  healthPlayer = GetComponent<HealthPlayer>();
  pControl = GetComponent<PlayerController>();
  // Each string links a sender to its receiver: Rpc_TakeScore sends "ChangeScore" by this very
  // name, so renaming one side alone breaks the call.
  if (plat::room::NetworkView* view = View()) {
    view->RegisterRpc("ChangeScore", &PlayerAttackedManager::ChangeScore, this);
    view->RegisterRpc("RPC_Die", &PlayerAttackedManager::RPC_Die, this);
    view->RegisterRpc("OffObj", &PlayerAttackedManager::OffObj, this);
    view->RegisterRpc("OnObjPlayer", &PlayerAttackedManager::OnObjPlayer, this);
    view->RegisterRpc("Rpc_SpawnDeadCarEffect", &PlayerAttackedManager::Rpc_SpawnDeadCarEffect, this);
    view->RegisterRpc("Rpc_PlayerIdlePause", &PlayerAttackedManager::Rpc_PlayerIdlePause, this);
    view->RegisterRpc("RPC_AddTotalDame", &PlayerAttackedManager::RPC_AddTotalDame, this);
    view->RegisterRpc("RPC_CheckBestDame", &PlayerAttackedManager::RPC_CheckBestDame, this);
    view->RegisterRpc("RPC_ShowTimeActive", &PlayerAttackedManager::RPC_ShowTimeActive, this);
    view->RegisterRpc("RPC_ReTimeActive", &PlayerAttackedManager::RPC_ReTimeActive, this);
    RegisterTeamBattleRpcs(*view);
  }
  // What the match manager asks of the own car by name.
  OnMessage("SynchPauseSign", [this](const std::any& isPause) {
    // The pointer form of any_cast yields null on a type mismatch, so a payload that is not a bool
    // is ignored instead of throwing.
    if (const bool* pause = std::any_cast<bool>(&isPause)) SynchPauseSign(*pause);
  });
  OnMessage("EndBattle", [this](const std::any&) { EndBattle(); });
}

void PlayerAttackedManager::OnEnable() { StartCoroutine(FillHealth()); }

void PlayerAttackedManager::Start() {
  // Parts added after this one are bound here.
  if (!healthPlayer) healthPlayer = GetComponent<HealthPlayer>();
  if (!pControl) pControl = GetComponent<PlayerController>();
  // Cleared before BindProfile starts, so FillHealth keeps waiting until the identity has been
  // copied.
  isReady = false;
  StartCoroutine(BindProfile());
  if (!IsMine()) {
    // A copy's health bar: the team look in team battles, the enemy look otherwise.
    StartCoroutine(SetColorBar(!InTeamBattle()));
    return;
  }
  ApplyBarLook(0);
  StartCoroutine(PingPhoton());
  if (const plat::room::NetworkView* view = View())
    if (const plat::room::Player* owner = view->Owner()) playerName = owner->nickName;
  if (!playerName.empty()) gameObject().SetName(playerName);
  // The label joins score and name with an underscore, such as "0_abc" for a score of 0.
  if (eng::ui::Text* text = txtScore.get()) text->SetText(std::to_string(score) + "_" + playerName);
  if (!InTeamBattle()) {
    StartCounters();
  } else {
    StartTeamBattle();
    if (FlagLink* flag = FlagLink::instance.get()) {
      // The flag's buttons reach the local player's car.
      flag->player = this;
      // SetColorMap colours the parts that this call copies from the flag, so the copy has to come
      // first.
      GetvaluefromFlag();
      SetColorMap();
    }
  }
}

void PlayerAttackedManager::Update() {
  if (!IsMine()) return;
  CheckMultikill();
  if (!InTeamBattle()) return;
  // While the bar is nearly run down the flag may change hands: recolour a
  // moment later (one routine per such frame).
  if (const FlagLink* flag = FlagLink::instance.get(); flag && flag->ActivationBar() <= kRecolourBar)
    StartCoroutine(SetColorMapLater());
  CheckFlagZone();
}

eng::Routine PlayerAttackedManager::BindProfile() {
  // The profile component may be absent or still unfilled at this point, so both conditions are
  // polled before anything is read from it.
  co_await eng::WaitUntil([this] {
    const auto* p = GetComponent<ProfilePlayer>();
    return p && p->isCarInfoplayer;
  });
  ProfilePlayer* p = GetComponent<ProfilePlayer>();
  profile = p;
  carID = p->carID;
  teamID = p->teamID;
  userID = p->userID;
  // Set after the profile and the ids are in place, because FillHealth and other waiting code take
  // it as the sign that they can be read.
  isReady = true;
}

eng::Routine PlayerAttackedManager::FillHealth() {
  co_await eng::WaitUntil([this] { return isReady && profile; });
  maxHealth = HitPointsOf(*profile);
  // Extra health comes on top of the maximum: a row with 1000 HP and an extraHealth of 200 starts
  // the car at 1200 while maxHealth stays 1000.
  currentHealth = extraHealth + maxHealth;
  SetCurrentHealth();
}

// ---- damage ---------------------------------------------------------------

int PlayerAttackedManager::CalculateDamage(int bulletDame) {
  const ProfilePlayer* p = profile.get();
  // Covers a hit that lands before BindProfile has stored the reference. With no profile at all,
  // or with a bullet of zero or negative damage, the health is left untouched.
  if (!p) p = GetComponent<ProfilePlayer>();
  if (!p || bulletDame <= 0) return 0;
  // A defence of 1 or more blocks the whole hit; it never amplifies one.
  const float damage = (1 - DefenceOf(*p)) * static_cast<float>(bulletDame);
  // The exact amount is kept here, but the health loses the truncated one: a defence of 0.25
  // against 150 leaves 112.5, so 112 is subtracted and returned.
  crrHealthF = damage;
  const int taken = static_cast<int>(damage);
  MinusHealth(taken);
  return taken;
}

void PlayerAttackedManager::BestDame(int dame) {
  // The total adds up while the best only rises: from zero, hits of 80, 150 and 100 leave 330 and
  // 150.
  damageDeal += dame;
  bestDame = std::max(bestDame, dame);
}

// ---- kill credit ------------------------------------------------------------

void PlayerAttackedManager::Rpc_TakeScore(const std::vector<std::uint8_t>& victimID) {
  // The score is raised in the receiver, which also runs on this client; raising it here as well
  // would count the kill twice.
  SendRpc("ChangeScore", RpcTarget::All, victimID);
}

void PlayerAttackedManager::ChangeScore(const std::vector<std::uint8_t>& victimID) {
  // Sent by whichever client judged the kill: the victim's owner, or the
  // shooter while the victim's owner is paused.
  score += kKillScore;
  ++kill;
  if (InTeamBattle()) {
    if (TeamController* keeper = TeamController::Instance.get()) keeper->KillPlayer(teamID, kTeamKillPoints);
    // The per-car tallies grow on the owner's client alone, whereas score and kill above rise on
    // each copy.
    if (IsMine()) {
      CarTallies::Add(tallies().carKills, carID, 1);
      CarTallies::Add(tallies().carScores, carID, kKillScore);
    }
    // Every client stores the killer's new totals.
    StartCoroutine(AddData());
  }
  OnChangeScore();
  // Queued only on the killer's own client, the same one on which Update runs CheckMultikill.
  if (IsMine()) QueueKill(Text(victimID));
}

// Raises the flag and nothing else; a message that FromJudge rejects changes nothing.
void PlayerAttackedManager::RPC_Die(const plat::room::MessageInfo& info) {
  // Sent by the shooter's client that judged the death while the owner was paused.
  if (FromJudge(info, "RPC_Die")) isDie = true;
}

void PlayerAttackedManager::StartChangeScore(const std::string& user) {
  isCheckKill = true;
  lastKilledUsers = user;
}

void PlayerAttackedManager::DecodeReceiveData(std::int16_t maxHealth_, std::int16_t score_, std::int16_t kill_,
                                              std::int16_t deathNm_, std::int16_t supPortNm_,
                                              const std::vector<std::uint8_t>& playerName_) {
  // An empty name keeps the one already known, so an update without a name does not blank it.
  if (!playerName_.empty()) playerName = Text(playerName_);
  AttackedManager::DecodeReceiveData(maxHealth_, score_, kill_, deathNm_, supPortNm_);
}

// ---- status effects -----------------------------------------------------------

void PlayerAttackedManager::MissSpeed(int stun, float percent, float timer, int effect, eng::Vector3 direction) {
  // Only kStun halts the car; any other value just slows it and skips the effect switch.
  const bool isStop = stun == kStun;
  PlayerController* driver = pControl.get();
  if (isStop) {
    switch (effect) {
      case kFreeze:
        if (eng::Animator* animator = anim.get()) animator->speed = 0;
        SendRpc("ShowIceBallEffect", RpcTarget::AllViaServer, timer);
        break;
      case kPushBack: SendRpc("PushBack", RpcTarget::All, direction); break;
      case kThrowUp: SendRpc("RPCDoUp", RpcTarget::All); break;
      default: break;
    }
    isStun = true;
    if (driver) driver->speed = 0;
    if (IsMine())
      if (SkillPlayerInGame* hud = SkillPlayerInGame::_instance.get()) hud->BlurControl(true, true);
  } else if (driver) {
    // Taken from maxSpeed, not from the current speed, so repeated slows do not compound: 0.5
    // applied twice to a maximum of 10 stays at 5.
    driver->speed = driver->maxSpeed * percent;
  }
  ShowEffectText(isStop ? "effect_stun" : "effect_slow", timer);
  SendRpc("ShowStunEffect", RpcTarget::AllViaServer, timer, static_cast<std::int16_t>(stun));
  StartCoroutine(EndStop(timer, isStop));
}

void PlayerAttackedManager::ShowEffectText(const char* key, float timer) {
  if (!IsMine()) return;
  UIPlayGameManager* hud = UIPlayGameManager::Instance.get();
  if (!hud) return;
  // The text is anchored to the first listed object; an empty list must not be indexed, so null is
  // passed instead.
  hud->ShowTextEffect(key, timer, allObj_Off.empty() ? nullptr : allObj_Off[0].get());
}

eng::Routine PlayerAttackedManager::EndStop(float timer, bool isStop) {
  co_await eng::WaitSeconds(timer);
  // A slow never set the stun flag or blurred the controls, so its end must not clear them.
  if (isStop) {
    isStun = false;
    if (IsMine())
      if (SkillPlayerInGame* hud = SkillPlayerInGame::_instance.get()) hud->BlurControl(false, false);
  }
  // Runs after stuns and slows alike: speed returns to crrSpeed, and the animator's 1 undoes the 0
  // set by a freeze.
  if (PlayerController* driver = pControl.get()) {
    driver->speed = driver->crrSpeed;
    if (eng::Animator* animator = anim.get()) animator->speed = 1;
  }
}

void PlayerAttackedManager::Silent(float timer) {
  // Follows the stun's pattern without touching the driving speed: flag and controls change now,
  // and EndSilence reverts both after the timer.
  isSlient = true;
  if (IsMine())
    if (SkillPlayerInGame* hud = SkillPlayerInGame::_instance.get()) hud->SilentControl(true, true);
  ShowEffectText("effect_silent", timer);
  // Shares the stun's remote call; the kSilence argument tells the receivers which effect it is.
  SendRpc("ShowStunEffect", RpcTarget::AllViaServer, timer, static_cast<std::int16_t>(kSilence));
  StartCoroutine(EndSilence(timer));
}

eng::Routine PlayerAttackedManager::EndSilence(float timer) {
  co_await eng::WaitSeconds(timer);
  isSlient = false;
  if (IsMine())
    if (SkillPlayerInGame* hud = SkillPlayerInGame::_instance.get()) hud->SilentControl(false, false);
}

eng::Routine PlayerAttackedManager::PoisonMinus(eng::Ref<Bullet> bullet, float activeDame, float activeTime) {
  if (!healthPlayer) healthPlayer = GetComponent<HealthPlayer>();
  if (!healthPlayer) co_return;
  // A tick interval of 0 or less (or not a number) would tick every frame
  // without end: such a poison deals nothing.
  if (!(activeDame > 0)) {
    eng::Log::Warning("combat: poison with tick interval " + std::to_string(activeDame) + " on " + gameObject().name() +
                      " ignored");
    co_return;
  }
  SendRpc("ShowPoisonEffect", RpcTarget::All, activeTime);
  // The wait comes before the first tick and the end time itself is excluded: an interval of 1
  // with a duration of 5 hits four times, at 1, 2, 3 and 4 seconds.
  for (float elapsed = 0;;) {
    co_await eng::WaitSeconds(activeDame);
    elapsed += activeDame;
    if (!(elapsed < activeTime)) co_return;
    // Both references are looked up again after each wait, since the car's hit entry or the bullet
    // may have gone meanwhile; the poison then ends early.
    HealthPlayer* entry = healthPlayer.get();
    Bullet* shot = bullet.get();
    if (!entry || !shot) co_return;
    entry->TakeDamage(shot, {}, false, true, false, true);
  }
}

// ---- buffs ------------------------------------------------------------------

void PlayerAttackedManager::SpeedBuff() {
  if (!IsMine()) return;
  PlayerController* driver = pControl.get();
  if (!driver) return;
  // The share is added to the current speed, so 10 becomes 12.
  driver->speed += driver->speed * kSpeedBuffShare;
  SendRpc("RPC_SpeedBuff", RpcTarget::All);
  StartCoroutine(EndSpeedBuff());
}

eng::Routine PlayerAttackedManager::EndSpeedBuff() {
  co_await eng::WaitSeconds(kSpeedBuffSeconds);
  // Speed is set to maxSpeed whatever it has become by now; no value from before the buff is
  // stored.
  if (PlayerController* driver = pControl.get()) driver->speed = driver->maxSpeed;
}

void PlayerAttackedManager::DamageBuff() {
  // The trigger fires on other clients too, so without the owner test one pickup would be
  // broadcast several times.
  if (IsMine()) SendRpc("RPC_DameBuff", RpcTarget::All);
}

void PlayerAttackedManager::DefBuff() {
  if (!IsMine()) return;
  SendRpc("RPC_DefBuff", RpcTarget::All);
  DefBuff(kShieldPickupShare, kShieldPickupSeconds);
}

void PlayerAttackedManager::DefBuff(float percentDef, float time) {
  const ProfilePlayer* p = GetComponent<ProfilePlayer>();
  // Until the profile's car information has arrived the request is dropped, not postponed.
  if (!p || !p->isCarInfoplayer) return;
  CallDefBuff(percentDef, time);
}

void PlayerAttackedManager::PowerUpBuff() {
  if (!IsMine()) return;
  SendRpc("RPC_PowerUpBuff", RpcTarget::All);
  StartCoroutine(IEPowerUpBuff());
}

// ---- connection ping ------------------------------------------------------------

eng::Routine PlayerAttackedManager::PingPhoton() {
  for (;;) {
    const GameManager* match = GameManager::Instance.get();
    // Tested afresh each round, so a missing or sleeping match, or a user id not yet bound, costs
    // just that round's ping.
    if (match && !match->isSleep && !userID.empty()) {
      // A team match reports 2 and an IO match 1; any other mode yields 0, which sends nothing.
      const int roomType = match->modeGame == ModeType::TEAM ? 2 : match->modeGame == ModeType::IO ? 1 : 0;
      if (roomType != 0) {
        const auto* client = world().findService<plat::room::RoomClient>();
        OSNet::CSPingPhoton{userID, client ? client->GetPing() : 0, RoomNumber(), roomType}.Send();
      }
    }
    // Kept outside the conditions so that a skipped round also suspends; inside them, the loop
    // would spin without ever giving control back.
    co_await eng::WaitSeconds(kPingSeconds);
  }
}
