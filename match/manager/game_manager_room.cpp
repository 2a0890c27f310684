// The match manager's answers to the room: players leaving, the master
// client changing, a lost connection; the master hand-over through the game
// server on pause, resume and quit; leaving the match; the demo's end.
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "common/manage_event_log.hpp"
#include "common/prefs_keys.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "match/manager/bot_parts.hpp"
#include "match/manager/game_manager.hpp"
#include "match/manager/launcher.hpp"
#include "match/manager/restore_player.hpp"
#include "match/match_hud_link.hpp"
#include "match/own_car_controls.hpp"
#include "match/team_match_link.hpp"
#include "match/tutorial_link.hpp"
#include "net/messages/cs_match.hpp"
#include "net/netwowk_data.hpp"
#include "platform/room/room_client.hpp"

namespace {

int ModeNumber(ModeType mode) { return static_cast<int>(mode); }

}  // namespace

void GameManager::OnPlayerEnteredRoom(const plat::room::Player& player) {
  eng::Log::Info("match: player entered " + player.nickName);
}

void GameManager::RefreshRegistry() {
  if (RestorePlayer* registry = RestorePlayer::Instance.get()) registry->CheckList();
}

void GameManager::RefreshScoreboard() { MatchHudLink::Get().CheckListPlayer(); }

void GameManager::OnPlayerLeftRoom(const plat::room::Player& player) {
  RefreshRegistry();
  RefreshScoreboard();
  // Without a uid there is nothing to name to the game server, so the departure only refreshes the
  // local lists.
  const auto leaveUid = player.Property<std::string>("uid");
  if (!leaveUid) return;
  DepartedPlayer departed{*leaveUid, player.Property<std::int32_t>("teamID")};
  if (IsMaster()) return ReportDepartedPlayer(departed);
  // The room tells of a departing master before it names the next one: until
  // then no client is master, and the one named next reports the departure.
  const plat::room::RoomClient* client = Room();
  const plat::room::Player* master = client ? client->MasterClient() : nullptr;
  // The master still on record may be inactive or the departing player itself; both count as no
  // master. Each client in this state keeps the entry, since it can't know yet who will be named.
  // With another active master nothing is stored, because that client reports the departure.
  if (!master || master->isInactive || master->actorNumber == player.actorNumber)
    leftWithoutMaster_.push_back(std::move(departed));
}

void GameManager::ReportDepartedPlayer(const DepartedPlayer& player) {
  if (modeGame == ModeType::IO) {
    // teamIDPlayerOut is read later by PhotonCheckLastPlayerLeft when bot instructions arrive; -1
    // stands for no team here.
    teamIDPlayerOut = -1;
    OSNet::CSIoLeaveRoom{*NetwowkData::uid, player.uid, RoomId()}.Send();
  } else if (modeGame == ModeType::TEAM) {
    if (!player.teamID) return;
    teamIDPlayerOut = *player.teamID;
    TeamMatchLink::Get().AddLeftPlayer(player.uid);
    OSNet::CSTeamLeaveBattle{*NetwowkData::uid, player.uid, *Launcher::roomName, std::string()}.Send();
  }
}

// Returns to the menu only from the two match scenes; from another scene, leaving a room changes
// nothing.
void GameManager::OnLeftRoom() {
  const std::string& scene = world().activeSceneName();
  if (scene == PrefsKeys::SceneModeIOName || scene == PrefsKeys::SceneModeTeamName)
    world().LoadScene(PrefsKeys::SceneMenuName);
}

void GameManager::OnMasterClientSwitched(const plat::room::Player& /*newMaster*/) {
  // Emptied on every client, before the master check: a client that was not chosen drops its
  // entries, so it can't report them again if it becomes master later.
  std::vector<DepartedPlayer> departed = std::exchange(leftWithoutMaster_, {});
  if (!IsMaster()) return;
  // The server is told of the new master first, and the bots are collected before the kept
  // departures are reported.
  OSNet::CSSetRoomMaster{*NetwowkData::uid}.Send();
  ReCollectingBots();
  for (const DepartedPlayer& player : departed) ReportDepartedPlayer(player);
  if (modeGame == ModeType::TEAM) {
    if (plat::room::RoomClient* client = Room()) client->automaticallySyncScene = true;
    StartCoroutine(IEGenerateBotTeamMode());
  }
}

