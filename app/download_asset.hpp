#pragma once
// The controller of the first scene "DownloadAsset". It switches the engine
// log off, picks the language of its tips, starts the analytics kit, hands
// the room service its application id and, once the game server has answered
// the asset check, downloads the listed bundles one after the other through
// the versioned bundle cache, takes the menu car models, chest animations,
// match car and bot templates and the offer popup from them, and loads
// "Menu". It owns the start-up popups (update required, maintenance, game not
// playable, reconnect) and survives scene changes, so what it extracted stays
// reachable through its singleton. The name tables map car ids to templates.
//
// Scene layout (app/scenes/download_asset_scene.cpp): a canvas root holding
// this controller's object, the tip and size texts and the popups; the
// connection manager is a root object of its own (`connectsever`).
#include <array>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/car_template_names.hpp"
#include "common/constant_path.hpp"
#include "common/singleton.hpp"
#include "data/records/offer_records.hpp"
#include "engine/assets/asset_bundle.hpp"
#include "engine/assets/bundle_cache.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/registry.hpp"
#include "engine/ui/graphic.hpp"
#include "shop/offers/condition_data.hpp"

class DownLoadAsset : public Singleton<DownLoadAsset> {
 public:
  enum class StateLoadScene { StartLoad = 0, Pending = 1, LoadDone = 2 };

  // Bundle role names acted on.
  static constexpr std::string_view kModelBox = "modelbox";
  static constexpr std::string_view kModelCar = "modelcar";
  static constexpr std::string_view kModelCarGameplay = "modelcargameplay";
  static constexpr std::string_view kModelBotGameplay = "modelcarbotgameplay";
  static constexpr std::string_view kModelPopup = "modelpopup";
  static constexpr std::string_view kPopupIap = "PopupIap";
  // Settings key: keep the engine log on (for hosts that trace the log).
  static constexpr const char* kKeepEngineLogSetting = "app.keepEngineLog";

  // Name tables, made from the car table (common/car_template_names.hpp).
  // Car ids count from 1: id n is position n - 1 of the first two.
  static constexpr std::array<std::string_view, 20> listnameCar = car_templates::listnameCar;
  static constexpr std::array<std::string_view, 20> listnameBotCar = car_templates::listnameBotCar;
  static constexpr std::array<std::string_view, 5> listBoxOpen = {"Diamond_anim", "Gold_anim", "Sliver_anim",
                                                                  "Bronze_anim", "Wood_anim"};
  static constexpr std::array<std::string_view, 11> listnameCarPlay = car_templates::listnameCarPlay;
  static constexpr std::array<std::string_view, 11> listnameBotPlay = car_templates::listnameBotPlay;
  static constexpr std::array<std::string_view, 4> listKeyTipdefaul = {"keyTip1", "keyTip2", "keyTip3", "keyTip4"};

  // Set by every login start; read by the home screen's game-data request.
  static inline eng::PerWorld<bool> oneCallFunction{true};

  // Scene-supplied.
  eng::Ref<eng::ui::Text> txtTips;
  eng::Ref<eng::ui::Text> txtsize;
  eng::Ref<eng::GameObject> popupReconnect;
  eng::Ref<eng::GameObject> popupUpdateGame;
  eng::Ref<eng::GameObject> popupQuitGame;
  eng::Ref<eng::GameObject> panelMaintaince;
  bool isOffPopupReconnect = false;
  eng::Ref<eng::GameObject> connectsever;  // the object of the bound connection manager
  std::shared_ptr<ConditionData> conditionData = ConditionData::Asset();
  // The offer names allowed per screen, from the last screen-condition reply
  // (absent until one arrives); kept here so that they outlive menu visits.
  std::shared_ptr<SuggestScreen> suggestScreen;

  // Download state.
  std::vector<DataAsset> listAsset;
  int number = 0;
  std::shared_ptr<eng::AssetBundle> bundle;
  std::shared_ptr<eng::AssetLoadRequest> bundleRequest;
  // Extracted templates; empty until their bundle arrived (an empty entry: not in it).
  std::vector<eng::Template> listCarUI;  // 20, by position in listnameCar
  std::vector<eng::Template> listBoxUI;  // 5, by position in listBoxOpen
  eng::Template popupCondition;

  // Tips.
  int indexLanguage = 1;
  std::vector<std::string> listKeyTips;
  int indextips = 0;

  // Held-back scene load.
  StateLoadScene stateLoadScene = StateLoadScene::StartLoad;
  bool isCallmiss = false;
  eng::AsyncOp _asyncOperation;

  void Awake() override;
  void Start() override;

  // Starts the download chain for an asset list text (a JSON array of
  // {name, url, version}) with an empty match template cache, stopping a
  // running chain; a list that decodes to nothing changes nothing.
  void LoadAsset(std::string_view assetList);
  // Replaces listAsset when the text holds a non-empty array; false otherwise.
  bool DecodeDataAsset(std::string_view json);
  // The download routine of one entry; `number` is not used.
  eng::Routine LoadBundle(int number, std::string model, std::string url, int version);
  bool downloading() const { return downloadRoutine_.running(); }

  void ShowPopupReconnect();
  void HideDisconnectPopup();
  void ShowPopupUpdateGame();
  void UpdateGame();
  void ServerMaintaince();
  void ShowPopupQuitGame();
  void QuitGame();
  void ClickReconnect();
  void DestroyGameobjectAssset();
  void StopCoroutineCache();

  // Template names of a car id's own car and bot; ids outside 1..19 give the first entry.
  static std::string getNameCarPlay(int carid);
  static std::string getNameBot(int carid);

  void LoadScene(const std::string& sceneName);
  eng::Routine LoadAsynchronously(std::string sceneName);
  void ActiveScene();
  void DisableCanvas();
  void EnableCanvas() {}
  // The built-in download address of a known bundle name; others unchanged.
  static std::string Changeurl(const std::string& url, const std::string& model);

  // The localized text of a key for the tip language ("nor" when missing).
  std::string TipText(std::string_view key) const;
  // Fills listKeyTips with the default keys in a uniformly shuffled order.
  void ShuffleTips();
  // The language position: the stored choice, else 0 for Vietnamese and 1 otherwise.
  static int PickLanguage(int stored, std::string_view systemLanguage);

 private:
  // The replies to the asset requests (download_asset_replies.cpp).
  void SubscribeReplies();
  void StartChain(std::size_t index);
  eng::Routine TakeAssets(std::string model);
  eng::Routine LoadTemplates(std::vector<eng::Template>& into, std::span<const std::string_view> names);
  void AddMatchTemplates(std::span<const std::string_view> names);
  void ShowTip(std::string_view key);
  void ShowSize(std::uint64_t bytes);
  // Shows or hides a popup; showing one is logged for the event log.
  void SetPopup(const char* name, const eng::Ref<eng::GameObject>& popup, bool shown);

  eng::RoutineHandle downloadRoutine_;
  // Localized texts by language position (loaded on first use).
  mutable std::vector<std::map<std::string, std::string, std::less<>>> texts_;
  mutable bool textsLoaded_ = false;
};
