/*
 * Keeps a bot's health, score, death and return to play in step across the clients of a room.
 * Methods such as SetDead and Respawn send remote calls, and the handlers registered in Awake
 * change each client's own copy. Respawn splits on the team id: without a team the same object
 * counts down, refills and moves to a spawn point, while with a team the master client passes the
 * bot to the match manager. The profile may become ready after the object starts, so code that
 * needs its values checks or waits for IsReady.
 */
#include "bots/bot_attacked_manager.hpp"

#include <algorithm>

#include "bots/bot_controller.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "match/manager/bot_parts.hpp"
#include "match/manager/game_manager.hpp"
#include "match/team/team_controller.hpp"
#include "platform/room/room_client.hpp"

using plat::room::RpcTarget;

namespace {

// The first value goes to the bot's own score, the second to its team's total, and that one only
// in a team match.
constexpr int kKillScore = 10;
constexpr int kTeamKillScore = 5;
// How long a client that is not the owner watches for becoming it before
// the respawned bot shows again.
constexpr float kOwnerWatch = 0.3f;

}  // namespace

void BotAttackedManager::Awake() {
  AttackedManager::Awake();
  profile = GetComponent<ProfileBotController>();
  botCtrl = GetComponent<BotController>();
  if (plat::room::NetworkView* view = View()) {
    // The names are plain strings matched at run time, so each must stay identical to the one used
    // in SendRpc. The base Awake runs before the view is asked for.
    view->RegisterRpc("ChangeScore", &BotAttackedManager::ChangeScore, this);
    view->RegisterRpc("Rpc_SpawnDeadCarEffect", &BotAttackedManager::Rpc_SpawnDeadCarEffect, this);
    view->RegisterRpc("HideObj", &BotAttackedManager::HideObj, this);
    view->RegisterRpc("Rpc_Revival", &BotAttackedManager::Rpc_Revival, this);
    view->RegisterRpc("RpcReSpawnBot", &BotAttackedManager::RpcReSpawnBot, this);
    view->RegisterRpc("Rpc_TeamReSpawn", &BotAttackedManager::Rpc_TeamReSpawn, this);
    view->RegisterRpc("Rpc_AddData", &BotAttackedManager::Rpc_AddData, this);
    view->RegisterRpc("RPC_SaveTimeSpan", &BotAttackedManager::RPC_SaveTimeSpan, this);
    view->RegisterRpc("RPC_CheckSupport", &BotAttackedManager::RPC_CheckSupport, this);
    view->RegisterRpc("Rpc_Repair", &BotAttackedManager::Rpc_Repair, this);
    view->RegisterRpc("RPC_ShowTimeActive", &BotAttackedManager::RPC_ShowTimeActive, this);
    view->RegisterRpc("RPC_ReTimeActive", &BotAttackedManager::RPC_ReTimeActive, this);
    view->RegisterRpc("Rpc_ExitRepair", &BotAttackedManager::Rpc_ExitRepair, this);
  }
}

void BotAttackedManager::OnEnable() { StartCoroutine(SetHealthWhenReady()); }

void BotAttackedManager::Update() {
  if (IsMine()) CheckMultikill();
}

eng::Routine BotAttackedManager::SetHealthWhenReady() {
  co_await eng::WaitUntil([this] { return IsReady(); });
  FullHealth();
}

void BotAttackedManager::FullHealth() {
  // Healing takes this same lock for its ticks, so a refill and a heal cannot interleave and leave
  // a mixed value.
  std::lock_guard lock(**objLock);
  // Without a ready profile the previous maximum stays in use.
  if (IsReady()) maxHealth = profile->profileBot.leveItem.HP;
  currentHealth = maxHealth;
  listExtraHealth.clear();
  extraHealth = 0;
  SetCurrentHealth();
}

bool BotAttackedManager::IsReady() const { return profile && profile->isReady; }

void BotAttackedManager::DefBuff(float percentDef, float time) {
  if (IsReady()) CallDefBuff(percentDef, time);
}

std::string BotAttackedManager::GetUId() const { return profile ? rec::TextString(profile->Bot.ID) : std::string{}; }

