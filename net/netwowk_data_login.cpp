// Logins of the connection manager: the login kinds, the login routine with
// its bounded wait for the device id, the OAuth sign-in and the social link.
#include <charconv>
#include <random>

#include "common/prefs_keys.hpp"
#include "common/write_to_file.hpp"
#include "engine/core/log.hpp"
#include "engine/core/per_world.hpp"
#include "engine/crypto/sha256.hpp"
#include "engine/device/device.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "net/menu_shell.hpp"
#include "net/messages/cs_profile.hpp"
#include "net/messages/cs_shop.hpp"
#include "net/messages/cs_startup.hpp"
#include "net/netwowk_data.hpp"
#include "net/start_up_screen.hpp"
#include "platform/kits/signin.hpp"

using namespace OSNet;

namespace {

// The id generated for a device that reports no advertising id in time.
constexpr const char* kGeneratedDeviceIdKey = "KV_generatedDeviceId";
// In unscaled seconds; used when the setting gives no value.
constexpr double kDefaultDeviceIdWaitSeconds = 5;

// Filled by LoginRoutine. Until a login has got that far, DeviceUniqueIdentifier returns an empty
// string.
eng::PerWorld<std::string> t_deviceId;

std::string GeneratedDeviceId() {
  std::string id = eng::PlayerPrefs::GetString(kGeneratedDeviceIdKey);
  if (!id.empty()) return id;
  // Sixteen random bytes become 32 hex digits. The mask keeps the low 8 bits of each wider draw.
  std::random_device source;
  std::uint8_t bytes[16];
  for (auto& b : bytes) b = static_cast<std::uint8_t>(source() & 0xff);
  id = eng::crypto::ToHex(bytes);
  eng::PlayerPrefs::SetString(kGeneratedDeviceIdKey, id);
  // Written out at once: if the id were lost before a later save, the next start would generate
  // another and the server would see a different device.
  eng::PlayerPrefs::Save();
  return id;
}

// The stored login kind (0 to 4). Anything else is refused with a logged
// error and read as 0, the device login, so that the client still signs in.
int StoredLoginKind() {
  const std::string stored = eng::PlayerPrefs::GetString(PrefsKeys::userlogintype, "0");
  int kind = 0;
  const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), kind);
  // The whole text must be a number in range. "3" gives 3; "3x" parses as 3 but stops before the x
  // and is refused, as are "5" and an empty text.
  if (error == std::errc{} && end == stored.data() + stored.size() && kind >= 0 && kind <= 4) return kind;
  // The cut to 64 characters bounds the log line, whatever the preferences hold.
  eng::Log::Error("LoginStart: the stored login kind \"" + stored.substr(0, 64) +
                  "\" is not one of 0 to 4; refused, read as 0 (the device login)");
  return 0;
}

// Lets a login without a Google id send a null field, not an empty text.
Text NullWhenEmpty(std::string text) { return text.empty() ? Text{} : Text{std::move(text)}; }

}  // namespace

std::string NetwowkData::DeviceUniqueIdentifier() { return *t_deviceId; }

std::string NetwowkData::SHA256Encode_String(std::string_view text) { return eng::crypto::Sha256Hex(text); }

std::string NetwowkData::SHA256Encode(const std::string& path) {
  auto digest = eng::crypto::Sha256FileHex(path);
  // An unreadable file gives an empty string, so callers must not take the result for a hash
  // without checking.
  return digest ? digest.value() : std::string();
}

