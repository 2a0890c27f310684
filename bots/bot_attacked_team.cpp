// What a bot's combat state adds beyond death and respawn: its set-up once
// the profile is ready (name, counters of a team battle, bar colours), its
// counters in the team battle's records, assists, the kill-streak notices and
// the healing zone of its team.
#include <algorithm>
#include <mutex>
#include <string>

#include "bots/bot_attacked_manager.hpp"
#include "combat/health_bar_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/graphic.hpp"
#include "match/hud/notice_manager.hpp"
#include "match/manager/bot_parts.hpp"
#include "match/manager/game_manager.hpp"
#include "match/pool/object_pooler.hpp"
#include "match/team/player_data.hpp"
#include "net/netwowk_data.hpp"

using plat::room::RpcTarget;

namespace {

constexpr int kBotNoticeCap = 5;
constexpr float kHealEvery = 1;
// Share of the maximum health given back per tick.
constexpr double kHealShare = 0.2;

bool TeamMode() {
  const GameManager* match = GameManager::Instance.get();
  return match && match->modeGame == ModeType::TEAM;
}

std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace

void BotAttackedManager::Start() { StartCoroutine(SetUpWhenReady()); }

eng::Routine BotAttackedManager::SetUpWhenReady() {
  co_await eng::WaitUntil([this] { return IsReady(); });
  playerName = rec::TextString(profile->Bot.Name);
  if (!playerName.empty()) gameObject().SetName(playerName);
  OnChangeScore();
  if (TeamMode()) {
    // Counters handed over by AddDataFromPlayer take precedence: reading the records here would
    // overwrite them.
    if (!isInChargePlayer) {
      const PlayerData* battle = PlayerData::instance.get();
      const PlayerDT* stored = battle ? battle->FindData(GetUId()) : nullptr;
      // A bot without a record starts from zero. AddFullData then writes the counters back
      // together with the car lists.
      kill = stored ? stored->kill : 0;
      deathNm = stored ? stored->death : 0;
      supPortNm = stored ? stored->support : 0;
      score = stored ? stored->score : 0;
      OnChangeScore();
      AddFullData();
    }
    const NetwowkData* net = NetwowkData::instance_.get();
    const HealthBarManager* bars = HealthBarManager::Instance.get();
    // Without network data the bot counts as an opponent and gets picture 2.
    const bool mate = net && net->teamID == GetTeamID();
    if (eng::ui::Slider* bar = healthbar.get(); bar && bars) {
      const std::size_t picture = mate ? 1 : 2;
      eng::ui::RectTransform* rect = bar->fillRect.get();
      // Each link from slider to image may be missing, and the sprite list may be too short; the
      // bar then keeps its present picture.
      if (auto* fill = rect ? rect->gameObject().GetComponent<eng::ui::Image>() : nullptr;
          fill && picture < bars->spriteBars.size())
        fill->SetSprite(bars->spriteBars[picture]);
    }
  }
  RefreshScoreController();
}

void BotAttackedManager::StoreCounters() {
  // Records are found by id, so a bot without one is not stored.
  if (GetUId().empty()) return;
  if (PlayerData* battle = PlayerData::instance.get())
    battle->AddBotData(GetUId(), kill, deathNm, supPortNm, GetTeamID(), score);
}

void BotAttackedManager::Rpc_AddData(const plat::room::MessageInfo& info) {
  if (info.sender && !FromOwner(info, "Rpc_AddData")) return;
  StoreCounters();
}

void BotAttackedManager::AddFullData() {
  if (GetUId().empty() || !profile) return;
  PlayerData* battle = PlayerData::instance.get();
  if (!battle) return;
  // Three parallel lists, where entry i of each describes the same car. The dead list may be
  // shorter than the car list, and missing entries count as 0: three cars with a dead list of {1}
  // send {1, 0, 0}.
  std::vector<std::int16_t> ids, stars, dead;
  const BotInfor::PlayerBot& bot = profile->Bot;
  if (bot.listCar)
    for (std::size_t i = 0; i < bot.listCar->size(); ++i) {
      ids.push_back(static_cast<std::int16_t>((*bot.listCar)[i].carId));
      stars.push_back(static_cast<std::int16_t>((*bot.listCar)[i].star));
      const bool known = bot.listDead && i < bot.listDead->size();
      dead.push_back(static_cast<std::int16_t>(known ? (*bot.listDead)[i] : 0));
    }
  battle->AddFullBotData(GetUId(), kill, deathNm, supPortNm, GetTeamID(), score, bot.Order, ids, stars, dead);
}

void BotAttackedManager::AddDataFromPlayer(int kill_, int dead, int support, int score_) {
  kill = kill_;
  deathNm = dead;
  supPortNm = support;
  score = score_;
  // SetUpWhenReady reads this flag once, after the profile is ready, so the hand-over has to
  // happen before that to be respected.
  isInChargePlayer = true;
}

// Assists: any client may record a hit and ask for the credit.
void BotAttackedManager::RPC_SaveTimeSpan(const std::vector<std::uint8_t>& victimID) {
  // A later hit on the same victim replaces the earlier time. Each client stamps with its own
  // clock and later compares against that same clock, so clocks need not agree between clients.
  timerSp[Text(victimID)] = world().clock().Now();
}

void BotAttackedManager::CheckSupport(const std::string& uID) {
  SendRpc("RPC_CheckSupport", RpcTarget::All, std::vector<std::uint8_t>(uID.begin(), uID.end()));
}

void BotAttackedManager::RPC_CheckSupport(const std::vector<std::uint8_t>& victimID) {
  // A victim this bot never hit gives no credit. The limit is inclusive: a hit exactly 20 s ago
  // counts, one 20.5 s ago does not.
  const auto it = timerSp.find(Text(victimID));
  if (it == timerSp.end()) return;
  const std::chrono::duration<double> since = world().clock().Now() - it->second;
  if (since.count() <= kSupportSeconds) ++supPortNm;
}

void BotAttackedManager::CallShowNotice(int type) {
  NoticeManager* notices = NoticeManager::instance.get();
  // A type of 0 or less is no streak, and without a last victim there is no second name for the
  // notice.
  if (!notices || !profile || type <= 0 || lastKilledUsers.empty()) return;
  // A bot's mega kill shows as the penta notice.
  notices->SendNotice(rec::TextString(profile->Bot.Name), lastKilledUsers, std::min(type, kBotNoticeCap));
}

bool BotAttackedManager::Networked() const { return View() && View()->viewId() != 0; }

void BotAttackedManager::Repair() {
  // With a full bar there is nothing to heal, so no call is sent.
  if (!IsMine() || currentHealth >= maxHealth) return;
  SendRpc("Rpc_Repair", RpcTarget::All);
  // Off the network the handler runs directly; its empty info has no sender and so skips the owner
  // check.
  if (!Networked()) Rpc_Repair({});
}

void BotAttackedManager::ExitRepair() {
  if (!IsMine()) return;
  SendRpc("Rpc_ExitRepair", RpcTarget::All);
  if (!Networked()) Rpc_ExitRepair({});
}

void BotAttackedManager::Rpc_Repair(const plat::room::MessageInfo& info) {
  if (info.sender && !FromOwner(info, "Rpc_Repair")) return;
  // The handle doubles as the "already healing" mark. Repeated calls while the bot stays in the
  // zone therefore start neither a second routine nor a second effect.
  if (repairRoutine) return;
  if (ObjectPooler* pool = ObjectPooler::sharedInstance.get()) {
    healer_Effect = pool->GetPooledObject("Healer_Effect", &transform());
    if (eng::GameObject* effect = healer_Effect.get()) {
      effect->transform().SetLocalPosition({});
      effect->SetActive(true);
    }
  }
  repairRoutine = StartCoroutine(Healing());
}

eng::Routine BotAttackedManager::Healing() {
  // One heal a second; a full bar ends the routine.
  while (currentHealth < maxHealth) {
    // The wait comes before the heal, so entering the zone gives nothing until a full second has
    // passed.
    co_await eng::WaitSeconds(kHealEvery);
    if (IsDead()) break;  // a dead bot is not healed until it respawns
    // A maximum of 300 gives 60 a tick, so a bot at 100 goes to 160, 220, 280 and then 300. With a
    // maximum below 5 the share truncates to 0, and the loop ends instead of running without
    // effect.
    const int amount = static_cast<int>(maxHealth * kHealShare);
    if (amount <= 0) break;
    {
      // The lock covers only the change and the bar update, and is released before the number is
      // shown and before the next wait.
      std::lock_guard lock(**objLock);
      currentHealth += amount;
      if (currentHealth >= maxHealth) {
        currentHealth = maxHealth;
        // The effect has to be hidden here, because once the routine ends the handle is empty and
        // Rpc_ExitRepair returns early.
        if (eng::GameObject* effect = healer_Effect.get()) effect->SetActive(false);
      }
      SetCurrentHealth();
    }
    Rpc_ShowHealth(static_cast<std::int16_t>(amount), true);
  }
  // Emptied so that a later Rpc_Repair can start healing again.
  repairRoutine = {};
}

void BotAttackedManager::Rpc_ExitRepair(const plat::room::MessageInfo& info) {
  if (info.sender && !FromOwner(info, "Rpc_ExitRepair")) return;
  if (!repairRoutine) return;
  // A stopped routine does not reach its own last line, so the handle is emptied here by hand.
  StopCoroutine(repairRoutine);
  repairRoutine = {};
  if (eng::GameObject* effect = healer_Effect.get()) effect->SetActive(false);
}
