#pragma once
// The connection manager: a scene object of the start-up scene that keeps
// itself alive across scenes. It waits for a network, opens the one game
// server connection, sends the start-up asset check, logs the user in when
// the menu is entered (device id or OAuth sign-in), reacts to disconnects,
// reconnects and the server's re-login, logout and maintenance notices, and
// links the social sign-in account. Its statics hold the logged-in user.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/account_records.hpp"
#include "data/records/match_records.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"
#include "net/rosters.hpp"

namespace plat::sio {
class Manager;
}
namespace plat::kits {
struct OAuthSignInResult;
struct SocialLoginResult;
}  // namespace plat::kits

// Settings keys of the connection manager, with their defaults in the code.
struct NetSettings {
  static constexpr const char* kServerUrl = "net.serverUrl";               // game server endpoint
  static constexpr const char* kWebClientId = "net.oauthWebClientId";      // OAuth web client id
  static constexpr const char* kClientDomain = "net.oauthClientDomain";    // its provider suffix
  static constexpr const char* kDeviceIdWait = "net.deviceIdWaitSeconds";  // advertising id wait
  static constexpr const char* kDevServerUrl = "net.devServerUrl";         // developer test endpoint
  static constexpr const char* kCarProfileAttempts = "net.carProfileAttempts";
  static constexpr const char* kCarProfileFirstWait = "net.carProfileFirstWaitSeconds";
  // An extra trusted CA (PEM file) for a wss game server; empty: the system's store only.
  static constexpr const char* kCaFile = "net.caFile";
  // The largest Socket.IO message taken from the game server (bytes; default 1 MB).
  static constexpr const char* kMaxMessageBytes = "net.maxMessageBytes";
};

class NetwowkData : public eng::Component {
 public:
  // The live connection manager; empty when there is none.
  static inline eng::PerWorld<eng::Ref<NetwowkData>> instance_;
  // The logged-in user. Never cleared: they survive a restart of the start-up.
  static inline eng::PerWorld<std::string> uid;
  static inline eng::PerWorld<std::string> userName;
  static inline eng::PerWorld<std::string> avatarUrl;
  static inline eng::PerWorld<std::shared_ptr<GameData>> userGameData;

  // The game server endpoint (setting, https on 443 with the path "/path/").
  static std::string UriLink();
  // The OAuth web client id followed by the provider's client-domain suffix.
  static std::string WEB_CLIENT_ID();

  // Login kind (0 device, 1 OAuth, 2 device after leaving OAuth, 3 OAuth
  // asked from the settings, 4 sign-out asked from the settings).
  int iLogin = 0;
  int iServerMaintaince = 0;
  bool isLoginProcessing = false;
  bool isDataConnected = false;
  bool isLoggedOut = false;
  bool isMenuBacked = false;
  int codeVersion = 1;
  plat::sio::Manager* manager = nullptr;  // valid while the connection lives

  bool IsLoginOver() const { return isLoginOver_; }
  void SetIsLoginOver(bool v) { isLoginOver_ = v; }
  bool IsDataReconnected() const { return isDataReconnected_; }
  void SetIsDataReconnected(bool v) { isDataReconnected_ = v; }

  // Scene-supplied: the no-connection panel and the start-up background.
  eng::Ref<eng::GameObject> panelNotInternet;
  std::vector<std::string> listSpriteBG;
  std::string imgBG;

  // Match and lobby values kept for other subsystems.
  int teamID = 0;
  // The rosters of the current team battle; absent when the team list named none.
  std::optional<RovarkGenericInfor::RovarkTeam> teamA, teamB;
  std::vector<int> listCarIDUsing;
  std::string strCarsSletected;

  // Match rosters (net/rosters.hpp), kept in `teamID`, `teamA` and `teamB`
  // and decoded for the logged-in `uid`.
  using ListBot = ::ListBot;
  void DecodeTeamsInfor(int battleID, const rec::Text& jsonStrTeamInfo, bool isUpdate);
  static std::optional<RovarkGenericInfor::RovarkTeam> GetTeamInfor(const rec::Text& jsonStrTeam, int teamId);
  void DecodeBotsRoomInfor(const rec::Text& botsJsonString, int teamId, bool onlySendGetProfile);
  void DecodeBotsTeamInfor(const rec::Text& botsJsonString);
  void PhotonCreateBotsTeamMode();
  void PhotonCreateBots(float delayTime, BotInfor::PlayerBot bot, bool isAddData);
  void PhotonDestroyBots(float delayTime, int id);
  void PhotonCheckLastPlayerLeft(const rec::Text& botInfor, bool isTeamMode);