// Starts a login over from the stored kind, in the menu only, dropping one still waiting. The
// kinds 3 and 4, asked from the settings, become the settled kinds 1 and 2: a stored 3 runs the
// OAuth sign-in as 1, a stored 4 the device login as 2.
void NetwowkData::LoginStart(bool isLoginOver) {
  if (!InMenu()) return;
  StopLoginCoroutine();
  if (StartUpScreen* start = StartUpScreen::Registered()) start->AllowOneCallFunction();
  iLogin = StoredLoginKind();
  // Only raises the flag; passing false leaves an earlier true in place, and the login then goes
  // out as confirmed.
  if (isLoginOver) isLoginOver_ = true;
  switch (iLogin) {
    case 0: DeviceLogin(); break;
    case 2:
    case 4:
      iLogin = 2;
      DeviceLoginWithoutGoogle();
      break;
    case 1:
    case 3:
      iLogin = 1;
      DeviceGoogleLogin();
      break;
    default: break;  // StoredLoginKind gives 0 to 4 only
  }
}

void NetwowkData::DeviceLogin() {
  isLoginProcessing = true;
  // Provisional: LoginRoutine hashes again once it knows the device id.
  token_ = SHA256Encode_String(DeviceUniqueIdentifier());
  StartLogin({}, token_, 0, isLoginOver_, false);
}

// Sends the stored Google id along with the device token, still as connect type 0.
void NetwowkData::DeviceLoginWithoutGoogle() {
  std::string googleId = eng::PlayerPrefs::GetString(PrefsKeys::usergoogleid);
  token_ = SHA256Encode_String(DeviceUniqueIdentifier());
  isLoginProcessing = true;
  StartLogin(std::move(googleId), token_, 0, isLoginOver_, false);
}

// Signs out of the kit and logs in again by device as connect type 2, never confirmed. With isQuit
// the client closes after the login message is sent.
void NetwowkData::GoogleLogout(bool isQuit) {
  world().service<plat::kits::OAuthSignInKit>().SignOut();
  std::string googleId = eng::PlayerPrefs::GetString(PrefsKeys::usergoogleid);
  token_ = SHA256Encode_String(DeviceUniqueIdentifier());
  isLoginProcessing = true;
  StartLogin(std::move(googleId), token_, 2, false, isQuit);
}

void NetwowkData::DeviceGoogleLogin() {
  auto& kit = world().service<plat::kits::OAuthSignInKit>();
  // Builds on the configuration already set, so its other fields survive; a fresh one is made only
  // when there is none. It must be in place before SignIn.
  plat::kits::OAuthConfiguration config =
      kit.configuration().value_or(plat::kits::OAuthConfiguration{.webClientId = WEB_CLIENT_ID()});
  config.useGameSignIn = false;
  config.requestIdToken = true;
  config.requestEmail = true;
  kit.SetConfiguration(config);
  kit.SignIn([ref = eng::Ref<NetwowkData>(this)](const plat::kits::OAuthSignInResult& result) {
    if (NetwowkData* self = ref.get()) self->OnAuthenticationFinished(result);
  });
}

// Handles failure, cancellation and success of the sign-in; only success reaches the server with
// the id token.
void NetwowkData::OnAuthenticationFinished(const plat::kits::OAuthSignInResult& result) {
  auto& kit = world().service<plat::kits::OAuthSignInKit>();
  if (result.IsFaulted()) {
    if (!result.errors.empty())
      eng::Log::Warning("Got Error: " + std::to_string(result.errors.front().status) + " " +
                        result.errors.front().message);
    else
      eng::Log::Warning("Got Unexpected Exception?!?");
    kit.SignOut();
    // A regular OAuth login (1) falls back to the device login, so the user still gets in. One
    // asked from the settings (3) does not, as the user already has a login.
    if (iLogin == 1) {
      iLogin = 0;
      DeviceLogin();
    }
    return;
  }
  if (result.IsCanceled()) {
    if (iLogin == 1) {
      iLogin = 0;
      DeviceLogin();
    }
    kit.SignOut();
    return;
  }
  token_ = result.user.idToken;
  // Stored for GoogleLogout and DeviceLoginWithoutGoogle, which send this id without a new
  // sign-in.
  eng::PlayerPrefs::SetString(PrefsKeys::usergoogleid, result.user.userId);
  isLoginProcessing = true;
  StartLogin(result.user.userId, token_, 1, isLoginOver_, false);
}

