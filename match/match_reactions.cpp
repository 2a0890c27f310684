// What the launcher, lobby and game manager do with the server's replies.
#include "match/match_reactions.hpp"

#include "match/choose_play_mode.hpp"
#include "match/game_manager.hpp"
#include "match/launcher.hpp"
#include "match/matches.hpp"
#include "match/tutorial.hpp"
#include "net/messages/sc_match.hpp"
#include "net/messages/sc_social.hpp"
#include "net/reactions.hpp"
#include "net/rosters.hpp"

namespace OSNet {
namespace {

void BackToMenu() {
  if (Launcher* launcher = Launcher::_launcher.get()) launcher->BackToMenuScene();
}

void OnIoJoinRoom(SCIoJoinRoom& m) {
  Launcher* launcher = Launcher::_launcher.get();
  if (!launcher) return;
  if (m.status == 1)
    launcher->JoinOrCreateRoomIo(m.roomId);
  else
    launcher->BackToMenuScene();
}

void OnIoJoinRoomConfirm(SCIoJoinRoomConfirm& m) {
  Launcher* launcher = Launcher::_launcher.get();
  if (!launcher) return;
  if (m.status == 1)
    launcher->LoadIOInGame();
  else
    launcher->BackToMenuScene();
}

void OnIoEndBattleDemo(SCIoEndBattleDemo& m) {
  if (m.status != 1) return;
  if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->DecodeBox(rec::TextString(m.box), m.coin);
}

void OnSwitchMaster(SCSwitchMaster& m) {
  if (m.status != 1) return;
  if (GameManager* gm = GameManager::Instance.get()) gm->SetOwnMaster(rec::TextString(m.masterUid));
}

void OnCarInfoBot(SCCarInfoBot& m) {
  if (m.status != 1) return;
  if (GameManager* gm = GameManager::Instance.get()) gm->LoadingCarInfoBot(rec::TextString(m.car));
}

void OnCarInfoPlayer(SCCarInfoPlayer& m) {
  if (m.status != 1) return;
  if (GameManager* gm = GameManager::Instance.get()) gm->LoadingGenericCarsProfiles(rec::TextString(m.car));
}

void OnRoomRegion(SCRoomRegion& m) {
  ChoosePlayMode* mode = ChoosePlayMode::instance.get();
  if (!mode) return;
  if (m.status == 1)
    mode->JoinRoomFinihsed(rec::TextString(m.region));
  else
    mode->OnAccessRoomFailed();
}

void OnTeamSelectCar(SCTeamSelectCar& m) {
  if (m.status != 1) return;
  if (Matches* lobby = Matches::instance.get()) lobby->ListCarsSent();
}

void OnTeamReady(SCTeamReady& m) {
  if (m.status != 1) return;
  if (Matches* lobby = Matches::instance.get()) lobby->ReadySent();
}

void OnTeamFindBattle(SCTeamFindBattle& m) {
  if (m.status != 1) {
    BackToMenu();
    return;
  }
  if (Matches* lobby = Matches::instance.get()) lobby->ReadySent();
}

void OnTeamJoinBattle(SCTeamJoinBattle& m) {
  if (m.status != 1) {
    BackToMenu();
    return;
  }
  if (auto rosters = MatchRosters::OfConnection()) rosters->DecodeTeamsInfor(m.battleId, m.teamList, false);
}

void OnTeamGoBattle(SCTeamGoBattle&) {
  if (Launcher* launcher = Launcher::_launcher.get()) launcher->WaitStartingGame(20);
}

void OnTeamDisBattle(SCTeamDisBattle&) { BackToMenu(); }

void OnTeamKickedOut(SCTeamKickedOut& m) {
  if (m.status != 1) return;
  if (Matches* lobby = Matches::instance.get()) lobby->LeftRoom();
}

void OnTeamFriendList(SCTeamFriendList& m) {
  if (m.status != 1) return;
  if (Matches* lobby = Matches::instance.get()) lobby->DecodeTeamFriendsList(rec::TextString(m.friendList));
}

void OnInvitePlay(SCInvitePlay& m) {
  if (m.status != 1) return;
  if (Matches* lobby = Matches::instance.get()) lobby->InviteFinished(rec::TextString(m.uId));
}

// Kept as the launcher's friend list once the store has read it.
void OnFriend(SCFriend& m) {
  if (m.status == 1) *Launcher::friendsJson = rec::TextString(m.friend_);
}

}  // namespace

}  // namespace OSNet

void RegisterMatchReactions() {
  using namespace OSNet;
  Reactions<SCIoJoinRoom>::Add(&OnIoJoinRoom);
  Reactions<SCIoJoinRoomConfirm>::Add(&OnIoJoinRoomConfirm);
  Reactions<SCIoEndBattleDemo>::Add(&OnIoEndBattleDemo);
  Reactions<SCSwitchMaster>::Add(&OnSwitchMaster);
  Reactions<SCCarInfoBot>::Add(&OnCarInfoBot);
  Reactions<SCCarInfoPlayer>::Add(&OnCarInfoPlayer);
  Reactions<SCRoomRegion>::Add(&OnRoomRegion);
  Reactions<SCTeamSelectCar>::Add(&OnTeamSelectCar);
  Reactions<SCTeamReady>::Add(&OnTeamReady);
  Reactions<SCTeamFindBattle>::Add(&OnTeamFindBattle);
  Reactions<SCTeamJoinBattle>::Add(&OnTeamJoinBattle);
  Reactions<SCTeamGoBattle>::Add(&OnTeamGoBattle);
  Reactions<SCTeamDisBattle>::Add(&OnTeamDisBattle);
  Reactions<SCTeamKickedOut>::Add(&OnTeamKickedOut);
  Reactions<SCTeamFriendList>::Add(&OnTeamFriendList);
  Reactions<SCInvitePlay>::Add(&OnInvitePlay);
  Reactions<SCFriend>::Add(&OnFriend, reaction_order::kAfterStore);
}
