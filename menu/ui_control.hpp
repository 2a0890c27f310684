#pragma once
// The menu shell of the "Menu" scene: its panels, the top bar and the fill of
// the menu with the logged-in user's data. Binds `_uiControl` while it lives.
#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/menu_sprites.hpp"
#include "common/screen_widgets.hpp"
#include "data/records/account_records.hpp"
#include "data/records/car_records.hpp"
#include "data/records/progression_records.hpp"
#include "data/records/shop_records.hpp"
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/slider.hpp"
#include "shop/rewards/popup_reward_controller.hpp"

// The picture tables (`listCoins`, `listCarsSprites`, ...) come from
// MenuSpriteTables; the reward items read them through the MenuSprites view.
class Launcher;
class MainMenu;
class Matches;
class MenuScreen;

class UIcontrol : public eng::Component, public MenuSpriteTables {
 public:
  static inline eng::PerWorld<eng::Ref<UIcontrol>> _uiControl;

  // The persistent tab screens: the screen switcher puts them away by
  // resetting and disabling their animator, never by deactivating them.
  static constexpr auto arrayActiveTapsNames =
      std::to_array<std::string_view>({"TapCarInfor", "TapMainMenu", "TapProfile", "TapSetting", "CanvasTutorial"});

  // Scene-supplied: the menu canvas (its direct children are the screens and
  // the bars), the home screen and the scene's match launcher. The numbered
  // screens (see ActiveScreenMenu) are the canvas's MenuScreen declarations,
  // by their index.
  eng::Ref<eng::GameObject> canvasMainMenu;
  std::vector<eng::Ref<eng::GameObject>> screenMenu;
  eng::Ref<MainMenu> _mainMenu;
  eng::Ref<Launcher> gameLauncher;
  eng::Ref<eng::AudioSource> UIClick;
  // Full-screen backdrop behind the tab screens, and the bottom button panel.
  eng::Ref<eng::GameObject> PanelBackground, panelButtonDown;
  // The animators of the bottom bar, the top bar, the car-model rack and the
  // menu camera.
  eng::Ref<eng::Animator> animBtnBottomMenu, animBtnTopMenu, animListPlayersControl, animCamera;
  // The top bar's screen titles and wallet buttons.
  eng::Ref<eng::GameObject> missionTitle, friendTitle, mailTitle, shopTitle, playTitle, carTitle, settingTitle,
      rankTitle;
  eng::Ref<eng::GameObject> btnCoin, btnGem;
  // The mail screen (it carries an animator) and the auto-bonus panel.
  eng::Ref<eng::GameObject> panelMail, panelAutoBonus;
  // Where the car-model rack stands in the car details view.
  eng::Vector3 playersLeftPos{-10, 0, 0};
  // The header's texts and badges.
  eng::Ref<eng::ui::Text> txtUserName, txtUserCoins, txtUserGems;
  // The user header's level label, experience bar and avatar picture.
  eng::Ref<eng::ui::Text> txtUserLevel;
  eng::Ref<eng::ui::Slider> sliderUserProgress;
  eng::Ref<eng::ui::Image> imgAvatar;
  // The home screen's badges: one rank badge per rank (rank r at r - 1), the
  // star slots (child c of StarsInRank is column c of two slots; a slot's
  // child 0 is its lit star), and the trophy, task, garage and auto-battle badges.
  std::vector<eng::Ref<eng::GameObject>> ListRankUserSprite;
  eng::Ref<eng::GameObject> StarsInRank;
  eng::Ref<eng::GameObject> TrophyClaimableNoti, MissionNoti, GarageNoti, AutoBattleNoti;
  eng::Ref<eng::ui::Text> txtMissionValue, txtGarageValue;
  // The panels and popups of the shell.
  eng::Ref<eng::GameObject> panelMaintaince, panelServerDisconnected, panelLoginOver, panelLoggedInOverWarning,
      panelLoadingData;
  eng::Ref<eng::GameObject> textReconnectedStatuss;
  // The notification form and its text.
  eng::Ref<eng::GameObject> formNotify;
  eng::Ref<eng::ui::Text> txtNotify;
  eng::Ref<eng::GameObject> panelDailyLogin, panelDailyReward;
  eng::Ref<eng::GameObject> panelShortCarInfo;
  eng::Ref<eng::ui::Text> txtShortCarId;
  // The level-up popup (it carries a PopupLevelUpController).
  eng::Ref<eng::GameObject> panelLevelup;
  // The video-reward message and the floating gem label after a video.
  eng::Ref<eng::GameObject> panelVideoPopup, panelPopupNotify;
  eng::Ref<eng::ui::Text> txtVideoRewardMessage;
  eng::Template RewardItem;  // carries a PanelRewardItemMail
  // The card-opening panel: its two rows and the card templates (ItemOpenCard,
  // ItemSpecialOpenCard); isReadClose: the reveal has finished; isTapClose:
  // the user asked to close.
  eng::Ref<eng::GameObject> panelOpenCard, panelCardUp, panelCardDown;
  eng::Template itemOpenCardPrefab, itemSpecialOpenCardPrefab;
  bool isReadClose = false, isTapClose = false;
  // The match-loading panel, the tutorial panel and the car-model rack (one
  // model per car type).
  eng::Ref<eng::GameObject> panelLoadingGamePlay, panelTutorial, listPlayersObjects;
  // The reward popup of tasks, trophies, mail, offers (type 0) and the auto
  // bonus (type 1); found in the scene when not set.
  eng::Ref<eng::GameObject> panelRewardPopup;

