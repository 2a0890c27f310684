#include "menu/menu_components.hpp"

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/describe.hpp"
#include "menu/cars/car_model_components.hpp"
#include "menu/change_name_components.hpp"
#include "menu/click.hpp"
#include "menu/control_menu.hpp"
#include "menu/home/home_components.hpp"
#include "menu/main_menu.hpp"
#include "menu/menu_screen.hpp"
#include "menu/popups/popup_level_up_controller.hpp"
#include "menu/popups/popup_manager.hpp"
#include "menu/profile/profile_components.hpp"
#include "menu/settings/setting_components.hpp"
#include "menu/tab_menu_profile.hpp"
#include "menu/ui_control.hpp"
#include "menu/widgets/button_click_manager.hpp"
#include "menu/widgets/ignore_ui_raycast_when_inactive.hpp"
#include "menu/widgets/ignore_ui_raycast_when_put_away.hpp"
#include "menu/widgets/placeholders.hpp"
#include "menu/widgets/timed_hide.hpp"
#include "menu/widgets/toggle_selection.hpp"

namespace {

template <eng::ui::Sprite MenuSpriteTables::*Picture>
void SetSprite(UIcontrol& ui, std::string name) {
  ui.*Picture = {std::move(name), {}};
}

template <std::vector<eng::ui::Sprite> MenuSpriteTables::*Table>
void SetTable(UIcontrol& ui, std::vector<std::string> names) {
  ui.*Table = eng::ui::SpritesNamed(std::move(names));
}

void RegisterWidgets() {
  eng::scene::Describe<OffObject>("OffObject").Field("timerOff", &OffObject::timerOff);
  eng::scene::Describe<HideObjByParent>("HideObjByParent")
      .Field("parent", &HideObjByParent::parent)
      .Field("timerOff", &HideObjByParent::timerOff)
      .Field("isStop", &HideObjByParent::isStop);
  eng::scene::Describe<ToggleSelection>("ToggleSelection").Field("images", &ToggleSelection::images);
  eng::scene::Describe<IgnoreUiRaycastWhenInactive>("IgnoreUiRaycastWhenInactive");
  eng::scene::Describe<IgnoreUiRaycastWhenPutAway>("IgnoreUiRaycastWhenPutAway");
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
  RegisterHomeComponents();
  RegisterProfileComponents();
  RegisterSettingComponents();
  RegisterMenuScreen();
  eng::scene::Describe<UIcontrol>("UIcontrol")
      .Rule(&menu_screen::CheckTable)
      .Field("canvasMainMenu", &UIcontrol::canvasMainMenu)
      .Field("_mainMenu", &UIcontrol::_mainMenu)
      .Field("UIClick", &UIcontrol::UIClick)
      .Field("PanelBackground", &UIcontrol::PanelBackground)
      .Field("panelButtonDown", &UIcontrol::panelButtonDown)
      .Field("animBtnBottomMenu", &UIcontrol::animBtnBottomMenu)
      .Field("animBtnTopMenu", &UIcontrol::animBtnTopMenu)
      .Field("animListPlayersControl", &UIcontrol::animListPlayersControl)
      .Field("animCamera", &UIcontrol::animCamera)
      .Field("missionTitle", &UIcontrol::missionTitle)
      .Field("friendTitle", &UIcontrol::friendTitle)
      .Field("mailTitle", &UIcontrol::mailTitle)
      .Field("shopTitle", &UIcontrol::shopTitle)
      .Field("playTitle", &UIcontrol::playTitle)
      .Field("carTitle", &UIcontrol::carTitle)
      .Field("settingTitle", &UIcontrol::settingTitle)
      .Field("rankTitle", &UIcontrol::rankTitle)
      .Field("btnCoin", &UIcontrol::btnCoin)
      .Field("btnGem", &UIcontrol::btnGem)
      .Field("panelMail", &UIcontrol::panelMail)
      .Field("panelAutoBonus", &UIcontrol::panelAutoBonus)
      .Field("playersLeftPos", &UIcontrol::playersLeftPos)
      .Field("formNotify", &UIcontrol::formNotify)
      .Field("txtUserName", &UIcontrol::txtUserName)
      .Field("txtUserCoins", &UIcontrol::txtUserCoins)
      .Field("txtUserGems", &UIcontrol::txtUserGems)
      .Field("txtUserLevel", &UIcontrol::txtUserLevel)
      .Field("sliderUserProgress", &UIcontrol::sliderUserProgress)
      .Field("imgAvatar", &UIcontrol::imgAvatar)
      .Field("ListRankUserSprite", &UIcontrol::ListRankUserSprite)
      .Field("StarsInRank", &UIcontrol::StarsInRank)
      .Field("TrophyClaimableNoti", &UIcontrol::TrophyClaimableNoti)
      .Field("MissionNoti", &UIcontrol::MissionNoti)
      .Field("txtMissionValue", &UIcontrol::txtMissionValue)
      .Field("GarageNoti", &UIcontrol::GarageNoti)
      .Field("txtGarageValue", &UIcontrol::txtGarageValue)
      .Field("AutoBattleNoti", &UIcontrol::AutoBattleNoti)
      .Field("panelMaintaince", &UIcontrol::panelMaintaince)
      .Field("panelServerDisconnected", &UIcontrol::panelServerDisconnected)
      .Field("panelLoginOver", &UIcontrol::panelLoginOver)
      .Field("panelLoggedInOverWarning", &UIcontrol::panelLoggedInOverWarning)
      .Field("panelLoadingData", &UIcontrol::panelLoadingData)
      .Field("textReconnectedStatuss", &UIcontrol::textReconnectedStatuss)
      .Field("txtNotify", &UIcontrol::txtNotify)
      .Field("panelDailyLogin", &UIcontrol::panelDailyLogin)
      .Field("panelDailyReward", &UIcontrol::panelDailyReward)
      .Field("panelShortCarInfo", &UIcontrol::panelShortCarInfo)
      .Field("panelLoadingGamePlay", &UIcontrol::panelLoadingGamePlay)
      .Field("panelTutorial", &UIcontrol::panelTutorial)
      .Field("listPlayersObjects", &UIcontrol::listPlayersObjects)
      .Field("txtShortCarId", &UIcontrol::txtShortCarId)
      .Field("panelLevelup", &UIcontrol::panelLevelup)
      .Field("panelRewardPopup", &UIcontrol::panelRewardPopup)
      .Field("panelVideoPopup", &UIcontrol::panelVideoPopup)
      .Field("panelPopupNotify", &UIcontrol::panelPopupNotify)
      .Field("txtVideoRewardMessage", &UIcontrol::txtVideoRewardMessage)
      .Field("RewardItem", &UIcontrol::RewardItem)
      .Field("panelOpenCard", &UIcontrol::panelOpenCard)
      .Field("panelCardUp", &UIcontrol::panelCardUp)
      .Field("panelCardDown", &UIcontrol::panelCardDown)
      .Field("itemOpenCardPrefab", &UIcontrol::itemOpenCardPrefab)
      .Field("itemSpecialOpenCardPrefab", &UIcontrol::itemSpecialOpenCardPrefab)
      .Field("secondCamera", &UIcontrol::secondCamera)
      .Field("txtCarPart", &UIcontrol::txtCarPart)
      .Field("txtDura", &UIcontrol::txtDura)
      .Field("goCarDura", &UIcontrol::goCarDura)
      .Setter<std::vector<std::string>>("listCarsSprites", SetTable<&MenuSpriteTables::listCarsSprites>)
      .Setter<std::vector<std::string>>("listCarsSprites1", SetTable<&MenuSpriteTables::listCarsSprites1>)
      .Setter<std::vector<std::string>>("listCarSpecialSprites", SetTable<&MenuSpriteTables::listCarSpecialSprites>)
      .Setter<std::vector<std::string>>("listLongSpriteCars", SetTable<&MenuSpriteTables::listLongSpriteCars>)
      .Setter<std::vector<std::string>>("listRankMedalSprites", SetTable<&MenuSpriteTables::listRankMedalSprites>)
      .Setter<std::vector<std::string>>("listCoins", SetTable<&MenuSpriteTables::listCoins>)
      .Setter<std::vector<std::string>>("listGems", SetTable<&MenuSpriteTables::listGems>)
      .Setter<std::vector<std::string>>("listChests", SetTable<&MenuSpriteTables::listChests>)
      .Setter<std::string>("spriteSilveStar", SetSprite<&MenuSpriteTables::spriteSilveStar>)
      .Setter<std::string>("spriteGoldStar", SetSprite<&MenuSpriteTables::spriteGoldStar>)
      .Setter<std::string>("spriteCard", SetSprite<&MenuSpriteTables::spriteCard>)
      .Setter<std::string>("spriteExp", SetSprite<&MenuSpriteTables::spriteExp>)
      .Method("ButtonShowHome", &UIcontrol::ButtonShowHome)
      .Method("ButtonShowAchievement", &UIcontrol::ButtonShowAchievement)
      .Method("ButtonShowTrophy", &UIcontrol::ButtonShowTrophy)
      .Method("ButtonShowCarList", &UIcontrol::ButtonShowCarList)
      .Method("ButtonCarInforExit", &UIcontrol::ButtonCarInforExit)
      .Method("ButtonShowRank", &UIcontrol::ButtonShowRank)
      .Method("ButtonShowShop", &UIcontrol::ButtonShowShop)
      .Method("ButtonShowFriendList", &UIcontrol::ButtonShowFriendList)
      .Method("ButtonShowFormSetting", &UIcontrol::ButtonShowFormSetting)
      .Method("ButtonShowFormProfile", &UIcontrol::ButtonShowFormProfile)
      .Method("ButtonShowMail", &UIcontrol::ButtonShowMail)
      .Method("ButtonShowAutoBonus", &UIcontrol::ButtonShowAutoBonus)
      .Method("ButtonShowGarage", &UIcontrol::ButtonShowGarage)
      .Method("ButtonBackClicked", &UIcontrol::ButtonBackClicked)
      .Method("ButtonTeamModeSelected", &UIcontrol::ButtonTeamModeSelected)
      .Method("RestoreLobbyPanel", &UIcontrol::RestoreLobbyPanel)
      .Method("ButtonCreateMatch", &UIcontrol::ButtonCreateMatch)
      .Method("ButtonChooseMode", &UIcontrol::ButtonChooseMode)
      .Method("ButtonCacelFromCreateMatch", &UIcontrol::ButtonCacelFromCreateMatch)
      .Method("ButtonMainLobby", &UIcontrol::ButtonMainLobby)
      .Method("ClickButton", &UIcontrol::ClickButton)
      .Method("LogginOverConfirm", &UIcontrol::LogginOverConfirm)
      .Method("QuitGame", &UIcontrol::QuitGame)
      .Method("CloseVideoRewardNotify", &UIcontrol::CloseVideoRewardNotify)
      .Method("ClosePanelOpenCard", &UIcontrol::ClosePanelOpenCard)
      .Method("ButtonHomeShowCarInfor", &UIcontrol::ButtonHomeShowCarInfor);
  eng::scene::Describe<ControlMenu>("ControlMenu")
      .Field("btnTabMisson", &ControlMenu::btnTabMisson)
      .Field("btnTabCar", &ControlMenu::btnTabCar)
      .Field("btnTabRank", &ControlMenu::btnTabRank)
      .Field("btnTabHome", &ControlMenu::btnTabHome)
      .Field("btnTabFriend", &ControlMenu::btnTabFriend)
      .Field("btnTabShop", &ControlMenu::btnTabShop)
      .Field("imgSelect", &ControlMenu::imgSelect)
      .Method("TabMisson", &ControlMenu::TabMisson)
      .Method("TabCar", &ControlMenu::TabCar)
      .Method("TabRank", &ControlMenu::TabRank)
      .Method("TabHome", &ControlMenu::TabHome)
      .Method("TabFriend", &ControlMenu::TabFriend)
      .Method("TabShop", &ControlMenu::TabShop)
      .Method("TabStartGame", &ControlMenu::TabStartGame);
  eng::scene::Describe<PopupLevelUpController>("PopupLevelUpController")
      .Field("timeWait", &PopupLevelUpController::timeWait)
      .Field("txtPrevLevel", &PopupLevelUpController::txtPrevLevel)
      .Field("txtCurLevel", &PopupLevelUpController::txtCurLevel)
      .Field("txtSlotIncrease", &PopupLevelUpController::txtSlotIncrease)
      .Field("txtCoin", &PopupLevelUpController::txtCoin)
      .Field("txtExp", &PopupLevelUpController::txtExp)
      .Field("txtCarPart", &PopupLevelUpController::txtCarPart)
      .Field("scrollViewLevel", &PopupLevelUpController::scrollViewLevel)
      .Field("panelLevelUpInfor", &PopupLevelUpController::panelLevelUpInfor)
      .Field("SkullLevelUp", &PopupLevelUpController::SkullLevelUp)
      .Field("targetPosition", &PopupLevelUpController::targetPosition)
      .Field("btnConfirm", &PopupLevelUpController::btnConfirm)
      .Method("ClosePopup", &PopupLevelUpController::ClosePopup);
  RegisterChangeNameComponents();
  eng::scene::Describe<PopupManager>("PopupManager")
      .Field("panelPopupOpenbox", &PopupManager::panelPopupOpenbox)
      .Field("imgTypebox", &PopupManager::imgTypebox)
      .Field("imgFxBox", &PopupManager::imgFxBox)
      .Field("txtNameBox", &PopupManager::txtNameBox)
      .Field("txtCoin", &PopupManager::txtCoin)
      .Field("txtGem", &PopupManager::txtGem)
      .Field("txtCard", &PopupManager::txtCard)
      .Field("txtTimeUnlock", &PopupManager::txtTimeUnlock)
      .Field("txtGemUnlock", &PopupManager::txtGemUnlock)
      .Field("btnUnlocktime", &PopupManager::btnUnlocktime)
      .Field("txtInprogress", &PopupManager::txtInprogress)
      .Field("btnPurchase", &PopupManager::btnPurchase)
      .Field("imgbtnUnlockgem", &PopupManager::imgbtnUnlockgem)
      .Setter<std::string>("spactivebtn",
                           [](PopupManager& p, std::string name) {
                             p.spactivebtn = {std::move(name), {}};
                           })
      .Setter<std::string>("spUnactivebtn",
                           [](PopupManager& p, std::string name) {
                             p.spUnactivebtn = {std::move(name), {}};
                           })
      .Method("ClickUnlockTime", &PopupManager::ClickUnlockTime)
      .Method("ClickUnlockGem", &PopupManager::ClickUnlockGem)
      .Method("ClosepanelPopupOpenBox", &PopupManager::ClosepanelPopupOpenBox);
}
