// The menu's screen switcher, its opening operations and back navigation.
#include <algorithm>
#include <string>

#include "common/prefs_keys.hpp"
#include "common/string_trim.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/text/number_parse.hpp"
#include "match/matches.hpp"
#include "match/tutorial_manager.hpp"
#include "menu/cars/home_car_card.hpp"
#include "menu/main_menu.hpp"
#include "menu/menu_screen.hpp"
#include "menu/popups/popup_manager.hpp"
#include "menu/tab_menu_profile.hpp"
#include "menu/ui_control.hpp"
#include "menu/when_bound.hpp"
#include "net/netwowk_data.hpp"
#include "shop/auto_bonus_control.hpp"
#include "shop/bg_item.hpp"
#include "shop/car_infor.hpp"
#include "shop/shop.hpp"
#include "shop/ui_video_reward_shower.hpp"
#include "social/achievement.hpp"

namespace {

using namespace menu_screen;

// The name is trimmed first, so blanks around a scene object's name do not matter; the rest must
// match exactly, including case.
bool IsTabName(const std::string& name) {
  const std::string trimmed = text::Trim(name);
  return std::find(UIcontrol::arrayActiveTapsNames.begin(), UIcontrol::arrayActiveTapsNames.end(), trimmed) !=
         UIcontrol::arrayActiveTapsNames.end();
}

// Gives null for a stopped animator as well as a missing one, so ResetMenu does not rebind a
// screen that is already put away.
eng::Animator* EnabledAnimator(eng::GameObject& object) {
  auto* animator = object.GetComponent<eng::Animator>();
  return animator && animator->enabled() ? animator : nullptr;
}

// Back to the initial state, and stopped.
void PutAway(eng::Animator& animator) {
  animator.Rebind();
  animator.SetEnabled(false);
}

// The stored car-list filter ("KV_indexGarageFilter", 0 when unreadable).
int StoredGarageFilter() {
  return eng::text::ParseInt32(eng::PlayerPrefs::GetString(PrefsKeys::indexGarageFilter, "0")).value_or(0);
}

}  // namespace

// A live tutorial manager decides; the stored flag answers only while none is bound.
bool UIcontrol::TutorialFinished() const {
  if (TutorialManager* tutorial = TutorialManager::Instance.get()) return tutorial->CheckFinishTut();
  return TutorialManager::FinishTutStored();
}

// The checks come before the first change, so a refused call leaves the screens and the rack as
// they were. That includes the rack flag, which is ignored when the screen is already showing.
void UIcontrol::ActiveScreenMenu(int screenNumber, bool isShowListPlayers) {
  eng::GameObject* shown = Screen(screenNumber);
  if (!shown) {
    eng::Log::Warning("menu screen " + std::to_string(screenNumber) + " does not exist");
    return;
  }
  eng::GameObject& target = *shown;
  auto* targetAnimator = target.GetComponent<eng::Animator>();
  // A tab screen that was put away is still active, with its animator stopped, so being active
  // alone does not prove that it shows.
  if (target.activeSelf() && (!targetAnimator || targetAnimator->enabled())) return;  // already showing
  if (!TutorialFinished() && screenNumber == kHome) {
    TutorialManager* tutorial = TutorialManager::Instance.get();
    // While the tutorial is unfinished, its manager can hold the user on the current screen by
    // refusing home.
    if (tutorial && tutorial->CheckShowGarage()) return;
  }
  // A tab screen lives on put away (a stopped animator is put away already);
  // any other screen leaves, whether or not it has an animator.
  for (const eng::Ref<eng::GameObject>& screen : screenMenu) {
    eng::GameObject* object = screen.get();
    if (!object || object == &target) continue;
    auto* animator = object->GetComponent<eng::Animator>();
    // Both conditions are needed: a screen with a tab name but no animator could not be put away,
    // so it is deactivated like the others.
    if (IsTabName(object->name()) && animator) {
      if (animator->enabled()) PutAway(*animator);
    } else {
      object->SetActive(false);
    }
  }
  target.SetActive(true);
  // During the unfinished tutorial the rack keeps whatever visibility it had.
  if (TutorialFinished()) screen::Show(listPlayersObjects, isShowListPlayers);
  // This brings a put-away tab screen back; PutAway rebound its animator, so it resumes from the
  // initial state.
  if (targetAnimator && !targetAnimator->enabled()) targetAnimator->SetEnabled(true);
}