  // The first controller of a menu visit binds `_uiControl`; a later one is
  // destroyed. The bound one starts with its loading, warning and
  // confirmation panels hidden.
  void Awake() override;
  // Without a launcher set in the scene, the scene's bound one is used.
  void Start() override;

  // Fills the menu with the user's data and sends the menu's start burst.
  void InitInfor(const std::string& userName, const std::string& avatarUrl, const std::shared_ptr<GameData>& gameData);
  // Decodes the car catalogue file at `path` into the store, replacing its
  // car and class lists, then fills the menu (unless the tutorial is at its
  // early steps). False, with the store unchanged, when the file is missing,
  // blank or not a JSON object.
  bool LoadingGenericCarsProfiles(const std::string& path);
  // Decodes the shipped car descriptions of the current language.
  void LoadingGenericCarsDescription();
  float GameVersion = 1;  // the catalogue file's version
  void ActiveMainMenu();
  void ShowLoadingDataPanel(bool isShow);
  void ShowReconnectedStatus();
  void ServerMaintaince();
  void ServerDisconnected(bool isDisconnected);
  void ShowConfirmPanel();
  // The confirmation panel's answers; its canvas group stops a second answer.
  void LogginOverConfirm(bool isAgree);
  void QuitGame();
  void LoggedOut();
  // Adds to the wallet labels, in 64 bits.
  void UpdateUserInfor(std::int64_t numberAddedCoins, std::int64_t numberAddedGems);
  // Loads the picture at an http(s) address into `imgAva`; a blank or refused
  // address, a failed download or a body that is no picture keeps the image.
  void SetAvatarImg(const std::string& avatarURL, eng::Ref<eng::ui::Image> imgAva);
  // Stores the header name under "KV_playerName"; a rename shows the new name as given.
  void SetPlayerName();
  void SetNewUserName(const std::string& newName) { screen::ShowText(txtUserName, newName); }
  // The top bar shows the name and the wallet's coins and gems.
  void ShowTopBar(const std::string& userName, std::int64_t coins, std::int64_t gems);

  // Server replies' entry points (the menu flow fills them in).
  // The chest reward display returns to the home screen (0) or the shop (1).
  int iShowBonus = 0;
  // The record becomes the stored wallet and user name; the header shows the
  // level, the experience bar and the 64-bit coin and gem counts, and the
  // analytics user properties follow. Nothing happens without a record.
  void UpdateUserData(const std::string& userName, const std::shared_ptr<GameData>& gameData);
  // The top bar's user name, trimmed.
  std::string UserName() const;
  // The menu around a chest reveal: hidden for it, given back after it (to
  // the shop when the chest was bought there, `iShowBonus` 1).
  void DisableMenu();
  void EnableMenu();
  void EnableShop();
  void RestoreMenu();
  // The header's gem, coin and level counts (0 when the label holds no plain
  // decimal number).
  std::int64_t UserGems() const;
  std::int64_t UserCoins() const;
  int UserLevel() const;
  void ShowPanelLoading(bool isShow) { screen::Show(panelLoadingGamePlay, isShow); }
  void ShowPopupReward(const std::vector<RovarkGenericInfor::RewardDetail>& list, int type);
  void SetupClaimable4TrophyNoti(bool canClaim) { screen::Show(TrophyClaimableNoti, canClaim); }
  int shownCarId = 0;  // the car the showcase holds