// A result of -1 also stands for a bot without a team, and Respawn relies on it to choose the
// free-for-all path.
int BotAttackedManager::GetTeamID() const { return profile ? profile->Bot.teamID : -1; }

int BotAttackedManager::CalculateDamage(int bulletDame) {
  // A defence of 1 or more blocks everything; it never amplifies.
  const float def = IsReady() ? std::clamp(profile->profileBot.leveItem.def, 0.0f, 1.0f) : 0.0f;
  // The unrounded result is kept in crrHealthF, while the health loses the truncated one: a
  // defence of 0.25 against 50 gives 37.5, and 37 is taken off and returned.
  crrHealthF = (1 - def) * static_cast<float>(bulletDame);
  const int damage = static_cast<int>(crrHealthF);
  MinusHealth(damage);
  return damage;
}

void BotAttackedManager::StartChangeScore(const std::string& user) {
  isCheckKill = true;
  lastKilledUsers = user;
}

void BotAttackedManager::Rpc_TakeScore(const std::vector<std::uint8_t>& victimID) {
  SendRpc("ChangeScore", RpcTarget::All, victimID);
}

// Sent to all clients, so each adds the kill to its own copy of the counters. In a team match one
// kill gives the bot 10 points and its team 5, and the new counters are stored. Only the owner
// queues the kill for the streak.
void BotAttackedManager::ChangeScore(const std::vector<std::uint8_t>& victimID) {
  score += kKillScore;
  ++kill;
  const GameManager* match = GameManager::Instance.get();
  if (match && match->modeGame == ModeType::TEAM && IsReady()) {
    if (TeamController* teams = TeamController::Instance.get()) teams->KillPlayer(GetTeamID(), kTeamKillScore);
    StoreCounters();
  }
  OnChangeScore();
  if (IsMine()) QueueKill(std::string(victimID.begin(), victimID.end()));
}

void BotAttackedManager::SetDead() {
  // The wreck effect is not buffered but the hiding is, so a client that joins later finds the bot
  // hidden without seeing the old explosion.
  SendRpc("Rpc_SpawnDeadCarEffect", RpcTarget::All);
  SendRpc("HideObj", RpcTarget::AllBuffered);
  // With no view or a view id of 0 the handler is called directly. The empty info has no sender,
  // which is what lets it past the owner check in HideObj.
  if (View() == nullptr || View()->viewId() == 0) HideObj({});
}

void BotAttackedManager::Rpc_SpawnDeadCarEffect(const plat::room::MessageInfo& info) {
  if (FromOwner(info, "Rpc_SpawnDeadCarEffect")) SpawnDeadCarEffect();
}

void BotAttackedManager::HideObj(const plat::room::MessageInfo& info) {
  if (info.sender && !FromOwner(info, "HideObj")) return;
  if (BotController* ctrl = botCtrl.get()) {
    ctrl->isDie = true;
    ctrl->SetEnabled(false);
  }
  for (const auto& part : allObj_Off)
    if (eng::GameObject* o = part.get()) o->SetActive(false);
}

void BotAttackedManager::Respawn() {
  if (GetTeamID() == -1) {
    // The draw settles two things: 0 means a 7 s wait and cleared score and kills, any other value
    // a 2 s wait with both kept. It is sent along so that all clients use the same one.
    const auto ran = static_cast<std::int16_t>(world().random().Range(0, 5));
    SendRpc("Rpc_Revival", RpcTarget::AllBuffered, ran);
    if (View() == nullptr || View()->viewId() == 0) Rpc_Revival(ran, {});
  } else {
    const auto wait = static_cast<std::int16_t>(world().random().Range(3, 5));
    SendRpc("Rpc_TeamReSpawn", RpcTarget::All, wait);
  }
}

void BotAttackedManager::Rpc_Revival(std::int16_t ran, const plat::room::MessageInfo& info) {
  if (info.sender && !FromOwner(info, "Rpc_Revival")) return;
  // Must be cleared before the countdown starts, because RespawnWaiting quits as soon as it sees
  // the flag set.
  isRespawn = false;
  StartCoroutine(RespawnWaiting(ran));
}