// Works on the canvas's direct children rather than on `screenMenu`, so it also reaches objects
// that are not numbered screens.
void UIcontrol::ResetMenu() {
  eng::GameObject* canvas = canvasMainMenu.get();
  if (!canvas) return;
  for (eng::Transform* child : canvas->transform().children()) {
    eng::GameObject& object = child->gameObject();
    const bool tab = IsTabName(object.name());
    if (tab) {
      if (eng::Animator* animator = EnabledAnimator(object)) PutAway(*animator);
      continue;
    }
    const std::string name = text::Trim(object.name());
    // These two keep their own active flag and vanish only with the canvas.
    if (name != "BGBtnTop" && name != "BGBtnDown") object.SetActive(false);
  }
  // Whoever reopens the menu must switch the canvas on again: ButtonShowHome does it itself,
  // ButtonCacelFromCreateMatch does it before going back.
  canvas->SetActive(false);
}

// Lighter than ResetMenu: the canvas stays on and the tab screens' animators keep running. Nothing
// is spared by name except the tab screens, so a caller shows again what it still needs, as
// ShowMainLobbyPanel does with the top bar.
void UIcontrol::DisableAllChildren() {
  eng::GameObject* canvas = canvasMainMenu.get();
  if (!canvas) return;
  for (eng::Transform* child : canvas->transform().children())
    if (!IsTabName(child->gameObject().name())) child->gameObject().SetActive(false);
}

void UIcontrol::hideAllTabname() {
  for (const auto* title :
       {&missionTitle, &friendTitle, &mailTitle, &shopTitle, &playTitle, &carTitle, &settingTitle, &rankTitle})
    screen::Show(*title, false);
  // Because ApplyTitle comes through here, opening any titled screen raises the backdrop. Home
  // applies no title and lowers the backdrop itself.
  screen::Show(PanelBackground, true);
}

void UIcontrol::CollectScreens() {
  screenMenu.clear();
  eng::GameObject* canvas = canvasMainMenu.get();
  if (!canvas) return;
  for (MenuScreen* declared : canvas->GetComponentsInChildren<MenuScreen>(true)) {
    // A negative index would turn into a huge unsigned position in the cast below.
    if (declared->index < 0) continue;
    const auto at = static_cast<std::size_t>(declared->index);
    // The table grows to the highest index plus one: indexes 0, 2 and 5 give six slots, with 1, 3
    // and 4 left null. Screen() returns null for such gaps.
    if (at >= screenMenu.size()) screenMenu.resize(at + 1);
    // When two screens declare the same index, the first one found keeps the slot.
    if (!screenMenu[at]) screenMenu[at] = &declared->gameObject();
  }
}

// Null covers an unknown number and a screen without a MenuScreen alike; the Apply functions rely
// on it to do nothing.
const MenuScreen* UIcontrol::Declaration(int number) const {
  eng::GameObject* object = Screen(number);
  return object ? object->GetComponent<MenuScreen>() : nullptr;
}

// The bars are set before the switch and without regard to its outcome: when ActiveScreenMenu
// returns early, the tab, title and flags have still been applied and the log line is still
// written.
void UIcontrol::OpenScreen(int number, bool isShowListPlayers, std::string_view logSuffix) {
  ApplyTab(number);
  ApplyTitle(number);
  ApplyTopFlags(number);
  ActiveScreenMenu(number, isShowListPlayers);
  const MenuScreen* declared = Declaration(number);
  eng::Log::Info("menu screen: " + (declared ? declared->name : std::to_string(number)) + std::string(logSuffix));
}