void GameManager::OnDisconnected(plat::room::DisconnectCause cause) {
  eng::Log::Info(std::string("match: room link dropped: ") + plat::room::ToString(cause));
  if (modeGame == ModeType::TEAM) {
    // LeaveRoom sets timeOut to twice the limit, 40 against 20 by default, so a drop after such a
    // leave ends the match here instead of saving a position for a return.
    if (timeOut > TimeOutMax) {
      LeaveRoom(true);
      return;
    }
    // Keeps the car's place so that the own car can start there again after the link returns.
    if (pPlayer) playerPos = pPlayer->transform().position();
  }
  if (ManageEventLog* log = ManageEventLog::Instance())
    log->SendDisConnectPhoton(*NetwowkData::uid, ModeNumber(modeGame));
}

void GameManager::OnConnectedToMaster() {
  if (ManageEventLog* log = ManageEventLog::Instance())
    log->SendReconnectPhoton(*NetwowkData::uid, ModeNumber(modeGame));
}

void GameManager::OnJoinRoomFailed(short code, const std::string& message) {
  eng::Log::Info("match: joining a room failed (" + std::to_string(code) + "): " + message);
}

void GameManager::OnRoomListUpdate(const std::vector<plat::room::RoomInfo>& rooms) { listRooms = rooms; }

// Takes the master role only if this client is in a room, is not master already and is the one
// named.
void GameManager::SetOwnMaster(const std::string& masterUid) {
  plat::room::RoomClient* client = Room();
  if (!client || !client->InRoom() || client->IsMasterClient() || masterUid != *NetwowkData::uid) return;
  if (const plat::room::Player* local = client->LocalPlayer()) client->SetMasterClient(*local);
}

void GameManager::OnApplicationPause(bool pause) {
  plat::room::RoomClient* client = Room();
  if (eng::GameObject* car = pPlayer.get()) {
    // The own car's damage manager tells every client that the car is paused or back.
    car->SendMessage("SynchPauseSign", pause);
    // Sent at once, because the frames that would send it later may not run while the application
    // is paused.
    if (client) client->SendAllOutgoingCommands();
  }
  if (pause) {
    isSleep = true;
    timeStone = world().clock().Now();
    // On pause the master sends CSSwitchMaster and other clients CSRejectMaster; a return in time
    // sends CSAcceptMaster in both cases.
    if (IsMaster())
      OSNet::CSSwitchMaster{*NetwowkData::uid}.Send();
    else
      OSNet::CSRejectMaster{*NetwowkData::uid}.Send();
    return;
  }
  if (client) client->automaticallySyncScene = true;
  // A resume without a pause before it ends here, so it neither sends CSAcceptMaster nor leaves
  // the match.
  if (!isSleep) return;
  const auto began = timeStone.value_or(world().clock().Now());
  timeStone.reset();
  const double elapsed = std::chrono::duration<double>(world().clock().Now() - began).count();
  // With the default limit of 20 seconds, a pause of 12 sends CSAcceptMaster and one of 25 leaves
  // the match. Exactly 20 still counts as in time.
  if (elapsed <= TimeOutMax)
    OSNet::CSAcceptMaster{*NetwowkData::uid}.Send();
  else
    LeaveRoom(true);
  isSleep = false;
}

void GameManager::OnApplicationQuit() {
  if (IsMaster()) OSNet::CSSwitchMaster{*NetwowkData::uid}.Send();
}

