#include "menu/menu_components.hpp"

#include "engine/scene/describe.hpp"
#include "menu/change_name_control.hpp"
#include "menu/main_menu.hpp"
#include "menu/ui_control.hpp"

void RegisterMenuComponents() {
  eng::scene::Describe<UIcontrol>("UIcontrol")
      .Field("canvasMainMenu", &UIcontrol::canvasMainMenu)
      .Field("carModels", &UIcontrol::carModels)
      .Field("panelHome", &UIcontrol::panelHome)
      .Field("txtUserName", &UIcontrol::txtUserName)
      .Field("txtUserCoins", &UIcontrol::txtUserCoins)
      .Field("txtUserGems", &UIcontrol::txtUserGems)
      .Field("notiMission", &UIcontrol::notiMission)
      .Field("txtNotiMission", &UIcontrol::txtNotiMission)
      .Field("notiGarage", &UIcontrol::notiGarage)
      .Field("txtNotiGarage", &UIcontrol::txtNotiGarage)
      .Field("notiTrophy", &UIcontrol::notiTrophy)
      .Field("imgAutoBattleFill", &UIcontrol::imgAutoBattleFill)
      .Field("panelMaintaince", &UIcontrol::panelMaintaince)
      .Field("panelDisconnected", &UIcontrol::panelDisconnected)
      .Field("panelConfirm", &UIcontrol::panelConfirm)
      .Field("panelLoggedOut", &UIcontrol::panelLoggedOut)
      .Field("panelLoadingData", &UIcontrol::panelLoadingData)
      .Field("statusReconnected", &UIcontrol::statusReconnected)
      .Field("panelNotify", &UIcontrol::panelNotify)
      .Field("txtNotify", &UIcontrol::txtNotify)
      .Field("panelMainLobby", &UIcontrol::panelMainLobby)
      .Field("btnStartBattle", &UIcontrol::btnStartBattle)
      .Field("txtLobbyRoomId", &UIcontrol::txtLobbyRoomId)
      .Field("txtTeamRoomPlayers", &UIcontrol::txtTeamRoomPlayers)
      .Field("panelInvitedRooms", &UIcontrol::panelInvitedRooms)
      .Field("txtInvitedRooms", &UIcontrol::txtInvitedRooms)
      .Field("popupDailyLogin", &UIcontrol::popupDailyLogin)
      .Field("popupDailyReward", &UIcontrol::popupDailyReward)
      .Field("panelShortCarInfo", &UIcontrol::panelShortCarInfo)
      .Field("panelLoading", &UIcontrol::panelLoading)
      .Field("panelTutorial", &UIcontrol::panelTutorial)
      .Field("listPlayersObjects", &UIcontrol::listPlayersObjects)
      .Field("txtShortCarId", &UIcontrol::txtShortCarId)
      .Field("popupLevelUp", &UIcontrol::popupLevelUp)
      .Field("txtLevelUpValues", &UIcontrol::txtLevelUpValues)
      .Method("ButtonShowHome", &UIcontrol::ButtonShowHome);
  eng::scene::Describe<ChangeNameControl>("ChangeNameControl")
      .Field("popupSuccess", &ChangeNameControl::popupSuccess)
      .Field("popupError", &ChangeNameControl::popupError)
      .Field("txtErrorType", &ChangeNameControl::txtErrorType);
  eng::scene::Describe<MainMenu>("MainMenu").Field("imgBoxOpening", &MainMenu::imgBoxOpening);
}