// True means that the opening steps ran, not that the visible screen changed, since
// ActiveScreenMenu may still decline. Callers use false to skip their own follow-up work.
bool UIcontrol::OpenDeclared(int number) {
  const MenuScreen* declared = Declaration(number);
  if (!declared) {
    eng::Log::Warning("menu screen " + std::to_string(number) + " is declared by no screen");
    return false;
  }
  // The lock is tested before anything is stored or shown. The read happens only for lockable
  // screens, and it also refreshes `menuIndex`.
  if (declared->lobbyLocked && ReadStoredIndexIsLobby()) return false;
  // A screen without a back number leaves the stored index alone, so the back button returns to
  // the screen it was opened from.
  if (declared->backIndex) StoreMenuIndex(*declared->backIndex);
  OpenScreen(number, declared->showCarModels);
  if (declared->bottomState) PlayBottom(*declared->bottomState);
  return true;
}

void UIcontrol::ApplyTab(int number) {
  if (const MenuScreen* declared = Declaration(number); declared && declared->tab) SetBottomTab(*declared->tab);
}

void UIcontrol::ApplyTitle(int number) {
  const MenuScreen* declared = Declaration(number);
  // Without a declared title the previous title and the backdrop stay as they are.
  if (!declared || !declared->title) return;
  hideAllTabname();
  // Titles are matched by object name; if none matches, all eight stay hidden.
  for (const auto* title :
       {&missionTitle, &friendTitle, &mailTitle, &shopTitle, &playTitle, &carTitle, &settingTitle, &rankTitle})
    if (eng::GameObject* object = title->get(); object && object->name() == *declared->title) object->SetActive(true);
}

// Flags named in neither list keep their last value, so a screen must declare each one it needs
// cleared. A flag in both lists ends up false.
void UIcontrol::ApplyTopFlags(int number) {
  const MenuScreen* declared = Declaration(number);
  eng::Animator* bar = animBtnTopMenu.get();
  if (!declared || !bar) return;
  for (const std::string& flag : declared->topOn) bar->SetBool(flag, true);
  for (const std::string& flag : declared->topOff) bar->SetBool(flag, false);
}

// Exactly one of the seven flags ends up true: "ShopOn" clears the other six. A name outside the
// list clears them all.
void UIcontrol::SetBottomTab(std::string_view flag) {
  eng::Animator* bar = animBtnBottomMenu.get();
  if (!bar) return;
  for (std::string_view tab : {"AchiOn", "NVOn", "RankOn", "HomeOn", "ShopOn", "FriendsOn", "MailOn"})
    bar->SetBool(tab, tab == flag);
}

void UIcontrol::SetTopFlags(std::initializer_list<std::pair<std::string_view, bool>> flags) {
  eng::Animator* bar = animBtnTopMenu.get();
  if (!bar) return;
  for (const auto& [name, value] : flags) bar->SetBool(name, value);
}

void UIcontrol::PlayBottom(std::string_view state) {
  if (eng::Animator* bar = animBtnBottomMenu.get()) bar->Play(state);
}

void UIcontrol::ShowAnimatorObject(const eng::Ref<eng::Animator>& animator, bool shown) {
  if (eng::Animator* a = animator.get()) a->gameObject().SetActive(shown);
}

// Keeps the member and the stored value in step. Code that sets only `menuIndex` loses its value
// at the next ReadStoredIndexIsLobby.
void UIcontrol::StoreMenuIndex(int index) {
  menuIndex = index;
  eng::PlayerPrefs::SetString(PrefsKeys::activeMenu, std::to_string(index));
  eng::PlayerPrefs::Save();
}

// More than a test: it overwrites `menuIndex` with the stored number, and callers go on to use
// that. A missing or unreadable value becomes 0, which is home.
bool UIcontrol::ReadStoredIndexIsLobby() {
  menuIndex = eng::text::ParseInt32(eng::PlayerPrefs::GetString(PrefsKeys::activeMenu, "0")).value_or(0);
  return menuIndex == 7;
}

