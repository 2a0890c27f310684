// Connection lifecycle of the connection manager: network wait, connect,
// disconnect, reconnect, scene loads, notices and the popups.
#include "net/netwowk_data.hpp"

#include "common/prefs_keys.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/device/device.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "net/match_scene.hpp"
#include "net/menu_shell.hpp"
#include "net/messages/cs_profile.hpp"
#include "net/messages/cs_social.hpp"
#include "net/messages/cs_startup.hpp"
#include "net/messages/sc_profile.hpp"
#include "net/net_manager.hpp"
#include "net/rank_screen.hpp"
#include "net/start_up_screen.hpp"
#include "net/video_reward_view.hpp"
#include "platform/kits/signin.hpp"
#include "platform/room/room_client.hpp"
#include "platform/socketio/socket_client.hpp"

using namespace OSNet;

namespace {
// Each default stands in for its NetSettings key, and for the settings as a whole when no world is
// current. WEB_CLIENT_ID joins the id and the domain with nothing between them, so the domain must
// keep its leading dot.
constexpr const char* kDefaultServerUrl = "https://game.carbattle.example:443/path/";
constexpr const char* kDefaultWebClientId = "731958206417-q8n2hx7kcw3dp0ra9vmt5ly1zg6be4us";
constexpr const char* kDefaultClientDomain = ".apps.googleusercontent.com";

// Tells only whether the device has some network; the game server may still be out of reach.
bool Reachable() { return eng::device::InternetReachability() != eng::device::Reachability::NotReachable; }
}  // namespace

// Static, so it has no component to take a world from; it asks for the current one and falls back
// to the default without it.
std::string NetwowkData::UriLink() {
  eng::World* world = eng::World::Current();
  return world ? world->app().settings.GetString(NetSettings::kServerUrl, kDefaultServerUrl) : kDefaultServerUrl;
}

std::string NetwowkData::WEB_CLIENT_ID() {
  eng::World* world = eng::World::Current();
  if (!world) return std::string(kDefaultWebClientId) + kDefaultClientDomain;
  const auto& settings = world->app().settings;
  return settings.GetString(NetSettings::kWebClientId, kDefaultWebClientId) +
         settings.GetString(NetSettings::kClientDomain, kDefaultClientDomain);
}

void NetwowkData::Start() {
  if (!listSpriteBG.empty()) {
    // The clamp keeps the index inside the list whatever the draw gives: with three sprites it
    // stays within 0 to 2. The emptiness check must come first, since an empty list would make the
    // upper bound -1.
    const int index = world().random().Range(0, static_cast<int>(listSpriteBG.size()));
    imgBG = listSpriteBG[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(listSpriteBG.size()) - 1))];
  }
  // Both branches end in ConnectWhenHasInternet; the offline one shows the panel first and
  // connects once a network appears.
  if (Reachable()) {
    ConnectWhenHasInternet();
  } else {
    ShowPopupConnectError();
    StartCoroutine(WaitHaveInternet());
  }
}

eng::Routine NetwowkData::WaitHaveInternet() {
  co_await eng::WaitUntil([] { return Reachable(); });
  ConnectWhenHasInternet();
  ClosePopupNoInternet();
}

