// The player car's death in each match mode, the kill credit with its streak
// notices, the free respawn, the paid revival and the owner's pause sign.
#include <algorithm>
#include <any>
#include <limits>

#include "car/player_controller.hpp"
#include "car/profile_player.hpp"
#include "car/weapons/skill_player_in_game.hpp"
#include "combat/player_attacked_manager.hpp"
#include "common/manage_event_log.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "match/hud/notice_manager.hpp"
#include "match/hud/ui_play_game_manager.hpp"
#include "match/manager/game_manager.hpp"
#include "match/match_constants.hpp"
#include "match/pool/object_pooler.hpp"
#include "match/team/player_data.hpp"
#include "net/messages/cs_match.hpp"
#include "net/netwowk_data.hpp"

using plat::room::RpcTarget;

namespace {

// Without a game manager the mode is NONE, so OffObj sends no battle report and ends no demo, yet
// still takes its general death steps.
ModeType MatchMode() {
  const GameManager* match = GameManager::Instance.get();
  return match ? match->modeGame : ModeType::NONE;
}

void ShowSkillControls(bool show) {
  if (SkillPlayerInGame* hud = SkillPlayerInGame::_instance.get()) hud->ShowControls(show);
}

}  // namespace

// Raises only the driver's flag. isDie is a separate flag with another lifetime: Rpc_Revival
// lowers isDie at the button press, while RespawnAfter lowers this one once the wait is over.
void PlayerAttackedManager::SetDead() {
  if (PlayerController* driver = pControl.get()) driver->isDead = true;
}

// Must run while isDie is still false, because the owner's bookkeeping and messages all hang on
// it. With the flag already raised, a call by the owner counts nothing and sends nothing.
void PlayerAttackedManager::SetInforData(bool bulletIsMine) {
  const bool mine = IsMine();
  if (mine && !isDie) {
    CarTallies::Add(tallies().carDeaths, carID, 1);
    const PlayerData* battle = PlayerData::instance.get();
    if (GameManager* match = GameManager::Instance.get(); match && battle && !battle->isEndGame)
      match->EnableRespawnPlayerTeamMode(true);
    // The play time has to be closed at the death itself, since TeamEndBattle skips a car whose
    // driver is dead.
    CloseCarTime();
    if (FlagLink* flag = FlagLink::instance.get()) flag->IsCanvasScreen(false);
  }
  // Either the owner announces its own first death, or, while the owner is paused, the client
  // whose bullet hit does it instead. Other clients stay silent, so one death is not announced by
  // every client that sees it.
  if ((mine && !isDie) || (!mine && isIdlePause && bulletIsMine)) {
    SendRpc("Rpc_AddData", RpcTarget::All);
    SendRpc("OffObj", RpcTarget::All);
  }
}

// There is no isDie test for the owner here. Repeated messages are absorbed by deathHandled_ in
// OffObj, which lets the owner's part run once per life.
void PlayerAttackedManager::SetDeadIO(bool bulletIsMine) {
  // Buffered via the server: a paused owner receives it when it resumes, and
  // a client that joins later replays the death.
  if (IsMine() || (isIdlePause && bulletIsMine)) SendRpc("OffObj", RpcTarget::AllBufferedViaServer);
}

// For the owner, isDie decides the reach: while it is false the wreck is sent to all clients, and
// once it is raised the effect plays on this client alone. A client watching a paused owner's car
// also plays it only locally.
void PlayerAttackedManager::SpawnDeadCar() {
  if (IsMine()) {
    if (isDie)
      SpawnDeadCarEffect();
    else
      SendRpc("Rpc_SpawnDeadCarEffect", RpcTarget::All);
  } else if (isIdlePause) {
    SpawnDeadCarEffect();
  }
}

void PlayerAttackedManager::Rpc_SpawnDeadCarEffect(const plat::room::MessageInfo& info) {
  if (FromOwner(info, "Rpc_SpawnDeadCarEffect")) SpawnDeadCarEffect();
}

// Works in two halves: the owner settles the death once, and then every client that accepts the
// message hides the car's parts. The latch deathHandled_ guards only the first half, so a repeated
// message merely switches off parts that are already off.
void PlayerAttackedManager::OffObj(const plat::room::MessageInfo& info) {
  if (!FromJudge(info, "OffObj")) return;
  if (IsMine() && !deathHandled_) {
    deathHandled_ = true;
    // A death another client judged while this owner was paused: the car is
    // dead here too, with no health left and no driving.
    MarkDead();
    SetDead();
    const ModeType mode = MatchMode();
    // The report goes out before the panel is scheduled, so that the wait in ShowVictoryLater
    // gives the reply time to arrive.
    if (mode == ModeType::IO) {
      EndBattle();
      Rpc_ShowVictoryPanel();
    } else if (mode == ModeType::DEMO) {
      if (GameManager* match = GameManager::Instance.get()) match->EndDemo();
    }
    if (mode != ModeType::DEMO) gameObject().SendMessage("OnDie");
    ShowSkillControls(false);
  }
  // Stands outside the owner's block because the car must vanish on all clients, not just on the
  // owner's.
  for (const auto& part : allObj_Off)
    if (eng::GameObject* object = part.get()) object->SetActive(false);
}

