// The start-up controller's lifecycle, popups, reconnect restart, name tables
// and held-back scene load. The download chain is in download_asset_chain.cpp,
// the tips in download_asset_tips.cpp.
#include "app/download_asset.hpp"

#include <exception>

#include "common/prefs_keys.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/device/device.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "match/sync/room_custom_types.hpp"
#include "net/push_token.hpp"
#include "platform/kits/analytics.hpp"
#include "platform/room/room_client.hpp"

void DownLoadAsset::Awake() {
  Singleton<DownLoadAsset>::Awake();
  SubscribeReplies();
  // A missing key reads as false, so the engine log goes off unless the settings ask to keep it.
  if (!world().app().settings.GetBool(kKeepEngineLogSetting, false)) eng::device::SetLogEnabled(false);
}

void DownLoadAsset::Start() {
  world().DontDestroyOnLoad(&gameObject());
  SetPopup("update game", popupUpdateGame, false);
  SetPopup("maintenance", panelMaintaince, false);

  indexLanguage =
      PickLanguage(eng::PlayerPrefs::GetInt(PrefsKeys::userlanguageindex, -1), eng::device::SystemLanguage());
  ShuffleTips();

  auto& analytics = world().service<plat::kits::AnalyticsKit>();
  // The callback holds the world and not this controller, so it does not depend on this object
  // still being there when the status arrives.
  eng::World* w = &world();
  analytics.CheckAndFixDependenciesAsync([w](plat::kits::DependencyStatus status) {
    if (status == plat::kits::DependencyStatus::Available) {
      auto& kit = w->service<plat::kits::AnalyticsKit>();
      kit.CreateDefaultApp();
      kit.RequestPushToken([](const std::string& token) { *PushToken::token = token; });
    } else
      eng::Log::Error(std::string("Could not resolve all analytics dependencies: ") + plat::kits::ToString(status));
  });

  auto& room = world().service<plat::room::RoomClient>();
  room.settings().appIdRealtime = ConstantPath::photonAppID();
  room.settings().appIdChat = ConstantPath::photonAppID();
  SetUpRoomService(room);
}

int DownLoadAsset::PickLanguage(int stored, std::string_view systemLanguage) {
  // Any stored choice wins over the system language: a stored 1 on a Vietnamese device stays 1,
  // while the -1 that Start passes for no stored choice gives 0 there.
  if (stored >= 0) return stored;
  return systemLanguage == "Vietnamese" ? 0 : 1;
}

void DownLoadAsset::SetPopup(const char* name, const eng::Ref<eng::GameObject>& popup, bool shown) {
  eng::GameObject* object = popup.get();
  // A popup the scene did not supply is skipped, and so is one already in the wanted state, which
  // keeps repeated calls from logging the same showing twice.
  if (!object || object->activeSelf() == shown) return;
  object->SetActive(shown);
  if (shown) eng::Log::Info(std::string("popup shown: ") + name);
}

// A running download chain is stopped only when the call gets past both checks; with the popup
// switched off or already up, the chain goes on.
void DownLoadAsset::ShowPopupReconnect() {
  if (isOffPopupReconnect) {
    HideDisconnectPopup();
    return;
  }
  if (popupReconnect && popupReconnect->activeSelf()) return;
  SetPopup("reconnect", popupReconnect, true);
  StopCoroutineCache();
}

void DownLoadAsset::HideDisconnectPopup() { SetPopup("reconnect", popupReconnect, false); }

void DownLoadAsset::ShowPopupUpdateGame() { SetPopup("update game", popupUpdateGame, true); }

void DownLoadAsset::UpdateGame() {
  SetPopup("update game", popupUpdateGame, false);
  eng::device::OpenURL(PrefsKeys::GameStoreLink() + eng::device::AppIdentifier());
  eng::device::Quit();
}

void DownLoadAsset::ServerMaintaince() { SetPopup("maintenance", panelMaintaince, true); }

void DownLoadAsset::ShowPopupQuitGame() { SetPopup("quit game", popupQuitGame, true); }

void DownLoadAsset::QuitGame() { eng::device::Quit(); }

void DownLoadAsset::StopCoroutineCache() {
  if (downloadRoutine_) StopCoroutine(downloadRoutine_);
  // Clearing the handle keeps a later call from stopping the same routine again.
  downloadRoutine_ = {};
}

void DownLoadAsset::ClickReconnect() {
  // This controller survives scene changes, so it has to go before the first scene brings a new
  // one; Answers lets just one controller react to replies.
  DestroyGameobjectAssset();
  world().LoadScene(PrefsKeys::SceneDownloadAssetsName);
}

void DownLoadAsset::DestroyGameobjectAssset() {
  try {
    eng::Transform* parent = transform().parent();
    // Destroying the canvas root takes this object and the popups with it. The connection manager
    // is a root of its own and needs the separate call below.
    world().Destroy(parent ? &parent->gameObject() : &gameObject());
    if (eng::GameObject* net = connectsever.get()) world().Destroy(net);
  } catch (const std::exception& error) {
    eng::Log::Info(std::string("Exception: ") + error.what());
  }
}

std::string DownLoadAsset::getNameCarPlay(int carid) { return car_templates::NameCarPlay(carid); }
std::string DownLoadAsset::getNameBot(int carid) { return car_templates::NameBot(carid); }

// The base and the bundle name are joined without a separator, so the setting must bring its own:
// "files/" with "modelcar" gives "files/modelcar". An unknown name, an empty base or no current
// world returns the given url.
std::string DownLoadAsset::Changeurl(const std::string& url, const std::string& model) {
  for (std::string_view known : {kModelBox, kModelCar, kModelCarGameplay, kModelBotGameplay, kModelPopup})
    if (model == known) {
      const std::string base =
          eng::World::Current() ? eng::World::Current()->app().settings.GetString("bundles.builtInBase", "") : "";
      return base.empty() ? url : base + std::string(known);
    }
  return url;
}

void DownLoadAsset::LoadScene(const std::string& sceneName) {
  stateLoadScene = StateLoadScene::StartLoad;
  StartCoroutine(LoadAsynchronously(sceneName));
}

// The name is taken by value because the coroutine can outlive the string that the caller of
// LoadScene passed by reference.
eng::Routine DownLoadAsset::LoadAsynchronously(std::string sceneName) {
  _asyncOperation = world().LoadSceneAsync(sceneName);
  _asyncOperation->allowSceneActivation = false;
  while (_asyncOperation->progress() < 0.9f) co_await eng::NextFrame();
  _asyncOperation->allowSceneActivation = true;
  stateLoadScene = StateLoadScene::Pending;
}

void DownLoadAsset::ActiveScene() {
  if (stateLoadScene == StateLoadScene::Pending && _asyncOperation) {
    _asyncOperation->allowSceneActivation = true;
    stateLoadScene = StateLoadScene::LoadDone;
  } else {
    isCallmiss = true;
  }
}

void DownLoadAsset::DisableCanvas() {
  if (eng::Transform* parent = transform().parent())
    for (eng::Transform* child : parent->children()) child->gameObject().SetActive(false);
  // The loop also switches off this object, being a child of the same parent, so it is switched on
  // again last.
  gameObject().SetActive(true);
}