// Makes this component the one live manager, then hooks it to scenes and frames, opens the
// connection and prepares both sign-in kits. OnDestroy undoes the hooks and the connection.
void NetwowkData::ConnectWhenHasInternet() {
  if (NetwowkData* live = instance_.get(); live && live != this) {
    // The first manager stays; a later copy (the start-up scene loaded again) goes.
    world().Destroy(&gameObject());
    return;
  }
  // A second pass would register the hooks twice and overwrite the ids OnDestroy needs to remove
  // them.
  if (isLive_) return;
  instance_ = this;
  isLive_ = true;
  StopLoginCoroutine();
  isLoggedOut = isLoginOver_ = isDataConnected = isDataReconnected_ = isLoginProcessing = false;
  world().DontDestroyOnLoad(&gameObject());
  // The callback holds a Ref, not a bare pointer, so a scene load after this component is gone
  // does nothing.
  sceneLoadedId_ = world().OnSceneLoaded([ref = eng::Ref<NetwowkData>(this)](const std::string& scene) {
    if (NetwowkData* self = ref.get()) self->OnSceneLoaded(scene);
  });
  // Server events are handed over once a frame, in the network phase.
  dispatchHook_ = world().AddFrameHook(eng::FramePhase::Network, [] {
    if (NetManager::HasInstance()) NetManager::Instance().DispatchEvents();
  });
  StartURL();

  // ActivateApp is called only on an initialized kit: at once when it is ready, otherwise from the
  // Init callback.
  auto& social = world().service<plat::kits::SocialSignInKit>();
  if (social.IsInitialized()) {
    social.ActivateApp();
  } else {
    // The callbacks capture the world because they need nothing of this component and may run
    // after it is gone.
    eng::World* w = &world();
    social.Init(
        [w] {
          auto& kit = w->service<plat::kits::SocialSignInKit>();
          if (kit.IsInitialized())
            kit.ActivateApp();
          else
            eng::Log::Warning("Failed to Initialize the social sign-in kit");
        },
        [w](bool isGameShown) { w->clock().timeScale = isGameShown ? 1.0f : 0.0f; });
  }
  auto& oauth = world().service<plat::kits::OAuthSignInKit>();
  if (!oauth.configuration()) oauth.SetConfiguration({.webClientId = WEB_CLIENT_ID(), .requestIdToken = true});
}

// The handlers are set before Start, so that a failure or the listening event raised during the
// start already finds them.
void NetwowkData::StartURL() {
  NetManager& net = NetManager::Instance();
  net.OnException = [ref = eng::Ref<NetwowkData>(this)](std::string_view) {
    if (NetwowkData* self = ref.get()) self->ShowPopupConnectError();
  };
  net.OnStartListening = [ref = eng::Ref<NetwowkData>(this)](plat::sio::Manager& m) {
    NetwowkData* self = ref.get();
    if (!self) return;
    self->manager = &m;
    // Wraps a member function as a socket handler that drops the JSON payload and looks the
    // component up again on each event.
    auto call = [ref](void (NetwowkData::*fn)()) {
      return [ref, fn](const plat::sio::Json&) {
        if (NetwowkData* s = ref.get()) (s->*fn)();
      };
    };
    m.On("connect", call(&NetwowkData::OnServerConnect));
    m.On("disconnect", call(&NetwowkData::OnServerDisconnect));
    m.On("error", call(&NetwowkData::OnError));
    m.On("reconnect", call(&NetwowkData::OnReconnect));
    // These three are only logged; the handlers above carry the state changes.
    for (const char* name : {"reconnecting", "reconnect_attempt", "reconnect_failed"})
      m.On(name, [name](const plat::sio::Json&) { eng::Log::Info(std::string("Socket ") + name); });
  };
  net.Start(UriLink());
}

void NetwowkData::OnDestroy() {
  // A duplicate destroyed in ConnectWhenHasInternet never became live. Without this check its end
  // would close the connection of the manager that stays.
  if (!isLive_) return;
  isLive_ = false;
  StopAllCoroutines();
  world().RemoveSceneLoaded(sceneLoadedId_);
  world().RemoveFrameHook(dispatchHook_);
  // Cleared before the connection goes, so the raw pointer is not left dangling.
  manager = nullptr;
  NetManager::Destroy();
  instance_ = nullptr;
}

bool NetwowkData::InMenu() const { return world().activeSceneName() == PrefsKeys::SceneMenuName; }

// While a rewarded video plays, a dropped link shows nothing over it.
bool NetwowkData::WatchingVideoReward() const { return VideoRewardView::RegisteredOrEmpty().isWatchingVideoReward(); }

