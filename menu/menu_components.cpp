/*
 * Tells the scene describer which menu components a scene description may name, and which of their
 * fields, setters and methods it may use. RegisterMenuComponents is the single entry point: it
 * registers the small widgets, hands over to the register functions of the other menu parts, then
 * describes the shell, the tab bar and the popups itself. The shell, UIcontrol, gets its methods
 * from two sources: the list written out here and the rows of kOpenings. It also carries the rule
 * CheckTable, which judges the menu's screens as a set.
 */
#include "menu/menu_components.hpp"

#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/scene/describe.hpp"
#include "menu/cars/car_model_components.hpp"
#include "menu/change_name_components.hpp"
#include "menu/click.hpp"
#include "menu/control_menu.hpp"
#include "menu/home/home_components.hpp"
#include "menu/main_menu.hpp"
#include "menu/menu_openings.hpp"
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

// The member is a template argument, so each use, such as
// SetSprite<&MenuSpriteTables::spriteCard>, is a separate plain function taking the shell and a
// string, which is the form Setter is given below. The pointer names a member of MenuSpriteTables
// yet is applied to a UIcontrol; that compiles only while UIcontrol derives from MenuSpriteTables.
template <eng::ui::Sprite MenuSpriteTables::*Picture>
void SetSprite(UIcontrol& ui, std::string name) {
  // Replaces the whole sprite: the name is filled in and the part after it goes back to its empty
  // default, so nothing held for an earlier name stays beside the new one.
  ui.*Picture = {std::move(name), {}};
}

// The list counterpart of SetSprite: the same member-pointer scheme, for the tables that hold many
// sprites.
template <std::vector<eng::ui::Sprite> MenuSpriteTables::*Table>
void SetTable(UIcontrol& ui, std::vector<std::string> names) {
  // Assigns the whole table, so a second call replaces the first list and does not append to it.
  ui.*Table = eng::ui::SpritesNamed(std::move(names));
}

// Field is given only a member pointer, and the describer names the field after that member:
// CheckTable looks up "index" for &MenuScreen::index. Renaming a member registered this way
// therefore also changes the word that scene data has to use. The type's name is separate text and
// does not follow a renamed class.
void RegisterWidgets() {
  eng::scene::Describe<OffObject>("OffObject").Field<&OffObject::timerOff>();
  eng::scene::Describe<HideObjByParent>("HideObjByParent")
      .Field<&HideObjByParent::parent>()
      .Field<&HideObjByParent::timerOff>()
      .Field<&HideObjByParent::isStop>();
  eng::scene::Describe<ToggleSelection>("ToggleSelection").Field<&ToggleSelection::images>();
  // Registered by name alone: with no Field or Setter chained on, this table offers a description
  // nothing to set on the component.
  eng::scene::Describe<IgnoreUiRaycastWhenInactive>("IgnoreUiRaycastWhenInactive");
  eng::scene::Describe<IgnoreUiRaycastWhenPutAway>("IgnoreUiRaycastWhenPutAway");
  eng::scene::Describe<ButtonClickManager>("ButtonClickManager")
      .Field<&ButtonClickManager::name>()
      .Field<&ButtonClickManager::screen>();
  eng::scene::Describe<Click>("Click");
  eng::scene::Describe<ControlTabHome>("ControlTabHome");
  eng::scene::Describe<ControlSetting>("ControlSetting");
  eng::scene::Describe<PositionObject>("PositionObject");
}

}  // namespace

