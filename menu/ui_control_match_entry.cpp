// The menu's way into a match: the mode choice, the free fight handed to the
// launcher, the team room's lobby with its room-status updates, and the
// received team invitations.
#include <algorithm>
#include <string>
#include <utility>

#include "common/manage_event_log.hpp"
#include "common/string_trim.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "match/lobby/invited_rooms_list.hpp"
#include "match/lobby/matches.hpp"
#include "match/manager/launcher.hpp"
#include "match/tutorial/tutorial_manager.hpp"
#include "menu/home/chest_sources.hpp"
#include "menu/menu_screen.hpp"
#include "menu/ui_control.hpp"
#include "net/messages/cs_social.hpp"
#include "net/netwowk_data.hpp"

namespace {

using namespace menu_screen;

bool IsPlayableCar(int carID) {
  const NetwowkData* net = NetwowkData::instance_.get();
  return net && std::find(net->listCarIDUsing.begin(), net->listCarIDUsing.end(), carID) != net->listCarIDUsing.end();
}

}  // namespace

void UIcontrol::ButtonCreateMatch() {
  if (!MenuData::_menuData || !MenuData::_menuData->listGameRanks) OSNet::CSRankGame{*NetwowkData::uid}.Send();
  screen::Show(btnCoin, false);
  screen::Show(btnGem, false);
  OpenScreen(kModeChoice);
  screen::Show(panelButtonDown, false);
  ChestSources::Get().SetOneCallFunction(false);
}

void UIcontrol::ButtonChooseMode() { ActiveScreenMenu(kModeChoice, false); }

void UIcontrol::ButtonCacelFromCreateMatch() {
  ChestSources::Get().SetOneCallFunction(true);
  ResetMenu();
  // The reset hides the bars with the screens; the tab screens reopened by
  // the back button do not show the top bar themselves.
  screen::Show(panelButtonDown, true);
  ShowAnimatorObject(animBtnTopMenu, true);
  screen::Show(canvasMainMenu, true);
  ButtonBackClicked();
}

void UIcontrol::SellectPlayers(int carID, int star) {
  if (!IsPlayableCar(carID)) {
    eng::Log::Info("free fight: car " + std::to_string(carID) + " is not playable");
    return;
  }
  Launcher* launcher = gameLauncher ? gameLauncher.get() : Launcher::_launcher.get();
  if (!launcher) {
    eng::Log::Warning("free fight: the menu has no launcher");
    return;
  }
  if (ManageEventLog* log = ManageEventLog::Instance()) log->SendStartPlayFreeFight(carID, star);
  Launcher::carID = carID;
  ShowPanelLoading(true);
  launcher->ChooseModeIO();
  launcher->Connect();
}

void UIcontrol::ShowMainLobbyPanel(bool isMaster, int roomId) {
  if (Launcher* launcher = Launcher::_launcher.get()) launcher->DestroyWaitRoutine();
  DisableAllChildren();
  ButtonTeamModeSelected();
  ShowAnimatorObject(animBtnTopMenu, true);
  screen::Show(btnCoin, false);
  screen::Show(btnGem, false);
  OpenScreen(kLobby, false, " of room " + std::to_string(roomId));
  screen::Show(panelButtonDown, false);
  CallLobbyWhenUp([isMaster, roomId](Matches& lobby) { lobby.SetText_PlayButton_Master(isMaster, roomId); });
}

void UIcontrol::UpdateTeamModeRoom(const std::string& jsonPlayersInfors) {
  CallLobbyWhenUp([jsonPlayersInfors](Matches& lobby) { lobby.UpdateRoomStatus(jsonPlayersInfors); });
}

// One queue for every call to the lobby, so that the room set-up and the
// status pushes reach it in the order they arrived, however many came before
// the lobby was built.
void UIcontrol::CallLobbyWhenUp(std::function<void(Matches&)> call) {
  lobbyCalls_.push_back(std::move(call));
  if (!lobbyCallsRoutine_.running()) lobbyCallsRoutine_ = StartCoroutine(DeliverLobbyCalls());
}

eng::Routine UIcontrol::DeliverLobbyCalls() {
  while (!lobbyCalls_.empty()) {
    co_await eng::WaitUntil([] { return Matches::instance.get() != nullptr; });
    // Everything waiting goes at once, in order, while the lobby is up.
    while (!lobbyCalls_.empty()) {
      Matches* lobby = Matches::instance.get();
      if (!lobby) break;
      auto call = std::move(lobbyCalls_.front());
      lobbyCalls_.pop_front();
      call(*lobby);
    }
  }
}

void UIcontrol::ShowInvitedRooms(const std::string& inviteList) {
  const std::string trimmed = text::Trim(inviteList);
  if (trimmed.empty() || trimmed == "null") {
    eng::Log::Info("invitations: none in the list");
    return;
  }
  if (TutorialManager* tutorial = TutorialManager::Instance.get(); tutorial && !tutorial->CheckFinishTut()) {
    eng::Log::Info("invitations: dropped during the tutorial");
    return;
  }
  StartCoroutine(ShowInvitationsWhenUp(inviteList));
}

eng::Routine UIcontrol::ShowInvitationsWhenUp(std::string inviteList) {
  if (eng::GameObject* invitations = Screen(kInvitations)) invitations->SetActive(true);
  co_await eng::WaitUntil([] { return InvitedRoomsList::instance.get() != nullptr; });
  InvitedRoomsList* list = InvitedRoomsList::instance.get();
  if (!list) co_return;
  screen::Show(listPlayersObjects, false);
  list->DecodeInvitedRoomsList(inviteList);
}

void UIcontrol::ButtonMainLobby() {
  ApplyTitle(kLobby);
  ApplyTopFlags(kLobby);
  ActiveScreenMenu(kLobby, true);
  if (eng::GameObject* carList = Screen(kCollection)) carList->SetActive(true);
}