// Undoes the hiding done by OffObj. Both messages are buffered in free-for-all, so a client that
// joins after a death and a respawn replays the two and ends with the car visible.
void PlayerAttackedManager::OnObjPlayer(const plat::room::MessageInfo& info) {
  if (!FromOwner(info, "OnObjPlayer")) return;
  for (const auto& part : allObj_Off)
    if (eng::GameObject* object = part.get()) object->SetActive(true);
  eng::Vector3 at = transform().position();
  at.y = 0;
  transform().SetPosition(at);
}

// ---- kill credit and streak notices -------------------------------------------

void PlayerAttackedManager::CallShowNotice(int type) {
  // Streaks above six share the top notice: a type of 9 is shown and sent as 6. Zero and negative
  // types give no notice, nor does an empty list of victims.
  NoticeManager* notices = NoticeManager::instance.get();
  if (!notices || !profile || lastKilledUsers.empty() || type <= 0) return;
  type = std::min(type, 6);
  notices->ShowOwnKill(gameObject(), lastKilledUsers, type);
  notices->SendNotice(profile->userID, lastKilledUsers, type);
}

// Hands over the running counter itself rather than an increment, so the counter must be raised
// before this call. Types outside 2 to 6 leave the tallies alone.
void PlayerAttackedManager::CheckCarKill(int typeKill) {
  if (!InTeamBattle()) return;
  CarTallies& t = tallies();
  switch (typeKill) {
    case 2: CarTallies::Set(t.carDoubleKills, carID, doubleKill); break;
    case 3: CarTallies::Set(t.carTripleKills, carID, tripleKill); break;
    case 4: CarTallies::Set(t.carQuadraKills, carID, quadraKill); break;
    case 5: CarTallies::Set(t.carPentaKills, carID, pentaKill); break;
    case 6: CarTallies::Set(t.carMegaKills, carID, megaKill); break;
    default: break;
  }
}

// ---- the way back ----------------------------------------------------------------

void PlayerAttackedManager::Rpc_ShowVictoryPanel() {
  // The counters stop before the delay starts. Otherwise the survival time on the panel would
  // include the wait for the panel.
  StopCounters();
  StartCoroutine(ShowVictoryLater());
}

eng::Routine PlayerAttackedManager::ShowVictoryLater() {
  // The reply to "endbattle" is expected within this second.
  co_await eng::WaitSeconds(kVictoryDelay);
  combo = ComputeCombo();
  if (UIPlayGameManager* hud = UIPlayGameManager::Instance.get())
    hud->ShowVictory({std::to_string(kill), static_cast<float>(timeSurvive), doubleKill, tripleKill, quadraKill,
                      pentaKill, megaKill, damageDeal, typeBox, gifCoin, respawnGem});
}

void PlayerAttackedManager::RevivalButton(const std::string& nameBtn, int index) {
  if (!IsMine()) return;
  Rpc_Revival(nameBtn, index);
  if (nameBtn != "revival") {
    if (ObjectPooler* pool = ObjectPooler::sharedInstance.get())
      if (eng::GameObject* label = pool->GetPooledObject(std::string(TagName::LabelRespawn), nullptr))
        label->SetActive(true);
    // Only a free respawn restarts the survival time. A paid revival carries it on, so the next
    // panel shows the whole run.
    timeSurvive = 0;
  }
  // Restarts on both ways back, because each "endbattle" report carries the play time of one life.
  timePlay = 0;
  StartCounters();
}