// Runs for a first connection and for later ones. The active scene decides the request; in other
// scenes only the flag and the session query change.
void NetwowkData::OnServerConnect() {
  isDataConnected = true;
  const std::string& scene = world().activeSceneName();
  if (scene == PrefsKeys::SceneDownloadAssetsName) {
    RequestDownloadAssets();
  } else if (scene == PrefsKeys::SceneMenuName) {
    if (MenuShell* menu = MenuShell::Current()) menu->ServerDisconnected(false);
    // After OnReconnect has set the flag, a new connection does not start a login from here.
    if (!isDataReconnected_) LoginStart(false);
  }
  RewriteSessionQuery();
}

// Every later reconnection of this connection presents the id of the last
// successful connection, once.
void NetwowkData::RewriteSessionQuery() {
  if (!manager) return;
  manager->Query().Remove("session");
  manager->Query().Set("session", manager->Id());
}

void NetwowkData::RequestDownloadAssets() {
  HidePopupReconnect();
  CSAsset{eng::device::AppVersion(),
          eng::PlayerPrefs::GetString(PrefsKeys::AssetsVerion, PrefsKeys::DefaultAssetsVerion), 1}
      .Send();
}

void NetwowkData::OnServerDisconnect() {
  // Cleared before the video check, so a scene loaded after the video still sees that the link is
  // down.
  isDataConnected = false;
  if (WatchingVideoReward()) return;
  if (InMenu()) {
    // The menu leaves the room service too, so no room outlives the game link.
    if (RoomServiceConnected()) {
      auto& room = world().service<plat::room::RoomClient>();
      room.automaticallySyncScene = false;
      room.Disconnect();
    }
    if (MenuShell* menu = MenuShell::Current()) menu->ServerDisconnected(true);
  }
  ShowPopupReconnect();
}

// Unlike OnServerDisconnect, this leaves isDataConnected and the room service as they are and
// changes only what is shown.
void NetwowkData::OnError() {
  if (WatchingVideoReward()) return;
  if (InMenu())
    if (MenuShell* menu = MenuShell::Current()) menu->ServerDisconnected(true);
  ShowPopupReconnect();
}

void NetwowkData::OnReconnect() { isDataReconnected_ = true; }

// The flag is set at once, but `then` waits until a menu shell exists. That is why the callbacks
// passed in may use MenuShell::Current() without a null check.
eng::Routine NetwowkData::WaitForMenu(std::function<void()> then, bool setMenuBacked) {
  if (setMenuBacked) isMenuBacked = true;
  co_await eng::WaitUntil([] { return MenuShell::Current() != nullptr; });
  then();
}

// Picks one outcome for the menu, in order: maintenance, missing login, pending logout warning,
// normal entry. With maintenance and a logout both pending, the maintenance panel shows and
// isLoggedOut stays set for a later load.
void NetwowkData::OnSceneLoaded(const std::string& scene) {
  isMenuBacked = false;
  if (scene != PrefsKeys::SceneMenuName) return;
  if (iServerMaintaince == 1) {
    StartCoroutine(WaitForMenu([] { MenuShell::Current()->ServerMaintaince(); }, false));
  } else if (isDataConnected) {
    if (MenuShell* menu = MenuShell::Current()) menu->ServerDisconnected(false);
    // No game data means that no login has filled the user yet.
    if (!*userGameData) {
      LoginStart(false);
    } else if (isLoggedOut) {
      // Cleared before the warning is scheduled, so it shows once.
      isLoggedOut = false;
      StartCoroutine(WaitForMenu([] { MenuShell::Current()->LoggedOut(); }, false));
    } else {
      StartCoroutine(WaitForMenu([this] { CheckFileConfig(); }, true));
    }
  } else if (MenuShell* menu = MenuShell::Current()) {
    menu->ServerDisconnected(true);
  }
  // Used up by this menu load. Loads of other scenes return earlier and so keep a pending notice.
  iServerMaintaince = 0;
}