// One login runs at a time: an older routine still waiting for the device id would otherwise send
// a second login. The strings are moved into the routine because it outlives this call.
void NetwowkData::StartLogin(std::string googleId, std::string token, int connectType, bool isConfirm, bool isQuit) {
  StopLoginCoroutine();
  loginRoutine_ = StartCoroutine(LoginRoutine(std::move(googleId), std::move(token), connectType, isConfirm, isQuit));
}

void NetwowkData::StopLoginCoroutine() {
  if (loginRoutine_) StopCoroutine(loginRoutine_);
  loginRoutine_ = {};
}

eng::Routine NetwowkData::LoginRoutine(std::string googleId, std::string token, int connectType, bool isConfirm,
                                       bool isQuit) {
  // The advertising id, waited for a bounded time; a device without one in
  // time logs in with the id it generated once.
  auto request = eng::device::RequestAdvertisingId();
  const double limit = world().app().settings.GetDouble(NetSettings::kDeviceIdWait, kDefaultDeviceIdWaitSeconds);
  // Unscaled time, because the social kit's callback can set timeScale to 0, and a scaled clock
  // would then never reach the limit.
  const double start = world().clock().unscaledTime;
  eng::World* w = &world();
  co_await eng::WaitUntil([&] { return request->isDone() || w->clock().unscaledTime - start >= limit; });
  // A request that finished without an id is treated like one that ran out of time.
  std::string deviceId = request->isDone() ? request->advertisingId : std::string();
  if (deviceId.empty()) {
    eng::Log::Warning("No advertising id from the device; using the generated device id");
    deviceId = GeneratedDeviceId();
  }
  t_deviceId = deviceId;
  // Connect type 1 keeps the OAuth id token; types 0 and 2 replace the provisional hash with that
  // of the final id.
  if (connectType == 0 || connectType == 2) token = SHA256Encode_String(deviceId);
  token_ = token;
  CSLogin2{NullWhenEmpty(std::move(googleId)), deviceId, token, connectType, Text{}, codeVersion, isConfirm ? 1 : 0}
      .Send();
  CSTrackingScreenCondition{}.Send();
  // Comes after both sends, so the sign-out is handed over before the client closes.
  if (isQuit) world().Quit();
}

void NetwowkData::LogOutGoogleSDK() { world().service<plat::kits::OAuthSignInKit>().SignOut(); }

// Until this runs, a change of iLogin lives in memory only and StoredLoginKind still gives the
// earlier kind. ReConnectData compares the two.
void NetwowkData::SaveLoginState() { eng::PlayerPrefs::SetString(PrefsKeys::userlogintype, std::to_string(iLogin)); }

void NetwowkData::SetUserInfor(const std::string& userID, const std::string& name, const std::string& avatar,
                               std::shared_ptr<GameData> gameData) {
  uid = userID;
  userName = name;
  avatarUrl = avatar;
  // From here on, non-null game data makes OnSceneLoaded treat the user as logged in.
  userGameData = std::move(gameData);
}

void NetwowkData::CheckFileConfig() {
  if (MenuShell* menu = MenuShell::Current()) menu->ActiveMainMenu();
  CSCarProfile{*uid}.Send();
}

void NetwowkData::SendPendingPurchases() {
  const int device = world().app().device.isIPhone ? 1 : 0;
  for (const IAPTransaction& pending : WriteToFile::ReadFilePurchase())
    CSPurchase{.uid = *uid, .packId = pending.purchaseID, .token = pending.token, .device = device}.Send();
}