// A component type added to the menu has to be reached from here, either by a Describe of its own
// or through one of the register functions called below.
void RegisterMenuComponents() {
  RegisterWidgets();
  RegisterCarModelComponents();
  RegisterHomeComponents();
  RegisterProfileComponents();
  RegisterSettingComponents();
  // Describes the component type under the name "MenuScreen". CheckTable finds the screens by
  // comparing against that same text, so the two strings must change together.
  RegisterMenuScreen();
  // Kept in a named variable, unlike the other descriptions, because the loop over kOpenings adds
  // more methods after this chain has ended.
  eng::scene::Describe<UIcontrol> shell("UIcontrol");
  // The rule hangs on the shell's type, so the demand for a full set of screens applies to a
  // description that holds the shell. The sprite members further down use Setter with a written
  // name, because the data gives text while the member is a sprite or a list of sprites. Those
  // written names do not follow a renamed member.
  shell.Rule(&menu_screen::CheckTable)
      .Field<&UIcontrol::canvasMainMenu>()
      .Field<&UIcontrol::_mainMenu>()
      .Field<&UIcontrol::UIClick>()
      .Field<&UIcontrol::PanelBackground>()
      .Field<&UIcontrol::panelButtonDown>()
      .Field<&UIcontrol::animBtnBottomMenu>()
      .Field<&UIcontrol::animBtnTopMenu>()
      .Field<&UIcontrol::animListPlayersControl>()
      .Field<&UIcontrol::animCamera>()
      .Field<&UIcontrol::missionTitle>()
      .Field<&UIcontrol::friendTitle>()
      .Field<&UIcontrol::mailTitle>()
      .Field<&UIcontrol::shopTitle>()
      .Field<&UIcontrol::playTitle>()
      .Field<&UIcontrol::carTitle>()
      .Field<&UIcontrol::settingTitle>()
      .Field<&UIcontrol::rankTitle>()
      .Field<&UIcontrol::btnCoin>()
      .Field<&UIcontrol::btnGem>()
      .Field<&UIcontrol::panelMail>()
      .Field<&UIcontrol::panelAutoBonus>()
      .Field<&UIcontrol::playersLeftPos>()
      .Field<&UIcontrol::formNotify>()
      .Field<&UIcontrol::txtUserName>()
      .Field<&UIcontrol::txtUserCoins>()
      .Field<&UIcontrol::txtUserGems>()
      .Field<&UIcontrol::txtUserLevel>()
      .Field<&UIcontrol::sliderUserProgress>()
      .Field<&UIcontrol::imgAvatar>()
      .Field<&UIcontrol::ListRankUserSprite>()
      .Field<&UIcontrol::StarsInRank>()
      .Field<&UIcontrol::TrophyClaimableNoti>()
      .Field<&UIcontrol::MissionNoti>()
      .Field<&UIcontrol::txtMissionValue>()
      .Field<&UIcontrol::GarageNoti>()
      .Field<&UIcontrol::txtGarageValue>()
      .Field<&UIcontrol::AutoBattleNoti>()
      .Field<&UIcontrol::panelMaintaince>()
      .Field<&UIcontrol::panelServerDisconnected>()
      .Field<&UIcontrol::panelLoginOver>()
      .Field<&UIcontrol::panelLoggedInOverWarning>()
      .Field<&UIcontrol::panelLoadingData>()
      .Field<&UIcontrol::textReconnectedStatuss>()
      .Field<&UIcontrol::txtNotify>()
      .Field<&UIcontrol::panelDailyLogin>()
      .Field<&UIcontrol::panelDailyReward>()
      .Field<&UIcontrol::panelShortCarInfo>()
      .Field<&UIcontrol::panelLoadingGamePlay>()
      .Field<&UIcontrol::panelTutorial>()
      .Field<&UIcontrol::listPlayersObjects>()
      .Field<&UIcontrol::txtShortCarId>()
      .Field<&UIcontrol::panelLevelup>()
      .Field<&UIcontrol::panelRewardPopup>()
      .Field<&UIcontrol::panelVideoPopup>()
      .Field<&UIcontrol::panelPopupNotify>()
      .Field<&UIcontrol::txtVideoRewardMessage>()
      .Field<&UIcontrol::RewardItem>()
      .Field<&UIcontrol::panelOpenCard>()
      .Field<&UIcontrol::panelCardUp>()
      .Field<&UIcontrol::panelCardDown>()
      .Field<&UIcontrol::itemOpenCardPrefab>()
      .Field<&UIcontrol::itemSpecialOpenCardPrefab>()
      .Field<&UIcontrol::secondCamera>()
      .Field<&UIcontrol::txtCarPart>()
      .Field<&UIcontrol::txtDura>()
      .Field<&UIcontrol::goCarDura>()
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
      .Method<&UIcontrol::ButtonCarInforExit>()
      .Method<&UIcontrol::ButtonBackClicked>()
      .Method<&UIcontrol::ButtonTeamModeSelected>()
      .Method<&UIcontrol::RestoreLobbyPanel>()
      .Method<&UIcontrol::ButtonChooseMode>()
      .Method<&UIcontrol::ButtonCacelFromCreateMatch>()
      .Method<&UIcontrol::ButtonMainLobby>()
      .Method<&UIcontrol::ClickButton>()
      .Method<&UIcontrol::LogginOverConfirm>()
      .Method<&UIcontrol::QuitGame>()
      .Method<&UIcontrol::CloseVideoRewardNotify>()
      .Method<&UIcontrol::ClosePanelOpenCard>()
      .Method<&UIcontrol::ButtonHomeShowCarInfor>()
      .Method<&UIcontrol::ButtonShowScreen>();
  // The named openings a button may call, from their table.
  for (const menu_screen::Opening& opening : menu_screen::kOpenings)
    std::visit(
        [&](auto call) {
          // The lambda is compiled once for each alternative of the variant, and the constexpr
          // test removes the Method call for monostate, which is no member function. Taking `call`
          // by value matters: as a const reference its decltype would never equal monostate. For
          // example, the ButtonShowShop row holds a member pointer and becomes a method of that
          // name, while the ShowMainLobbyPanel row holds monostate and adds nothing. Of the
          // sixteen rows, thirteen become methods.
          if constexpr (!std::is_same_v<decltype(call), std::monostate>)
            shell.Method(std::string(opening.operation), call);
        },
        opening.call);
  // The method names, including spellings such as TabMisson, are the words an event entry has to
  // use, so correcting one here means changing the scene data with it. TabStartGame has no button
  // field beside it, unlike the six tabs.
  eng::scene::Describe<ControlMenu>("ControlMenu")
      .Field<&ControlMenu::btnTabMisson>()
      .Field<&ControlMenu::btnTabCar>()
      .Field<&ControlMenu::btnTabRank>()
      .Field<&ControlMenu::btnTabHome>()
      .Field<&ControlMenu::btnTabFriend>()
      .Field<&ControlMenu::btnTabShop>()
      .Field<&ControlMenu::imgSelect>()
      .Method<&ControlMenu::TabMisson>()
      .Method<&ControlMenu::TabCar>()
      .Method<&ControlMenu::TabRank>()
      .Method<&ControlMenu::TabHome>()
      .Method<&ControlMenu::TabFriend>()
      .Method<&ControlMenu::TabShop>()
      .Method<&ControlMenu::TabStartGame>();
  // ClosePopup is the one operation offered to event entries; everything else in this table is a
  // field to be filled from the description.
  eng::scene::Describe<PopupLevelUpController>("PopupLevelUpController")
      .Field<&PopupLevelUpController::timeWait>()
      .Field<&PopupLevelUpController::txtPrevLevel>()
      .Field<&PopupLevelUpController::txtCurLevel>()
      .Field<&PopupLevelUpController::txtSlotIncrease>()
      .Field<&PopupLevelUpController::txtCoin>()
      .Field<&PopupLevelUpController::txtExp>()
      .Field<&PopupLevelUpController::txtCarPart>()
      .Field<&PopupLevelUpController::scrollViewLevel>()
      .Field<&PopupLevelUpController::panelLevelUpInfor>()
      .Field<&PopupLevelUpController::SkullLevelUp>()
      .Field<&PopupLevelUpController::targetPosition>()
      .Field<&PopupLevelUpController::btnConfirm>()
      .Method<&PopupLevelUpController::ClosePopup>();
  RegisterChangeNameComponents();
  // The two button sprites belong to PopupManager itself and not to MenuSpriteTables, so SetSprite
  // cannot serve them and each has a small lambda of its own.
  eng::scene::Describe<PopupManager>("PopupManager")
      .Field<&PopupManager::panelPopupOpenbox>()
      .Field<&PopupManager::imgTypebox>()
      .Field<&PopupManager::imgFxBox>()
      .Field<&PopupManager::txtNameBox>()
      .Field<&PopupManager::txtCoin>()
      .Field<&PopupManager::txtGem>()
      .Field<&PopupManager::txtCard>()
      .Field<&PopupManager::txtTimeUnlock>()
      .Field<&PopupManager::txtGemUnlock>()
      .Field<&PopupManager::btnUnlocktime>()
      .Field<&PopupManager::txtInprogress>()
      .Field<&PopupManager::btnPurchase>()
      .Field<&PopupManager::imgbtnUnlockgem>()
      .Setter<std::string>("spactivebtn",
                           [](PopupManager& p, std::string name) {
                             // Same whole replacement as in SetSprite: new name, the rest back to
                             // its default.
                             p.spactivebtn = {std::move(name), {}};
                           })
      .Setter<std::string>("spUnactivebtn",
                           [](PopupManager& p, std::string name) {
                             p.spUnactivebtn = {std::move(name), {}};
                           })
      .Method<&PopupManager::ClickUnlockTime>()
      .Method<&PopupManager::ClickUnlockGem>()
      .Method<&PopupManager::ClosepanelPopupOpenBox>();
}