void UIcontrol::ButtonShowHome() {
  menuIndex = 0;
  // ResetMenu may have left the canvas off, and nothing under it would show.
  if (eng::GameObject* canvas = canvasMainMenu.get(); canvas && !canvas->activeInHierarchy()) canvas->SetActive(true);
  StoreMenuIndex(0);
  screen::Show(secondCamera, false);
  ShowAnimatorObject(animBtnBottomMenu, true);
  if (eng::Animator* camera = animCamera.get()) camera->SetBool("isHome", true);
  ApplyTab(kHome);
  // The car details play "ListPlayersLeft" on the rack; rebinding undoes that, and is skipped when
  // the rack already stands in the centre.
  if (eng::Animator* rack = animListPlayersControl.get();
      rack && !rack->GetCurrentAnimatorStateInfo(0).IsName("ListPlayerCenter"))
    rack->Rebind();
  if (auto* unlockPopup = world().FindObjectOfType<PopupManager>(true)) unlockPopup->ClosePopupOpenBox();
  ActiveScreenMenu(kHome, true);
  if (MenuData::_menuData) {
    const auto& cars = MenuData::_menuData->listUserCarsDetails;
    if (!cars.empty()) {
      // The empty list is excluded above, so there is a car to pick.
      const auto& car = cars[home_car_card::ActiveCarPosition(cars.size())];
      ShowPlayerObject(car.car_id);
      ShowShortCarInfo(car);
      // Same rule as in ShowCarInfor: 10 stars show as level 2.
      SetPlayerObjectLevel(car.car_id, car.star / 5);
    }
  }
  if (eng::Animator* bottom = animBtnBottomMenu.get()) bottom->Rebind();
  screen::Show(panelButtonDown, true);
  ShowAnimatorObject(animBtnTopMenu, true);
  ApplyTopFlags(kHome);
  screen::Show(btnGem, true);
  screen::Show(btnCoin, true);
  screen::Show(PanelBackground, false);
  if (auto* autoBonus = world().FindObjectOfType<AutoBonusControl>(true)) autoBonus->Close();
  // The watch-video button opens with the home screen.
  if (auto* video = world().FindObjectOfType<UIVideoRewardShower>(true)) video->gameObject().SetActive(true);
  // The shower may not be bound yet, so its button is set once it is.
  StartCoroutine(menu_wait::WhenBound<UIVideoRewardShower>(
      UIVideoRewardShower::_uiVideoReward, [](UIVideoRewardShower& video) { video.SetWatchVideoButton(); }));
  eng::Log::Info("menu screen: " + (Declaration(kHome) ? Declaration(kHome)->name : std::string("home")));
}

void UIcontrol::ButtonShowAchievement() { OpenDeclared(kTasks); }

void UIcontrol::ButtonShowTrophy() {
  ButtonShowAchievement();
  const auto showTrophies = [](Achievement& tasks) {
    // A task screen already on tab 2 is left alone, so its trophies are not shown a second time.
    // The waiting branch below has no such test, because the screen has only just been bound.
    if (tasks.tabIndex == 2) return;
    tasks.tabIndex = 2;
    tasks.ShowTrophies();
  };
  if (Achievement* tasks = Achievement::_achievement.get())
    showTrophies(*tasks);
  else
    StartCoroutine(menu_wait::WhenBound<Achievement>(Achievement::_achievement, [](Achievement& tasks) {
      tasks.tabIndex = 2;
      tasks.ShowTrophies();
    }));
}

void UIcontrol::ButtonShowCarList(int filter) {
  OpenDeclared(kCollection);
  if (BGItem* list = BGItem::instance.get()) list->ButtonFilterClicked(filter);
}

// Only the bars, the camera and the stored index change here; the screen itself follows in the
// coroutine. Callers must not expect CarInfor to exist when this returns.
void UIcontrol::ButtonCarInfor(bool isNextPrev) {
  menuIndex = 6;
  if (eng::Animator* camera = animCamera.get()) camera->SetBool("isHome", false);
  ApplyTopFlags(kCarInfor);
  if (eng::Animator* bottom = animBtnBottomMenu.get()) bottom->SetBool("NVOn", false);
  StoreMenuIndex(6);
  StartCoroutine(MoveRackToCarInfor(isNextPrev));
}

