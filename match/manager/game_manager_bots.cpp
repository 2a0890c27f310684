// The bots of the match on the master client: creation and removal as the
// game server instructs, the team respawn, and the re-collection of the
// room's bots when this client becomes master.
#include <algorithm>
#include <string>

#include "common/car_template_names.hpp"
#include "common/prefs_keys.hpp"
#include "data/json_writer.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "match/manager/bot_parts.hpp"
#include "match/manager/game_manager.hpp"
#include "net/messages/cs_match.hpp"
#include "net/netwowk_data.hpp"
#include "platform/room/network_view.hpp"
#include "platform/room/room_client.hpp"

namespace {

// Cap of a car's death counter in IEBotRespawn: a fifth death of the same car still counts as 4.
constexpr int kMaxDeaths = 4;
// A draw of 0..99 below this keeps the respawning bot in its car, so 0 to 9 keep it and 10 to 99
// change it.
constexpr int kKeepCarPercent = 10;
constexpr double kRespawnWait = 0.1;

bool Holds(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

std::string GameManager::BotActionJson(const BotAction& action) {
  return jr::Builder::Array().Add(jr::Builder::Object().Set("action", action.action).Set("botId", action.botId)).Dump();
}

void GameManager::SendUpdateBot(const char* action, int botId) const {
  OSNet::CSUpdateBot{*NetwowkData::uid, RoomId(), BotActionJson({action, botId})}.Send();
}

// The record travels by value into the coroutine, which suspends and must not depend on the
// caller's copy.
void GameManager::GenerateBots(float timeDelay, BotInfor::PlayerBot bot, bool /*isAddData*/) {
  StartCoroutine(IEGenerateBots(timeDelay, std::move(bot)));
}

void GameManager::DestroyBots(float timeDelay, int id) { StartCoroutine(IEDestroyBots(timeDelay, id)); }

void GameManager::AddBotId(int botID) {
  if (!Holds(listIDBotsInGame, botID)) listIDBotsInGame.push_back(botID);
}

bool GameManager::EndCreateWait(int ticket) {
  const auto it = std::find_if(botCreatesWaiting_.begin(), botCreatesWaiting_.end(),
                               [ticket](const auto& waiting) { return waiting.first == ticket; });
  if (it == botCreatesWaiting_.end()) return false;
  botCreatesWaiting_.erase(it);
  return true;
}

// Matches by bot id, not by ticket, so one removal drops every creation and respawn of that bot
// that is still waiting.
bool GameManager::CancelWaitingCreates(int botID) {
  return std::erase_if(botCreatesWaiting_, [botID](const auto& waiting) { return waiting.second == botID; }) > 0;
}

eng::Routine GameManager::IEGenerateBots(float timeDelay, BotInfor::PlayerBot bot) {
  // These exits come before a ticket is taken, so a refused creation leaves nothing in the waiting
  // list.
  if (!bot.listCar || bot.listCar->empty() || Holds(listIDBotsInGame, bot.botID)) co_return;
  // A ticket of its own per creation keeps two waits for the same bot apart: the end of one does
  // not take the other's entry.
  const int ticket = ++nextBotCreate_;
  botCreatesWaiting_.emplace_back(ticket, bot.botID);
  co_await eng::WaitSeconds(timeDelay);
  const int index = DrawSpawnIndex();
  // Outside team matches the points arrive with the chosen map, which may be later than the delay.
  // The ticket stays listed during this second wait too, so a removal can still cancel the
  // creation.
  if (modeGame != ModeType::TEAM) co_await eng::WaitUntil([this] { return !spawnPoints.empty(); });
  // Checked once both waits are over and before the other exits, so that the ticket leaves the
  // list on every path. Nothing suspends after this, so no removal can slip in between the check
  // and the spawn.
  if (!EndCreateWait(ticket)) {
    eng::Log::Info("match: bot " + std::to_string(bot.botID) + " was removed before it spawned");
    co_return;
  }
  // A second instruction for the same bot may have spawned it while this one waited.
  if (Holds(listIDBotsInGame, bot.botID)) {
    eng::Log::Info("match: bot " + std::to_string(bot.botID) + " is already in the match");
    co_return;
  }
  // Tested after the waits because the master role may have moved to another client meanwhile.
  if (!IsMaster()) {
    eng::Log::Info("match: bot " + std::to_string(bot.botID) + " is spawned by the master client only");
    co_return;
  }
  eng::GameObject* point = SpawnPointOf(bot.teamID, index);
  plat::room::RoomClient* client = Room();
  if (!point || !client) co_return;
  eng::GameObject* object = client->InstantiateRoomObject(car_templates::NameBot(bot.listCar->front().carId),
                                                          point->transform().position(), eng::Quaternion::identity());
  if (object) {
    // The bot profile takes the record (its set-up, and the damage manager's
    // statistics, come with the bot behaviour).
    if (auto* profile = object->GetComponent<ProfileBotController>()) profile->SetBot(bot);
    botsInGame.emplace_back(object);
    AddBotId(bot.botID);
  }
  if (modeGame == ModeType::IO) SendUpdateBot(PrefsKeys::CreateBot, bot.botID);
}

eng::Routine GameManager::IEDestroyBots(float timeDelay, int id) {
  co_await eng::WaitSeconds(timeDelay);
  // A creation or respawn of this bot still waiting out its delay is
  // dropped: a new bot never spawns and is never reported created.
  const bool cancelled = CancelWaitingCreates(id);
  if (cancelled) eng::Log::Info("match: bot " + std::to_string(id) + " removed before it spawned");
  plat::room::RoomClient* client = Room();
  // The index advances only past entries that stay: after an erase the next bot has moved into
  // slot i. Entries without an object or a bot profile are passed over and kept.
  for (std::size_t i = 0; i < botsInGame.size();) {
    eng::GameObject* object = botsInGame[i].get();
    const auto* profile = object ? object->GetComponent<ProfileBotController>() : nullptr;
    if (!profile || profile->Bot.botID != id) {
      ++i;
      continue;
    }
    if (client) client->Destroy(object);
    RefreshRegistry();
    View()->RPC("RPCNoticeCheckListPlayer", plat::room::RpcTarget::All);
    botsInGame.erase(botsInGame.begin() + static_cast<std::ptrdiff_t>(i));
    std::erase(listIDBotsInGame, id);
    SendUpdateBot(PrefsKeys::DestroyBot, id);
  }
  // A bot between its death and its respawn has no object but is still in the match.
  if (cancelled && Holds(listIDBotsInGame, id)) {
    std::erase(listIDBotsInGame, id);
    SendUpdateBot(PrefsKeys::DestroyBot, id);
  }
}

// Takes the dead bot's car out of the match and starts its respawn. The id stays in
// listIDBotsInGame, so the bot still counts as present in between, and IEDestroyBots relies on
// that to report its removal. On a client that is not master nothing happens, not even the
// respawn.
void GameManager::DestroyBotTeam(eng::GameObject* own, const BotInfor::PlayerBot& Bot) {
  if (botsInGame.empty() || !IsMaster()) return;
  std::erase_if(botsInGame, [own](const eng::Ref<eng::GameObject>& o) { return o == own; });
  if (plat::room::RoomClient* client = Room(); client && own) client->Destroy(own);
  StartCoroutine(IEBotRespawn(Bot));
}

// Waits under a ticket like a first creation, so that IEDestroyBots can cancel a respawn as well.
eng::Routine GameManager::IEBotRespawn(BotInfor::PlayerBot Bot) {
  const int ticket = ++nextBotCreate_;
  botCreatesWaiting_.emplace_back(ticket, Bot.botID);
  co_await eng::WaitSeconds(kRespawnWait);
  if (!EndCreateWait(ticket)) co_return;
  if (!Bot.listCar || Bot.listCar->empty()) {
    eng::Log::Warning("match: bot " + std::to_string(Bot.botID) + " has no car; not respawned");
    co_return;
  }
  const auto& cars = *Bot.listCar;
  const int count = static_cast<int>(cars.size());
  // The car in play and the death counters may come from a peer's record.
  if (Bot.Order < 0 || Bot.Order >= count) Bot.Order = 0;
  if (!Bot.listDead) Bot.listDead.emplace();
  auto& dead = *Bot.listDead;
  // Gives cars without a counter one that starts at 0; counters already there keep their values.
  if (dead.size() < cars.size()) dead.resize(cars.size(), 0);
  // The death is booked on the car that was just lost, so this must come before Order moves to
  // another car. The reference stays valid because the list is not resized again.
  int& deaths = dead[static_cast<std::size_t>(Bot.Order)];
  deaths = std::min(deaths + 1, kMaxDeaths);
  // With three cars and Order 1, a draw of 7 keeps car 1, while a draw of 42 fills others with 0
  // and 2 and picks one of them evenly. A bot with a single car keeps it whatever the draw.
  if (world().random().Range(0, 100) >= kKeepCarPercent && count > 1) {
    std::vector<int> others;
    for (int k = 0; k < count; ++k)
      if (k != Bot.Order) others.push_back(k);
    Bot.Order = others[static_cast<std::size_t>(world().random().Range(0, static_cast<int>(others.size())))];
  }
  // Respawns use a fixed point per team instead of a drawn one: index 1 for team 1, index 0
  // otherwise. SpawnPointOf falls back to the team's first point if its list is shorter.
  eng::GameObject* point = SpawnPointOf(Bot.teamID, Bot.teamID == 1 ? 1 : 0);
  plat::room::RoomClient* client = Room();
  if (!point || !client || !IsMaster()) co_return;
  eng::GameObject* object =
      client->InstantiateRoomObject(car_templates::NameBot(cars[static_cast<std::size_t>(Bot.Order)].carId),
                                    point->transform().position(), eng::Quaternion::identity());
  if (!object) co_return;
  // The record handed over holds the new Order and the raised death counter, so the next respawn
  // counts on from them.
  if (auto* profile = object->GetComponent<ProfileBotController>()) profile->SetBot(Bot);
  botsInGame.emplace_back(object);
  AddBotId(Bot.botID);
}

// Removes a bot's car for good as far as this client's object list goes: unlike DestroyBotTeam it
// starts no respawn.
void GameManager::NumberBotManager(eng::GameObject* bot) {
  if (!IsMaster() || botsInGame.empty()) return;
  std::erase_if(botsInGame, [bot](const eng::Ref<eng::GameObject>& o) { return o == bot; });
  if (plat::room::RoomClient* client = Room(); client && bot) client->Destroy(bot);
  RefreshRegistry();
  // RefreshRegistry works on this client only; the remote call makes every client refresh its
  // scoreboard.
  View()->RPC("RPCNoticeCheckListPlayer", plat::room::RpcTarget::All);
}

// Rebuilds both lists from the cars in the scene, because a client that was not master has not
// tracked the bots another client spawned.
void GameManager::ReCollectingBots() {
  botsInGame.clear();
  listIDBotsInGame.clear();
  for (eng::GameObject* object : world().FindGameObjectsWithTag("Player")) {
    const auto* profile = object->GetComponent<ProfileBotController>();
    // Player cars carry the same tag; the missing bot profile tells them apart.
    if (!profile) continue;
    botsInGame.emplace_back(object);
    // A bot that is not ready yet is tracked as an object, but its id is not taken over from the
    // profile.
    if (profile->isReady) AddBotId(profile->Bot.botID);
  }
}

eng::Routine GameManager::IEGenerateBotTeamMode() {
  std::string ids;
  // The check runs again until every other player has loaded, rebuilding ids each time. The text
  // itself is not used afterwards; it lives in the coroutine, so the captured reference holds
  // across the wait.
  co_await eng::WaitUntil([this, &ids] { return CheckPlayersOnGameAll(ids); });
  if (NetwowkData* net = NetwowkData::instance_.get()) net->PhotonCreateBotsTeamMode();
}