  // Lifecycle.
  void Start() override;
  void OnDestroy() override;
  void ConnectWhenHasInternet();
  void StartURL();
  void ShowPopupConnectError();
  void ClosePopupNoInternet();
  void ShowPopupReconnect();
  void HidePopupReconnect();
  void QuitGame();

  // Login.
  void LoginStart(bool isLoginOver);
  void DeviceLogin();
  void DeviceLoginWithoutGoogle();
  void DeviceGoogleLogin();
  void GoogleLogout(bool isQuit);
  void StopLoginCoroutine();
  void LogOutGoogleSDK();
  void SaveLoginState();
  static void SetUserInfor(const std::string& userID, const std::string& userName, const std::string& avatarUrl,
                           std::shared_ptr<GameData> gameData);
  void CheckFileConfig();
  void ReConnectData();
  void LoggedOut();
  void OnStartInit();
  void BtnGoogleLogin();
  void BtnNoOverLogin();

  // The device id of the logins: the advertising id, or, when the device
  // reports none in time, an id generated once and stored.
  static std::string DeviceUniqueIdentifier();
  // Lowercase hex SHA-256 of the UTF-8 text / of a file's whole text.
  static std::string SHA256Encode_String(std::string_view text);
  static std::string SHA256Encode(const std::string& path);

  // Social account link.
  void BtnFaceBookLogin();
  void FaceBookLogin();
  void LoginFaceBookCallBack(const plat::kits::SocialLoginResult& result);
  void FacebookLogout();
  void SDKFacebookLogout();
  void InitFacebookLoginStart();

  // Other requests and notices.
  void OnNotification(int noType, const std::string& noMessage);
  void BtnRank();
  void RequestRanksInfor(int type, int reason, int region);
  void BtnSkillConfig();
  void PurchaseVerify(const std::string& productID, const std::string& transationID);
  // Menu buttons wired to the connection manager that ask nothing of it.
  void BtnTask();
  void BtnFriend();
  void BtnGarage();
  void BtnShopItemsList();
  // Sends every purchase still in the pending-purchase file again (at login):
  // a token leaves the file only when the server confirms it.
  void SendPendingPurchases();

  // Car profile file and offer-condition rules (net/car_profile.cpp).
  void CheckFileConfigFinished(const std::string& fileHash, const std::string& fileUrl);
  void ReloadDataCondition(const std::string& url, const std::string& hash = {});
  static std::string CarProfilePath();

 private:
  void OnServerConnect();
  void OnServerDisconnect();
  void OnError();
  void OnReconnect();
  void OnSceneLoaded(const std::string& scene);
  void RequestDownloadAssets();
  void RewriteSessionQuery();
  void StartLogin(std::string googleId, std::string token, int connectType, bool isConfirm, bool isQuit);
  eng::Routine LoginRoutine(std::string googleId, std::string token, int connectType, bool isConfirm, bool isQuit);
  eng::Routine WaitHaveInternet();
  eng::Routine WaitForMenu(std::function<void()> then, bool setMenuBacked);
  void OnAuthenticationFinished(const plat::kits::OAuthSignInResult& result);
  eng::Routine IEGetCarProfileFile(std::string filePath, std::string fileUrl, std::string strFileHash);
  eng::Routine GetRequestDataGame(std::string uri, std::string hash);
  MatchRosters Rosters();
  bool InMenu() const;
  // The room service client of this world is connected (to any of its servers).
  bool RoomServiceConnected() const;
  bool WatchingVideoReward() const;

  bool isLoginOver_ = false;
  bool isDataReconnected_ = false;
  bool isLive_ = false;
  std::string token_;
  eng::RoutineHandle loginRoutine_;
  eng::RoutineHandle carProfileRoutine_;
  int sceneLoadedId_ = 0;
  int dispatchHook_ = 0;
};