eng::Routine UIcontrol::MoveRackToCarInfor(bool isNextPrev) {
  if (eng::GameObject* rack = listPlayersObjects.get()) rack->transform().SetPosition(playersLeftPos);
  // The rack has been moved by now; the screen switch and the rack's animation follow once the
  // frame has ended.
  co_await eng::WaitEndOfFrame();
  ApplyTab(kCarInfor);
  PlayBottom("CarInfor");
  ActiveScreenMenu(kCarInfor, true);
  if (eng::Animator* rack = animListPlayersControl.get()) rack->Play("ListPlayersLeft");
  if (const MenuScreen* declared = Declaration(kCarInfor)) eng::Log::Info("menu screen: " + declared->name);
  // Showing the screen for the first time may be what binds CarInfor, so the flag is handed over
  // through a wait.
  StartCoroutine(menu_wait::WhenBound<CarInfor>(
      CarInfor::instance, [isNextPrev](CarInfor& details) { details.SetNextPrevButton(isNextPrev); }));
}

void UIcontrol::ButtonCarInforExit() {
  if (eng::Animator* bottom = animBtnBottomMenu.get()) bottom->Rebind();
  SetTopFlags({{"isInfor", false}, {"isTab", true}});
  // Leaving the details returns to the list under the filter last stored, not to an unfiltered
  // one.
  ButtonShowCarList(StoredGarageFilter());
  screen::Show(PanelBackground, true);
}

void UIcontrol::ButtonShowRank() {
  // A refusal, as in the team lobby for a locked screen, must not trigger the rank call below.
  if (!OpenDeclared(kRank)) return;
  if (NetwowkData* net = NetwowkData::instance_.get()) net->BtnRank();
}

void UIcontrol::ButtonShowShop(int tab) {
  // Tested here, ahead of OpenDeclared, because the camera and the bottom bar change first. It
  // also loads the `menuIndex` compared below.
  if (ReadStoredIndexIsLobby()) return;
  // The car details left the bottom bar in its "CarInfor" state; rebinding returns it to the
  // start.
  if (menuIndex == 6) {
    ShowAnimatorObject(animBtnBottomMenu, true);
    if (eng::Animator* bottom = animBtnBottomMenu.get()) bottom->Rebind();
  }
  if (eng::Animator* camera = animCamera.get()) camera->SetBool("isHome", true);
  OpenDeclared(kShop);
  // A negative tab opens the shop on whatever tab it has.
  if (tab < 0) return;
  if (Shop* shop = Shop::shop.get())
    shop->GetMoreGemOrCoin(tab);
  else
    StartCoroutine(menu_wait::WhenBound<Shop>(
        Shop::shop, [tab](Shop& up) { up.GetMoreGemOrCoin(tab); }, 0.2));
}

void UIcontrol::ButtonShowFriendList() { OpenDeclared(kFriends); }

void UIcontrol::ButtonShowFormSetting() { OpenDeclared(kSetting); }

void UIcontrol::ButtonShowFormProfile() {
  // The lobby is told that the profile covers it; RestoreLobbyPanel takes this back with
  // HideSettingProfile.
  if (ReadStoredIndexIsLobby())
    if (Matches* lobby = Matches::instance.get()) lobby->ShowSettingProfile();
  OpenDeclared(kProfile);
  // Stays on until ButtonShowHome switches it off; ShowPlayerObject reads it in the meantime.
  screen::Show(secondCamera, true);
  if (TabMenuProfile* profile = TabMenuProfile::Instance.get()) profile->ShowUserProfile();
  ShowAnimatorObject(animBtnBottomMenu, false);
}

void UIcontrol::ButtonShowMail() {
  if (ReadStoredIndexIsLobby()) return;
  if (eng::GameObject* mail = panelMail.get())
    if (auto* animator = mail->GetComponent<eng::Animator>()) animator->SetEnabled(true);
  // `menuIndex` was just read from the store, so this keeps the covered screen as the back target:
  // mail opened over the shop keeps 5. An unreadable value is replaced by 0.
  StoreMenuIndex(menuIndex);
  OpenDeclared(kMail);
}