void NetwowkData::ReConnectData() {
  if (!InMenu()) return;
  const int stored = StoredLoginKind();
  // Signs in only when OAuth was asked from the settings and is not stored yet. iLogin 3 with a
  // stored 0 signs in; with a stored 3, or with iLogin 1, the menu opens as usual.
  if (iLogin != 3 || stored == 3) {
    CheckFileConfig();
    return;
  }
  if (MenuShell* menu = MenuShell::Current()) menu->ButtonShowHome();
  StopLoginCoroutine();
  DeviceGoogleLogin();
}

void NetwowkData::OnStartInit() {
  if (SettingsPanel* settings = SettingsPanel::Current()) {
    iLogin = StoredLoginKind();
    settings->InitGoogleLoginInfor();
    InitFacebookLoginStart();
  }
  SaveLoginState();
}

// Toggles the account: stored kinds 0, 2 and 4 start an OAuth sign-in as 3, kinds 1 and 3 sign out
// as 4. Presses during a login are ignored.
void NetwowkData::BtnGoogleLogin() {
  if (isLoginProcessing) return;
  iLogin = StoredLoginKind();
  if (iLogin != 1 && iLogin != 3) {
    iLogin = 3;
    DeviceGoogleLogin();
  } else {
    iLogin = 4;
    GoogleLogout(false);
  }
}

void NetwowkData::BtnNoOverLogin() {
  iLogin = 4;
  GoogleLogout(true);
}

void NetwowkData::BtnFaceBookLogin() {
  if (world().service<plat::kits::SocialSignInKit>().IsLoggedIn())
    FacebookLogout();
  else
    FaceBookLogin();
}

void NetwowkData::FaceBookLogin() {
  auto& kit = world().service<plat::kits::SocialSignInKit>();
  if (!kit.IsInitialized()) {
    eng::Log::Info("The social sign-in kit is not initialized");
    return;
  }
  kit.RefreshCurrentAccessToken();
  kit.LogInWithReadPermissions({"user_friends", "public_profile", "email"},
                               [ref = eng::Ref<NetwowkData>(this)](const plat::kits::SocialLoginResult& result) {
                                 if (NetwowkData* self = ref.get()) self->LoginFaceBookCallBack(result);
                               });
}

void NetwowkData::LoginFaceBookCallBack(const plat::kits::SocialLoginResult&) {
  auto& kit = world().service<plat::kits::SocialSignInKit>();
  // The outcome is read from the kit, not from the result passed in. The token is checked too,
  // since the message below needs its text.
  if (!kit.IsLoggedIn() || !kit.currentAccessToken()) {
    eng::Log::Info("User cancelled the social login");
    return;
  }
  isLoginProcessing = true;
  // The last value tells the server to link the account; FacebookLogout sends 0 to unlink it.
  CSConnectFacebook{*uid, kit.userId(), kit.currentAccessToken()->tokenString, 1}.Send();
  if (SettingsPanel* settings = SettingsPanel::Current()) settings->SetFacebookConnected(true);
}

// Asks the server to unlink while the token is still at hand; the kit's own session is ended by
// SDKFacebookLogout. Without a session only the settings panel is updated.
void NetwowkData::FacebookLogout() {
  auto& kit = world().service<plat::kits::SocialSignInKit>();
  if (kit.IsLoggedIn() && kit.currentAccessToken()) {
    isLoginProcessing = true;
    CSConnectFacebook{*uid, kit.userId(), kit.currentAccessToken()->tokenString, 0}.Send();
  } else if (SettingsPanel* settings = SettingsPanel::Current()) {
    settings->SetFacebookConnected(false);
  }
}

void NetwowkData::SDKFacebookLogout() { world().service<plat::kits::SocialSignInKit>().LogOut(); }

void NetwowkData::InitFacebookLoginStart() {
  auto& kit = world().service<plat::kits::SocialSignInKit>();
  // The login state is asked only of an initialized kit; before that the panel shows the account
  // as not connected.
  if (SettingsPanel* settings = SettingsPanel::Current())
    settings->SetFacebookConnected(kit.IsInitialized() && kit.IsLoggedIn());
}