  // The car-model rack (`listPlayersObjects`, one model per car type: car id
  // n is child n - 1, wrapping round the child count; ids below 1 select no
  // model) and the home car card.
  eng::Ref<eng::GameObject> secondCamera;  // while active, models show still
  eng::Ref<eng::ui::Text> txtCarPart, txtDura;
  eng::Ref<eng::GameObject> goCarDura;
  // Instantiates the downloaded model templates, in order, under the rack.
  void FillPlayersObjects();
  void ShowPlayerObject(int carID);
  void SetPlayerObjectLevel(int carID, int level);
  void SetPlayerObjectSkin(int carID, int skinID, int level);
  eng::GameObject* GetPlayerObject(int carID) const;
  void ShowCarInfor(int carID);
  void ButtonHomeShowCarInfor();
  bool CheckCarUserOwned(int carID) const;

  // Entries used by the menu store (the menu flow fills them in).
  // Shows the mission badge with the sum of the store's claimable counters.
  void SetupMissionNoti();
  // The daily login opens on the home screen.
  void ShowDailyLogin();
  void showDailyReward() { screen::Show(panelDailyReward, true); }
  // The rank badge and its stars, once the store holds the ranks and the user's rank.
  void SetupTrophyNotification();
  // The garage badge shows the number of repaired cars.
  void SetupGarageNoti(int value);
  // One wait per repairing slot, until its repair should have ended; then the
  // slots are asked for again. A new call replaces the waits of the last one.
  void Wait4RepairingCars();
  // Recounts the claimable trophies into the store's counter (adds to it).
  eng::Routine IWaitTrophiesData();
  void ShowShortCarInfo(const RovarkGenericInfor::CarUserDetail& car);
  // The auto-battle badge lights once 80 % of the longest run has passed.
  void SetupAutoBattleNoti(float maxSecondAuto, double elaspedTime);
  void ShowLevelUp(int levelPrevious, int levelCurrent, int autoBattleCarSlotPrevious, int autoBattleCarSlotCurrent,
                   int maxLevelCarPrevious, int maxLevelCarCurrent, int coinPrevious, int coinCurrent, int expPrevious,
                   int expCurrent, int carPrevious, int carCurrent, int coinTime, int expTime, int carTime);

  // The video-reward message in the current language, and its close.
  void ShowVideoRewardPopup(const std::string& key);
  void CloseVideoRewardNotify();
  // The floating gem label after a rewarded video.
  eng::Routine IESpawnReward();
  void SpawnVideoReward();
  // The card-opening panel: reveals the claimed items row by row.
  void SetCanvas(bool hasComboValue, std::vector<RewardInfor>& listClaimItem);
  static int GetNumberCardUp(int totalCard);
  void SpawnItem(const RewardInfor& claimItem, eng::GameObject* parent);
  void ClosePanelOpenCard();
  // Hands a chest-slot list to the home screen.
  void DecodeBoxesMessage(const std::string& msgBoxesBonus);

  // Screen navigation. `menuIndex` names the screen the back button returns
  // to; the opening operations that own an index store it under
  // "KV_activeMenu" (0 home, 1 tasks, 2 leaderboards, 3 car list, 4 friends,
  // 5 shop, 6 car details, 7 team lobby; the garage's 14 is never stored).
  int menuIndex = 0;
  int getmenuIndex() const { return menuIndex; }
  // Shows screen `screenNumber` of `screenMenu` and hides the others: a tab
  // screen is put away (its animator reset and stopped), any other deactivated.
  void ActiveScreenMenu(int screenNumber, bool isShowListPlayers);
  // Opens screen `index` by its declaration alone (a button's "argument"):
  // refused in the team lobby when it is locked there, its back number
  // stored, its bars set, the rack shown or hidden, its bottom state played.
  // A number no screen declares is logged and changes nothing.
  void ButtonShowScreen(int index) { OpenDeclared(index); }
  // Puts every screen of the menu canvas away and hides the canvas.
  void ResetMenu();
  // Hides every child of the menu canvas but the tab screens.
  void DisableAllChildren();
  // Hides the eight screen titles and shows the backdrop.
  void hideAllTabname();
  void ButtonShowHome();
  void ButtonShowAchievement();
  void ButtonShowTrophy();
  void ButtonShowCarList(int filter);
  // Opens the car details; the details component gets the flag once it exists.
  void ButtonCarInfor(bool isNextPrev);
  void ButtonCarInforExit();
  void ButtonShowRank();
  // Opens the shop; a tab of 0 or more is switched to once the shop exists.
  void ButtonShowShop(int tab);
  void ButtonShowFriendList();
  void ButtonShowFormSetting();
  void ButtonShowFormProfile();
  void ButtonShowMail();
  void ButtonShowAutoBonus();
  void ButtonShowGarage();
  // Reopens the screen of the stored index; nothing while a match loads.
  void ButtonBackClicked();
  // The user is in a team room's lobby: index 7 is stored.
  void ButtonTeamModeSelected() { StoreMenuIndex(7); }
  // Back to the team lobby (the profile may have covered it).
  void RestoreLobbyPanel();