eng::Routine BotAttackedManager::RespawnWaiting(std::int16_t ran) {
  const float wait = RespawnWait(ran);
  float counter = 0;
  // Counted frame by frame instead of in one long wait, so that an RpcReSpawnBot arriving early
  // sets isRespawn and ends the countdown.
  while (counter < wait) {
    if (isRespawn) co_return;
    co_await eng::NextFrame();
    counter += world().clock().deltaTime;
  }
  if (isRespawn || !IsMine()) co_return;
  // Whichever client owns the bot when the time is up brings it back.
  SendRpc("RpcReSpawnBot", RpcTarget::AllBuffered, ran);
  if (View() == nullptr || View()->viewId() == 0) RpcReSpawnBot(ran, {});
}

void BotAttackedManager::RpcReSpawnBot(std::int16_t ran, const plat::room::MessageInfo& info) {
  if (info.sender && !FromOwner(info, "RpcReSpawnBot")) return;
  isRespawn = true;
  if (ran == 0) score = kill = 0;
  OnChangeScore();
  FullHealth();
  StartCoroutine(PlaceAndRestart());
}

eng::Routine BotAttackedManager::PlaceAndRestart() {
  // The owner moves the bot at once. Another client watches for up to 0.3 s in case ownership
  // passes to it, and then does the move itself, so the bot is still placed when its owner changes
  // during the respawn.
  if (IsMine()) {
    MoveToSpawnPoint();
  } else {
    float watched = 0;
    while (watched < kOwnerWatch && !IsMine()) {
      co_await eng::NextFrame();
      watched += world().clock().deltaTime;
    }
    if (IsMine()) MoveToSpawnPoint();
  }
  // Leaves time for the move before the parts are switched on, so the bot is not shown where it
  // died.
  co_await eng::WaitSeconds(kOwnerWatch);
  if (IsReady())
    for (const auto& part : allObj_Off)
      if (eng::GameObject* o = part.get()) o->SetActive(true);
  // Reverses what HideObj did. The controller is launched before it is marked alive and enabled.
  if (BotController* ctrl = botCtrl.get()) {
    ctrl->Launch();
    ctrl->isDie = false;
    ctrl->SetEnabled(true);
  }
}

void BotAttackedManager::MoveToSpawnPoint() {
  // The origin remains the target when there is no match, no spawn point, or the drawn point no
  // longer exists.
  eng::Vector3 position{};
  if (const GameManager* match = GameManager::Instance.get(); match && !match->spawnPoints.empty()) {
    const auto& points = match->spawnPoints;
    const eng::GameObject* point =
        points[static_cast<std::size_t>(world().random().Range(0, static_cast<int>(points.size())))].get();
    if (point) position = point->transform().position();
  }
  // An enabled agent keeps its own position, so it is warped along with the object. Setting the
  // transform as well covers a bot with no agent or a disabled one.
  if (auto* agent = GetComponent<eng::NavMeshAgent>(); agent && agent->enabled()) agent->Warp(position);
  transform().SetPosition(position);
}

void BotAttackedManager::Rpc_TeamReSpawn(std::int16_t timeWait, const plat::room::MessageInfo& info) {
  if (!FromOwner(info, "Rpc_TeamReSpawn")) return;
  StartCoroutine(TeamRespawn(static_cast<float>(timeWait)));
}

eng::Routine BotAttackedManager::TeamRespawn(float timeWait) {
  co_await eng::WaitSeconds(timeWait);
  GameManager* match = GameManager::Instance.get();
  // The master is looked up after the wait, so if that role changes hands meanwhile, the client
  // holding it now does the work.
  const auto* client = world().findService<plat::room::RoomClient>();
  const bool master = client && client->InRoom() && client->IsMasterClient();
  if (!match || !IsReady() || !master) co_return;
  // Unlike the free-for-all path, nothing is revived here: the match manager gets the object and
  // the bot's data.
  match->DestroyBotTeam(&gameObject(), profile->Bot);
}
