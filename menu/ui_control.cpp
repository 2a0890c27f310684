/*
 * Drives the menu shell through start, sign-in, connection loss and sign-out. Awake binds the
 * single shell, subscribes it to replies and hides the panels that wait for an event. After a
 * sign-in InitInfor clears the notices, fills the user data, requests the rest from the server and
 * decides whether to open the home. The connection handlers swap the notice panels, and the login
 * kind and flags in NetwowkData link an answer given there to the next InitInfor.
 */
#include "menu/ui_control.hpp"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "common/prefs_keys.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "engine/ui/canvas.hpp"
#include "match/manager/launcher.hpp"
#include "match/tutorial/tutorial_manager.hpp"
#include "menu/main_menu.hpp"
#include "menu/popups/popup_manager.hpp"
#include "menu/ui_control_replies.hpp"
#include "net/messages/cs_match.hpp"
#include "net/messages/cs_profile.hpp"
#include "net/messages/cs_shop.hpp"
#include "net/messages/cs_social.hpp"
#include "net/netwowk_data.hpp"
#include "net/video_reward_view.hpp"

using namespace OSNet;

namespace {
// The confirmation panel's canvas group: interactable while an answer is awaited.
eng::ui::CanvasGroup* AnswerGroup(const eng::Ref<eng::GameObject>& panel) {
  eng::GameObject* object = panel.get();
  return object ? object->GetComponent<eng::ui::CanvasGroup>() : nullptr;
}
}  // namespace

void UIcontrol::Awake() {
  // Only one shell may be bound. A second one destroys itself and returns before it can replace
  // the handle or subscribe to the replies a second time.
  if (UIcontrol* bound = _uiControl.get(); bound && bound != this) {
    world().Destroy(&gameObject());
    return;
  }
  _uiControl = this;
  SubscribeShellReplies(*this);
  CollectScreens();
  FillPlayersObjects();
  Panel("match loading", panelLoadingGamePlay, false);
  Panel("logged in elsewhere", panelLoggedInOverWarning, false);
  Panel("login over", panelLoginOver, false);
  // The bars stay hidden until the home opens once the user is signed in.
  Panel("bottom buttons", panelButtonDown, false);
  ShowAnimatorObject(animBtnTopMenu, false);
  ShowLoadingDataPanel(false);
}

void UIcontrol::Start() {
  if (!gameLauncher) gameLauncher = Launcher::_launcher.get();
}

void UIcontrol::Panel(const char* name, const eng::Ref<eng::GameObject>& panel, bool shown) {
  eng::GameObject* object = panel.get();
  // A panel already in the wanted state is left alone, so repeated calls neither switch it again
  // nor fill the log. The test looks at the panel's own flag, not at its parents.
  if (!object || object->activeSelf() == shown) return;
  object->SetActive(shown);
  eng::Log::Info(std::string(shown ? "panel shown: " : "panel hidden: ") + name);
}

void UIcontrol::ShowTopBar(const std::string& userName, std::int64_t coins, std::int64_t gems) {
  screen::ShowText(txtUserName, userName);
  screen::ShowText(txtUserCoins, std::to_string(coins));
  screen::ShowText(txtUserGems, std::to_string(gems));
}

void UIcontrol::InitInfor(const std::string& userName, const std::string& avatarUrl,
                          const std::shared_ptr<GameData>& gameData) {
  Panel("login over", panelLoginOver, false);
  Panel("logged in elsewhere", panelLoggedInOverWarning, false);
  Panel("server disconnected", panelServerDisconnected, false);
  ShowLoadingDataPanel(false);
  ShowPanelLoading(false);
  std::string upper = userName;
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // bytes of non-ASCII names can have where char is signed.
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  screen::ShowText(txtUserName, upper);
  // Gets the name as it came in; the upper-case copy is only for the text above.
  UpdateUserData(userName, gameData);
  SetAvatarImg(avatarUrl, imgAvatar);
  SetPlayerName();
  const Text uid = *NetwowkData::uid;
  // These requests are only sent here. Nothing below waits for a reply, so the home can open
  // before the data arrives.
  CSBoxList{uid}.Send();
  CSBattleHistory{uid, 0}.Send();
  CSFavorite{uid}.Send();
  CSGarageLevelGet{}.Send();
  CSVideoRewardGet{}.Send();
  CSGarageSlotGet{}.Send();
  CSRankUser{uid}.Send();
  CSRankGame{uid}.Send();
  CSTrophiesNoti{}.Send();
  CSAutoBattleGet{uid}.Send();
  NetwowkData* net = NetwowkData::instance_.get();
  if (net) net->OnStartInit();
  // For example, iLogin 3 with all three flags false leaves the current screen open, while any
  // kind below 3 goes home regardless of the flags.
  if (net) {
    // A sign-in from the settings screen stays there unless a login over
    // another device, a reconnect or a return to the menu asks for home.
    if (net->iLogin < 3 || net->IsLoginOver() || net->IsDataReconnected() || net->isMenuBacked) ButtonShowHome();
    // The flags are cleared only after the choice above has used them. Left set, they would send
    // the next sign-in from the settings screen to the home as well.
    net->SetIsLoginOver(false);
    net->SetIsDataReconnected(false);
    net->isMenuBacked = false;
  }
}

