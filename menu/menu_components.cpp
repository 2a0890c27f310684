#include "menu/menu_components.hpp"

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/describe.hpp"
#include "menu/cars/car_model_components.hpp"
#include "menu/change_name_control.hpp"
#include "menu/click.hpp"
#include "menu/main_menu.hpp"
#include "menu/ui_control.hpp"
#include "menu/widgets/button_click_manager.hpp"
#include "menu/widgets/ignore_ui_raycast_when_inactive.hpp"
#include "menu/widgets/placeholders.hpp"
#include "menu/widgets/timed_hide.hpp"
#include "menu/widgets/toggle_selection.hpp"

namespace {

// Picture tables are written as lists of sprite names.
std::vector<eng::ui::Sprite> Sprites(std::vector<std::string> names) {
  std::vector<eng::ui::Sprite> sprites;
  sprites.reserve(names.size());
  for (auto& name : names) sprites.push_back(eng::ui::Sprite{std::move(name), {}});
  return sprites;
}

template <std::vector<eng::ui::Sprite> MenuSpriteTables::*Table>
void SetTable(UIcontrol& ui, std::vector<std::string> names) {
  ui.*Table = Sprites(std::move(names));
}

void RegisterWidgets() {
  eng::scene::Describe<OffObject>("OffObject").Field("timerOff", &OffObject::timerOff);
  eng::scene::Describe<HideObjByParent>("HideObjByParent")
      .Field("parent", &HideObjByParent::parent)
      .Field("timerOff", &HideObjByParent::timerOff)
      .Field("isStop", &HideObjByParent::isStop);
  eng::scene::Describe<ToggleSelection>("ToggleSelection").Field("images", &ToggleSelection::images);
  eng::scene::Describe<IgnoreUiRaycastWhenInactive>("IgnoreUiRaycastWhenInactive");
  eng::scene::Describe<ButtonClickManager>("ButtonClickManager")
      .Field("name", &ButtonClickManager::name)
      .Field("screen", &ButtonClickManager::screen);
  eng::scene::Describe<Click>("Click");
  eng::scene::Describe<ControlTabHome>("ControlTabHome");
  eng::scene::Describe<ControlSetting>("ControlSetting");
  eng::scene::Describe<PositionObject>("PositionObject");
}

}  // namespace

void RegisterMenuComponents() {
  RegisterWidgets();
  RegisterCarModelComponents();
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
      .Field("secondCamera", &UIcontrol::secondCamera)
      .Field("txtCarPart", &UIcontrol::txtCarPart)
      .Field("txtDura", &UIcontrol::txtDura)
      .Field("goCarDura", &UIcontrol::goCarDura)
      .Field("popupLevelUp", &UIcontrol::popupLevelUp)
      .Field("txtLevelUpValues", &UIcontrol::txtLevelUpValues)
      .Field("popupReward", &UIcontrol::popupReward)
      .Setter<std::vector<std::string>>("listCarsSprites", SetTable<&MenuSpriteTables::listCarsSprites>)
      .Setter<std::vector<std::string>>("listCarSpecialSprites", SetTable<&MenuSpriteTables::listCarSpecialSprites>)
      .Setter<std::vector<std::string>>("listCoins", SetTable<&MenuSpriteTables::listCoins>)
      .Setter<std::vector<std::string>>("listGems", SetTable<&MenuSpriteTables::listGems>)
      .Setter<std::vector<std::string>>("listChests", SetTable<&MenuSpriteTables::listChests>)
      .Setter<std::string>("spriteExp",
                           [](UIcontrol& ui, std::string name) {
                             ui.spriteExp = {std::move(name), {}};
                           })
      .Method("ButtonShowHome", &UIcontrol::ButtonShowHome)
      .Method("ButtonHomeShowCarInfor", &UIcontrol::ButtonHomeShowCarInfor);
  eng::scene::Describe<ChangeNameControl>("ChangeNameControl")
      .Field("popupSuccess", &ChangeNameControl::popupSuccess)
      .Field("popupError", &ChangeNameControl::popupError)
      .Field("txtErrorType", &ChangeNameControl::txtErrorType);
  eng::scene::Describe<MainMenu>("MainMenu").Field("imgBoxOpening", &MainMenu::imgBoxOpening);
}