void NetwowkData::ShowPopupConnectError() {
  if (eng::GameObject* panel = panelNotInternet.get()) panel->SetActive(true);
  eng::Log::Info("panel shown: no connection");
}

void NetwowkData::ClosePopupNoInternet() {
  if (eng::GameObject* panel = panelNotInternet.get()) panel->SetActive(false);
}

void NetwowkData::ShowPopupReconnect() {
  if (StartUpScreen* start = StartUpScreen::Current()) start->ShowPopupReconnect();
}

void NetwowkData::HidePopupReconnect() {
  if (StartUpScreen* start = StartUpScreen::Current()) start->HideDisconnectPopup();
}

void NetwowkData::QuitGame() { world().Quit(); }

// Shows the warning now if the menu can take it. With no menu shell, or with a login under way,
// even the menu scene falls through to the last branch, which keeps the notice for later.
void NetwowkData::LoggedOut() {
  const std::string& scene = world().activeSceneName();
  MenuShell* menu = MenuShell::Current();
  if (scene == PrefsKeys::SceneMenuName && menu && !isLoginProcessing) {
    menu->LoggedOut();
  } else if (scene == PrefsKeys::SceneDownloadAssetsName) {
    return;
  } else {
    // The warning shows when "Menu" loads; a running match is left first,
    // through the room when the room service still holds one.
    isLoggedOut = true;
    MatchScene& match = MatchScene::Get();
    // With no match running there is nothing to leave; the flag alone carries the warning.
    if (!match.HasGameManager()) return;
    if (RoomServiceConnected())
      match.LeaveRoom(true);
    else
      world().LoadScene(PrefsKeys::SceneMenuName);
  }
}

bool NetwowkData::RoomServiceConnected() const {
  // A world without a room client counts as not connected.
  auto* room = world().findService<plat::room::RoomClient>();
  return room && room->IsConnected();
}

void NetwowkData::OnNotification(int noType, const std::string& noMessage) {
  MenuShell* menu = MenuShell::Current();
  const std::string& scene = world().activeSceneName();
  if (noType == 1) {
    // Maintenance: the menu's panel shows now, or when "Menu" loads again.
    iServerMaintaince = 1;
    if (InMenu()) {
      if (menu) menu->ServerMaintaince();
    } else if (scene == PrefsKeys::SceneModeIOName) {
      // Only the room is left here; the maintenance panel follows from the flag when the menu
      // scene loads.
      if (auto* room = world().findService<plat::room::RoomClient>(); room && room->InRoom()) room->LeaveRoom();
    } else if (scene == PrefsKeys::SceneModeTeamName) {
      MatchScene::Get().ShowNotify(noMessage);
    }
    // Keeps a maintenance notice out of the general message path below, which would show its text
    // a second time in a team match.
    return;
  }
  if (InMenu()) {
    if (menu) menu->ShowNotify(noMessage);
  } else {
    MatchScene::Get().ShowNotify(noMessage);
  }
}

void NetwowkData::BtnRank() {
  // An open rank screen decides for itself whether to reload; otherwise the ranks are requested
  // directly.
  if (RankScreen* rank = RankScreen::Current())
    rank->CheckReload();
  else
    RequestRanksInfor(2, 1, 1);
}

void NetwowkData::RequestRanksInfor(int type, int reason, int region) {
  if (MenuShell* menu = MenuShell::Current()) menu->ShowLoadingDataPanel(false);
  CSRank{*uid, type, reason, region}.Send();
}

// The skill list is asked for until a reply has filled it; it is kept for
// the life of the client.
void NetwowkData::BtnSkillConfig() {
  if (!*SCSkillConfig::listSkills) CSSkillConfig{}.Send();
}

void NetwowkData::BtnTask() {}
void NetwowkData::BtnFriend() {}
void NetwowkData::BtnGarage() {}
void NetwowkData::BtnShopItemsList() {}

void NetwowkData::PurchaseVerify(const std::string& productID, const std::string&) {
  eng::Log::Info("PurchaseVerify " + productID);
}