void UIcontrol::ActiveMainMenu() {
  ShowPanelLoading(false);
  screen::Show(canvasMainMenu, true);
  // The tutorial is consulted only until its end has been stored.
  if (!TutorialManager::FinishTutStored())
    if (TutorialManager* tutorial = TutorialManager::Instance.get()) tutorial->CheckLocalize();
}

void UIcontrol::ShowLoadingDataPanel(bool isShow) {
  // Showing the loading panel takes down the three notices it would compete with; hiding it leaves
  // them as they are.
  if (isShow) {
    Panel("login over", panelLoginOver, false);
    Panel("logged in elsewhere", panelLoggedInOverWarning, false);
    Panel("server disconnected", panelServerDisconnected, false);
  }
  Panel("loading data", panelLoadingData, isShow);
}

void UIcontrol::ShowReconnectedStatus() {
  screen::Show(textReconnectedStatuss, true);
  Invoke([this] { screen::Show(textReconnectedStatuss, false); }, 3.0f);
}

void UIcontrol::ServerMaintaince() {
  screen::Show(listPlayersObjects, false);
  Panel("maintenance", panelMaintaince, true);
}

void UIcontrol::ServerDisconnected(bool isDisconnected) {
  // The car models are hidden on a disconnect, but a call with false only closes the notice and
  // does not bring them back.
  if (isDisconnected) screen::Show(listPlayersObjects, false);
  Panel("server disconnected", panelServerDisconnected, isDisconnected);
  // A rewarded video keeps its menu; otherwise the entry sequence shows the menu again.
  if (!VideoRewardView::RegisteredOrEmpty().isWatchingVideoReward()) ResetMenu();
  if (MainMenu* home = _mainMenu.get()) home->DiableBonusMenu();
}

void UIcontrol::ShowConfirmPanel() {
  screen::Show(listPlayersObjects, false);
  ShowPanelLoading(false);
  Panel("logged in elsewhere", panelLoggedInOverWarning, false);
  Panel("server disconnected", panelServerDisconnected, false);
  Panel("loading data", panelLoadingData, false);
  Panel("login over", panelLoginOver, true);
  // LogginOverConfirm switches this off at the first answer, so it must be switched on each time
  // the question is asked, or the buttons would stay dead the second time.
  if (auto* group = AnswerGroup(panelLoginOver)) group->interactable = true;
}

void UIcontrol::LogginOverConfirm(bool isAgree) {
  eng::ui::CanvasGroup* group = AnswerGroup(panelLoginOver);
  if (group && !group->interactable) return;  // the panel was answered already
  // Locks the panel before anything else happens, so a second click cannot start another login.
  if (group) group->interactable = false;
  ResetMenu();
  NetwowkData* net = NetwowkData::instance_.get();
  if (!isAgree) {
    world().Quit();
    return;
  }
  Panel("login over", panelLoginOver, false);
  if (!net) return;
  // Set before the login starts, so that the InitInfor that follows opens the home even for kind
  // 3.
  net->SetIsLoginOver(true);
  // Kind 3 alone takes the Google device login; the others, kind 1 included, go through
  // LoginStart.
  if (net->iLogin == 3)
    net->DeviceGoogleLogin();
  else
    net->LoginStart(true);
}

void UIcontrol::QuitGame() { world().Quit(); }

void UIcontrol::LoggedOut() {
  if (eng::GameObject* lobby = world().Find("ListLobbyPlayers")) lobby->SetActive(false);
  NetwowkData* net = NetwowkData::instance_.get();
  if (net && (net->iLogin == 1 || net->iLogin == 3)) {
    net->LogOutGoogleSDK();
    // Back to the device login: the settings screen then reads kind 0 and draws the Google button
    // as disconnected.
    eng::PlayerPrefs::SetString(PrefsKeys::userlogintype, "0");
  }
  // The home is selected before the canvas is hidden at the end, and the canvas stays hidden until
  // something such as ActiveMainMenu shows it again.
  ButtonShowHome();
  ShowPanelLoading(false);
  Panel("login over", panelLoginOver, false);
  Panel("server disconnected", panelServerDisconnected, false);
  Panel("loading data", panelLoadingData, false);
  Panel("logged in elsewhere", panelLoggedInOverWarning, true);
  screen::Show(canvasMainMenu, false);
}