  // The mode choice and the team room (ui_control_match_entry.cpp).
  // Opens the mode choice; asks for the rank ladder while the store has none.
  void ButtonCreateMatch();
  // Shows the mode choice screen only.
  void ButtonChooseMode();
  // Back from the mode choice to the screen of the stored index.
  void ButtonCacelFromCreateMatch();
  // A free fight with a playable car: hands it to the launcher, which leaves
  // the menu; a car id the server did not list as playable changes nothing.
  void SellectPlayers(int carID, int star);
  // Opens the lobby of a team room; the lobby gets the room once it exists.
  void ShowMainLobbyPanel(bool isMaster, int roomId);
  // Hands the room's players to the lobby once it exists, in arrival order.
  void UpdateTeamModeRoom(const std::string& jsonPlayersInfors);
  // Shows received invitations; an absent, "null" or blank list, or one that
  // arrives during the unfinished tutorial, is dropped.
  void ShowInvitedRooms(const std::string& inviteList);
  // The lobby with the car list beside it.
  void ButtonMainLobby();

  // Shared services.
  // The notification form shows the text for 20 s; each call runs its own timer.
  void ShowNotify(std::string_view text);
  void ClickButton();
  // Removes every child object of `parent` (at the end of the frame).
  void DestroyAllChildren(eng::Transform* parent);
  // The button is locked for 2 s; each call runs its own lock.
  void DeactiveButtonForSeconds(eng::ui::Button* button);
  // The group is locked for 2 s; a new lock replaces the running one, whose
  // group is given back first.
  void DisableInterableForSeconds(eng::ui::CanvasGroup* group);
  static int Round2Int(float value);
  // A server timer's remaining whole seconds: `timeLeft` minus the seconds
  // since `timeFromGameStart` (real time since start-up), negative once over.
  std::chrono::seconds getTimeLeft(int timeLeft, double timeFromGameStart) const;
  eng::RoutineHandle DisableCoroutine;

 private:
  // Screen `number` of `screenMenu` and its animator; null outside the table.
  eng::GameObject* Screen(int number) const;
  eng::Animator* ScreenAnimator(int number) const;
  // The bars and the rack.
  void SetBottomTab(std::string_view flag);
  void SetTopFlags(std::initializer_list<std::pair<std::string_view, bool>> flags);
  void PlayBottom(std::string_view state);
  void ShowAnimatorObject(const eng::Ref<eng::Animator>& animator, bool shown);
  // The table of screens from the declarations under the menu canvas.
  void CollectScreens();
  const MenuScreen* Declaration(int number) const;
  // The common steps of opening a screen, from its declaration: the bottom
  // tab, the title, the top bar's flags; then the screen shows and the log
  // names it (followed by `logSuffix`).
  void OpenScreen(int number, bool isShowListPlayers = false, std::string_view logSuffix = {});
  // ButtonShowScreen's steps; false when the screen is undeclared or locked.
  bool OpenDeclared(int number);
  void ApplyTab(int number);
  void ApplyTitle(int number);
  void ApplyTopFlags(int number);
  void StoreMenuIndex(int index);
  // Reads the stored index into `menuIndex`; true when it is the team lobby's 7.
  bool ReadStoredIndexIsLobby();
  bool TutorialFinished() const;
  eng::Routine MoveRackToCarInfor(bool isNextPrev);
  eng::Routine LockGroup(eng::Ref<eng::ui::CanvasGroup> group);
  eng::Ref<eng::ui::CanvasGroup> lockedGroup_;  // the group DisableCoroutine holds
  eng::Routine NotifyFor20s(std::string text);
  eng::Routine WaitRankData();
  eng::Routine WaitRepair(float seconds);
  eng::Routine WaitAutoBattle(float seconds);
  eng::Routine WaitRewardPopupClosed(std::vector<int> levelUp);
  eng::Routine RevealCards();
  eng::Routine RevealRow(eng::Ref<eng::GameObject> row, bool lastRow);
  eng::GameObject* RewardPopupObject();
  std::vector<eng::RoutineHandle> repairWaits_;  // the pending waits of the last decoding
  // Calls for the team lobby, kept in arrival order until the lobby exists.
  void CallLobbyWhenUp(std::function<void(Matches&)> call);
  eng::Routine DeliverLobbyCalls();
  eng::Routine ShowInvitationsWhenUp(std::string inviteList);
  std::deque<std::function<void(Matches&)>> lobbyCalls_;
  eng::RoutineHandle lobbyCallsRoutine_;
  // Shows or hides a panel; a change is logged for the event log.
  void Panel(const char* name, const eng::Ref<eng::GameObject>& panel, bool shown);
};