void PlayerAttackedManager::Rpc_Revival(const std::string& nameBtn, int index) {
  isDie = false;
  if (nameBtn == "revival") {
    // The HUD offers the paid revival only while the balance covers the
    // price; the wallet stays 64-bit.
    if (const auto& wallet = *NetwowkData::userGameData) wallet->gem -= respawnGem;
    OSNet::CSRespawn{*NetwowkData::uid, 1}.Send();
    StartCoroutine(RespawnAfter(0));
    // Goes into the next "endbattle" report: 1 for a life that was paid for, 0 for one after a
    // free respawn.
    isRespawn = 1;
    if (ManageEventLog* log = ManageEventLog::Instance()) {
      // The price is 64-bit and the log takes an int, so a price of 5000000000 is logged as
      // 2147483647 and a negative one as 0.
      const auto gem = static_cast<int>(std::clamp<std::int64_t>(respawnGem, 0, std::numeric_limits<int>::max()));
      log->SendRespawn(carID, profile ? profile->star : 0, index, gem);
    }
  } else {
    StartCoroutine(RespawnAfter(kRespawnSeconds));
    // A free respawn begins a new run with empty streaks, kills and score, while the paid branch
    // keeps them all. The score is zeroed before OnChangeScore is called.
    doubleKill = tripleKill = quadraKill = pentaKill = megaKill = 0;
    kill = score = damageDeal = bestDame = 0;
    OnChangeScore();
    isRespawn = 0;
  }
  if (UIPlayGameManager* hud = UIPlayGameManager::Instance.get()) hud->HiddenVictory();
}

eng::Routine PlayerAttackedManager::RespawnAfter(float timer) {
  co_await eng::WaitSeconds(timer);
  // The default position is used when there is no game manager, the list of points is empty or the
  // picked point no longer exists.
  eng::Vector3 at{};
  if (const GameManager* match = GameManager::Instance.get(); match && !match->spawnPoints.empty()) {
    const int pick = world().random().Range(0, static_cast<int>(match->spawnPoints.size()));
    if (const eng::GameObject* point = match->spawnPoints[static_cast<std::size_t>(pick)].get())
      at = point->transform().position();
  }
  transform().SetPosition(at);
  // The car stays dead while it waits: no hit, heal or driving, and a second
  // death notice changes nothing. It lives again here, with full health.
  if (PlayerController* driver = pControl.get()) driver->isDead = false;
  // Lowered only after the wait. If it were lowered at the button press, a late second OffObj
  // would run the owner's part again and send another report.
  deathHandled_ = false;
  UpFullHealth();
  co_await eng::WaitSeconds(kShowAfterRespawn);
  ShowSkillControls(true);
  // Sent last, after the car has been moved and healed, so the other clients do not show it again
  // at the place of its death.
  SendRpc("OnObjPlayer", RpcTarget::AllBuffered);
}

void PlayerAttackedManager::UpFullHealth() {
  currentHealth = maxHealth;
  extraHealth = 0;
  if (eng::ui::Slider* bar = healthbar.get()) {
    bar->SetMaxValue(static_cast<float>(maxHealth));
    bar->SetValue(static_cast<float>(currentHealth));
  }
  // These two bars share the scale of the main bar but start empty, in step with the extraHealth
  // that was just zeroed.
  for (eng::ui::Slider* bar : {healthDefLeft.get(), healthDefRight.get()})
    if (bar) {
      bar->SetMaxValue(static_cast<float>(maxHealth));
      bar->SetValue(0);
    }
  WriteHealthText();
}

// Returns the count held by the highest tier reached, not the tier's number: with quadraKill 2 and
// tripleKill 5 the result is 2. Without any streak it is 0.
int PlayerAttackedManager::ComputeCombo() const {
  for (int tier : {megaKill, pentaKill, quadraKill, tripleKill, doubleKill})
    if (tier > 0) return tier;
  return 0;
}

// ---- second counters ---------------------------------------------------------------

void PlayerAttackedManager::StartCounters() {
  // Stops a running pair first; two pairs at once would advance both counters twice a second.
  StopCounters();
  corouTimeSurvive = StartCoroutine(CountSeconds(&PlayerAttackedManager::timeSurvive));
  corouTimePlay = StartCoroutine(CountSeconds(&PlayerAttackedManager::timePlay));
}

void PlayerAttackedManager::StopCounters() {
  StopCoroutine(corouTimeSurvive);
  StopCoroutine(corouTimePlay);
}

// One loop serves both counters through the member pointer. It has no end of its own and runs
// until StopCounters. A second counts only when complete, so stopping after 3.7 seconds leaves 3.
eng::Routine PlayerAttackedManager::CountSeconds(int PlayerAttackedManager::*counter) {
  for (;;) {
    co_await eng::WaitSeconds(1);
    ++(this->*counter);
  }
}

// ---- pause sign ----------------------------------------------------------------------

void PlayerAttackedManager::SynchPauseSign(bool isPause) { SendRpc("Rpc_PlayerIdlePause", RpcTarget::All, isPause); }

void PlayerAttackedManager::Rpc_PlayerIdlePause(bool isPause, const plat::room::MessageInfo& info) {
  if (FromOwner(info, "Rpc_PlayerIdlePause")) SetOwnerPause(isPause, info.sentServerTimestamp);
}