void GameManager::LeaveRoom(bool isSetting) {
  plat::room::RoomClient* client = Room();
  const plat::room::Room* room = client ? client->CurrentRoom() : nullptr;
  if (modeGame == ModeType::IO && room) {
    // While others remain, one of them reports this departure through OnPlayerLeftRoom. The last
    // player has nobody left to do so and reports itself below.
    if (room->playerCount() > 1) {
      timeOut = 2 * TimeOutMax;
    } else {
      if (isSetting) PushInfoEndBattle();
      isLastOut = true;
      if (IsMaster()) OSNet::CSIoLeaveRoom{*NetwowkData::uid, *NetwowkData::uid, RoomId()}.Send();
    }
  } else if (modeGame == ModeType::TEAM && room) {
    if (room->playerCount() > 1) {
      timeOut = 2 * TimeOutMax;
    } else {
      isLastOut = true;
      OSNet::CSTeamLeaveBattle{*NetwowkData::uid, *NetwowkData::uid, *Launcher::roomName, std::string()}.Send();
    }
  }
  if (modeGame == ModeType::TUTORIAL) TutorialLink::Get().MainButtonPress();
  // Must stay last: the code above reads the room's player count and name, which belong to the
  // room being left.
  if (client && client->InRoom()) client->LeaveRoom(true);
}

void GameManager::PhotonCheckLastPlayerLeft(const std::string& botInfor, bool isTeamMode) {
  // An unknown end-of-game state counts as ended, so after a last exit the bots are dropped unless
  // the match is known to be still running.
  if (isLastOut && TeamMatchLink::Get().IsEndGame().value_or(true)) {
    eng::Log::Info("match: bots for a room this client left are ignored");
    return;
  }
  NetwowkData* net = NetwowkData::instance_.get();
  if (!net) return;
  if (isTeamMode)
    net->DecodeBotsTeamInfor(botInfor);
  else
    net->DecodeBotsRoomInfor(botInfor, teamIDPlayerOut, false);
}

// The text is complete only when the result is true; on false it stops at the first player not
// loaded, for example "[7,".
bool GameManager::CheckPlayersOnGameAll(std::string& strUsersIDsList) const {
  strUsersIDsList = "[";
  if (const plat::room::RoomClient* client = Room())
    for (const plat::room::Player* player : client->PlayerList()) {
      if (player->isLocal) continue;
      // A player whose OnGame property is not set yet counts as not loaded.
      if (!player->Property<bool>("OnGame").value_or(false)) {
        eng::Log::Info("all not ready " + strUsersIDsList);
        return false;
      }
      if (const auto uid = player->Property<std::string>("uid")) strUsersIDsList += *uid + ",";
    }
  // The own uid is added last and unconditionally, so the character removed next is a comma and
  // not the opening bracket. With others 7 and 9 and own uid 5, "[7,9,5," becomes "[7,9,5]".
  strUsersIDsList += *NetwowkData::uid + ",";
  strUsersIDsList.pop_back();
  strUsersIDsList += "]";
  eng::Log::Info("allready " + strUsersIDsList);
  return true;
}

// Called remotely by its name as text when the master removes a bot, so a rename must change those
// calls too.
void GameManager::RPCNoticeCheckListPlayer() { RefreshScoreboard(); }

void GameManager::EndDemo() {
  isEndDemo = true;
  DisableAllPlayerObject();
  MatchHudLink::Get().ShowEndDemo();
}

void GameManager::DisableAllPlayerObject() {
  for (eng::GameObject* car : MatchHudLink::Get().ScoreBoardCars()) {
    // Cars with a BotLife are marked dead and have that component switched off; the others are
    // treated as driven by a player and only stopped.
    if (auto* bot = car->GetComponent<BotLife>()) {
      bot->isDie = true;
      bot->SetEnabled(false);
    } else {
      OwnCarControls::Get().StopDriving(*car);
    }
  }
}

// Searches the list last received, so the answer is false for every name until a first list has
// arrived.
bool GameManager::CheckRoomExist(const std::string& roomNameCheck) const {
  for (const auto& room : listRooms)
    if (room.name == roomNameCheck) return true;
  return false;
}