void UIcontrol::ButtonShowAutoBonus() {
  if (!OpenDeclared(kAutoBonus)) return;
  screen::Show(panelAutoBonus, true);
  // Home and the car details are opened with the rack shown, so it has to be hidden for the bonus
  // panel.
  if (menuIndex == 6 || menuIndex == 0) screen::Show(listPlayersObjects, false);
}

void UIcontrol::ButtonShowGarage() {
  // Kept in memory only. The back button reads the stored index instead, so it returns to the
  // screen stored before the garage.
  menuIndex = 14;
  if (eng::Animator* camera = animCamera.get()) camera->SetBool("isHome", false);
  screen::Show(PanelBackground, false);
  OpenDeclared(kGarage);
}

void UIcontrol::ButtonBackClicked() {
  if (eng::GameObject* loading = panelLoadingGamePlay.get(); loading && loading->activeSelf()) return;
  // Called for its side effect: the switch below must see the stored index, not a leftover such as
  // 14.
  ReadStoredIndexIsLobby();
  switch (menuIndex) {
    case 1: ButtonShowAchievement(); break;
    case 2: ButtonShowRank(); break;
    case 3: ButtonShowCarList(StoredGarageFilter()); break;
    case 4: ButtonShowFriendList(); break;
    case 5: ButtonShowShop(1); break;
    case 6: ButtonCarInfor(true); break;
    case 7: RestoreLobbyPanel(); break;
    // Takes 0 as well as any number without a case of its own.
    default: ButtonShowHome(); break;
  }
}

void UIcontrol::RestoreLobbyPanel() {
  screen::Show(btnCoin, true);
  screen::Show(btnGem, true);
  OpenScreen(kLobby);
  if (Matches* lobby = Matches::instance.get()) lobby->HideSettingProfile();
}

eng::GameObject* UIcontrol::Screen(int number) const {
  // The bounds test keeps callers free to pass any number; a slot inside the table can still be
  // null.
  if (number < 0 || number >= static_cast<int>(screenMenu.size())) return nullptr;
  return screenMenu[number].get();
}

eng::Animator* UIcontrol::ScreenAnimator(int number) const {
  eng::GameObject* object = Screen(number);
  return object ? object->GetComponent<eng::Animator>() : nullptr;
}

// Home is only put away and stays active, while the shop is deactivated. RestoreMenu undoes this
// through EnableMenu or EnableShop.
void UIcontrol::DisableMenu() {
  ShowAnimatorObject(animBtnTopMenu, false);
  ShowAnimatorObject(animBtnBottomMenu, false);
  if (eng::Animator* home = ScreenAnimator(kHome)) PutAway(*home);
  if (eng::GameObject* shop = Screen(kShop)) shop->SetActive(false);
  screen::Show(listPlayersObjects, false);
}

void UIcontrol::EnableMenu() {
  ShowAnimatorObject(animBtnTopMenu, true);
  ShowAnimatorObject(animBtnBottomMenu, true);
  // Restarts home directly, without ActiveScreenMenu, so no other screen is touched.
  if (eng::Animator* home = ScreenAnimator(kHome)) home->SetEnabled(true);
  screen::Show(listPlayersObjects, true);
  if (MainMenu* home = _mainMenu.get()) home->DiableBonusMenu();
}

// Unlike EnableMenu it leaves the rack hidden, and it does not activate the shop screen; that is
// left to the ButtonShowShop call in RestoreMenu.
void UIcontrol::EnableShop() {
  if (eng::Animator* shop = ScreenAnimator(kShop)) shop->SetEnabled(true);
  ShowAnimatorObject(animBtnTopMenu, true);
  ShowAnimatorObject(animBtnBottomMenu, true);
  if (MainMenu* home = _mainMenu.get()) home->DiableBonusMenu();
}

void UIcontrol::RestoreMenu() {
  // Any value other than 0 leads to the shop.
  if (iShowBonus == 0) {
    EnableMenu();
    return;
  }
  EnableShop();
  // DisableMenu deactivated the shop screen, so it is opened again here, after the bars are back.
  ButtonShowShop(1);
}
