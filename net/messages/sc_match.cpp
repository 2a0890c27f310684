#include "net/messages/sc_match.hpp"

#include <charconv>
#include <cstdint>

#include "combat/player_attacked_manager.hpp"
#include "engine/core/log.hpp"
#include "match/choose_play_mode.hpp"
#include "match/game_manager.hpp"
#include "match/invited_rooms_list.hpp"
#include "match/launcher.hpp"
#include "match/matches.hpp"
#include "match/tutorial.hpp"
#include "menu/ui_control.hpp"
#include "net/json_fields.hpp"
#include "net/netwowk_data.hpp"
#include "net/rosters.hpp"
#include "platform/room/room_client.hpp"

namespace OSNet {
namespace {

std::string Str(const rec::Text& text) { return std::string(rec::TextView(text)); }

void BackToMenu() {
  if (Launcher* launcher = Launcher::_launcher.get()) launcher->BackToMenuScene();
}

void AccessRoomFailed() {
  if (ChoosePlayMode* mode = ChoosePlayMode::instance.get()) mode->OnAccessRoomFailed();
}

bool IsRoomMaster() {
  eng::World* world = eng::World::Current();
  auto* room = world ? world->findService<plat::room::RoomClient>() : nullptr;
  return room && room->IsMasterClient();
}

// The battle rewards for the end screens, written on the own car's damage
// manager. Wallet totals come from the stored wallet, narrowed to 32 bits.
void ApplyBattleRewards(const rec::Text& box, int coin, const int* respawnGem) {
  GameManager* gm = GameManager::Instance.get();
  if (!gm) return;
  eng::GameObject* car = gm->pPlayer.get();
  if (!car) return;
  auto* attacked = car->GetComponent<PlayerAttackedManager>();
  if (!attacked) return;
  if (const auto& wallet = NetwowkData::userGameData) {
    attacked->coinUser = static_cast<int>(static_cast<std::uint32_t>(wallet->coin));
    attacked->gemUser = static_cast<int>(static_cast<std::uint32_t>(wallet->gem));
  }
  if (respawnGem) attacked->respawnGem = *respawnGem;
  attacked->gifCoin = coin;
  if (auto node = jsonf::Parse(box)) attacked->typeBox = jsonf::Int(*node, "type");
}

// The decimal room number typed on the mode screen, trimmed.
std::optional<int> TypedRoomId(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return std::nullopt;
  const auto last = text.find_last_not_of(" \t\r\n");
  const char* begin = text.data() + first;
  const char* end = text.data() + last + 1;
  if (begin != end && *begin == '+') ++begin;
  int value = 0;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

void SCIoJoinRoom::OnData() {
  Launcher* launcher = Launcher::_launcher.get();
  if (!launcher) return;
  if (status == 1) launcher->JoinOrCreateRoomIo(roomId);
  else launcher->BackToMenuScene();
}

void SCIoJoinRoomConfirm::OnData() {
  Launcher* launcher = Launcher::_launcher.get();
  if (!launcher) return;
  if (status == 1) launcher->LoadIOInGame();
  else launcher->BackToMenuScene();
}

void SCIoUpdateBot::OnData() {
  if (status != 1 || !IsRoomMaster()) return;
  if (auto rosters = MatchRosters::OfConnection()) rosters->DecodeBotsRoomInfor(bot, -1, false);
}

void SCJoinRooms::OnData() {
  if (status != 1) return;
  if (auto rosters = MatchRosters::OfConnection()) rosters->DecodeBotsRoomInfor(bot, -1, false);
}

void SCLeaveRooms::OnData() { MatchRosters::PhotonCheckLastPlayerLeft(bot, false); }

void SCIoEndBattleDemo::OnData() {
  if (status != 1) return;
  if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->DecodeBox(Str(box), coin);
}

void SCEndBattle::OnData() {
  if (status == 1) ApplyBattleRewards(box, coin, &respawnGem);
}

void SCUpdateBot::OnData() { eng::Log::Info("updatebot: status " + std::to_string(status)); }

void SCSetRoomsMaster::OnData() { eng::Log::Info("setroommaster: status " + std::to_string(status)); }

void SCSwitchMaster::OnData() {
  if (status != 1) return;
  if (GameManager* gm = GameManager::Instance.get()) gm->SetOwnMaster(Str(masterUid));
}

void SCCarInfoBot::OnData() {
  if (status != 1) return;
  if (GameManager* gm = GameManager::Instance.get()) gm->LoadingCarInfoBot(Str(car));
}

void SCCarInfoPlayer::OnData() {
  if (status != 1) return;
  if (GameManager* gm = GameManager::Instance.get()) gm->LoadingGenericCarsProfiles(Str(car));
}

void SCRoomRegion::OnData() {
  ChoosePlayMode* mode = ChoosePlayMode::instance.get();
  if (!mode) return;
  if (status == 1) mode->JoinRoomFinihsed(Str(region));
  else mode->OnAccessRoomFailed();
}

void SCTeamCreateRoom::OnData() {
  if (status != 1) {
    AccessRoomFailed();
    return;
  }
  if (UIcontrol* ui = UIcontrol::_uiControl.get()) ui->ShowMainLobbyPanel(true, roomId);
}

void SCTeamJoinRoom::OnData() {
  InvitedRoomsList* invited = InvitedRoomsList::instance.get();
  if (status != 1) {
    AccessRoomFailed();
    if (invited && invited->gameObject().activeInHierarchy()) invited->Close();
    return;
  }
  std::optional<int> roomId;
  if (invited) {
    if (invited->gameObject().activeSelf()) invited->gameObject().SetActive(false);
    roomId = invited->roomID;
  } else if (ChoosePlayMode* mode = ChoosePlayMode::instance.get()) {
    roomId = TypedRoomId(mode->inputRoomId);
  } else {
    return;
  }
  if (!roomId) return;
  if (UIcontrol* ui = UIcontrol::_uiControl.get()) ui->ShowMainLobbyPanel(false, *roomId);
}

void SCTeamRoomStatus::OnData() {
  if (status != 1) return;
  if (UIcontrol* ui = UIcontrol::_uiControl.get()) ui->UpdateTeamModeRoom(Str(players));
}

void SCTeamSelectCar::OnData() {
  if (status != 1) return;
  if (Matches* lobby = Matches::instance.get()) lobby->ListCarsSent();
}

void SCTeamReady::OnData() {
  if (status != 1) return;
  if (Matches* lobby = Matches::instance.get()) lobby->ReadySent();
}

void SCTeamFindBattle::OnData() {
  if (status != 1) {
    BackToMenu();
    return;
  }
  if (Matches* lobby = Matches::instance.get()) lobby->ReadySent();
}

void SCTeamBattleIsReady::OnData() { eng::Log::Info("team_battleisready: status " + std::to_string(status)); }

void SCTeamJoinBattle::OnData() {
  if (status != 1) {
    BackToMenu();
    return;
  }
  if (auto rosters = MatchRosters::OfConnection()) rosters->DecodeTeamsInfor(battleId, teamList, false);
}

void SCTeamUpdateBattle::OnData() {
  if (status != 1) return;
  if (auto rosters = MatchRosters::OfConnection()) rosters->DecodeTeamsInfor(battleId, teamList, true);
}

void SCTeamGoBattle::OnData() {
  if (Launcher* launcher = Launcher::_launcher.get()) launcher->WaitStartingGame(20);
}

void SCTeamDisBattle::OnData() { BackToMenu(); }

void SCTeamLeaveBattle::OnData() {
  if (status == 1) MatchRosters::PhotonCheckLastPlayerLeft(bot, true);
}

void SCTeamEndBattle::OnData() {
  if (status == 1) ApplyBattleRewards(box, coin, nullptr);
}

void SCTeamKickedOut::OnData() {
  if (status != 1) return;
  if (Matches* lobby = Matches::instance.get()) lobby->LeftRoom();
}

void SCTeamFriendList::OnData() {
  if (status != 1) return;
  if (Matches* lobby = Matches::instance.get()) lobby->DecodeTeamFriendsList(Str(friendList));
}

void SCInvitePlay::OnData() {
  if (status != 1) return;
  if (Matches* lobby = Matches::instance.get()) lobby->InviteFinished(Str(uId));
}

void SCInviteList::OnData() {
  if (status != 1) return;
  if (UIcontrol* ui = UIcontrol::_uiControl.get()) ui->ShowInvitedRooms(Str(inviteList));
}

}  // namespace OSNet
