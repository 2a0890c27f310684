#pragma once
// Sign-in kit stand-ins.
//
// OAuthSignInKit: configure, then SignIn as an asynchronous task whose
// result (succeeded with an id token and user id, cancelled, or failed with
// status codes) reaches its continuation on the main loop; SignOut.
// Settings: "kits.oauth.outcome" ("succeeded" default, "cancelled",
// "failed"), "kits.oauth.userId" ("oauth-user-1"), "kits.oauth.idToken"
// ("oauth-id-token-1"), "kits.oauth.email" ("player@example.com"),
// "kits.oauth.errorStatus" (int, 12500), "kits.oauth.errorMessage".
//
// SocialSignInKit: Init with an initialisation callback and a visibility
// callback, IsInitialized, IsLoggedIn, the access token and user id, log in
// with read permissions (result on the main loop), log out.
// Settings: "kits.social.initSucceeds" (bool, true), "kits.social.outcome"
// ("succeeded" default, "cancelled", "failed"), "kits.social.userId"
// ("social-user-1"), "kits.social.accessToken" ("social-access-token-1").
//
// Tokens are never written to the log.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "platform/kits/main_loop.hpp"

namespace plat::kits {

enum class SignInOutcome { Succeeded, Cancelled, Failed };

struct OAuthConfiguration {
  std::string webClientId;
  bool useGameSignIn = false;
  bool requestIdToken = false;
  bool requestEmail = false;
};

struct OAuthUser {
  std::string userId;
  std::string idToken;
  std::string email;
  std::string displayName;
};

struct OAuthError {
  int status = 0;
  std::string message;
};

// The finished task.
struct OAuthSignInResult {
  SignInOutcome outcome = SignInOutcome::Succeeded;
  OAuthUser user;                  // set when it succeeded
  std::vector<OAuthError> errors;  // set when it failed
  bool IsFaulted() const { return outcome == SignInOutcome::Failed; }
  bool IsCanceled() const { return outcome == SignInOutcome::Cancelled; }
};

class OAuthSignInKit : public eng::Service {
 public:
  explicit OAuthSignInKit(eng::World& world);

  const std::optional<OAuthConfiguration>& configuration() const { return config_; }
  void SetConfiguration(OAuthConfiguration c) { config_ = std::move(c); }
  // Without a configuration the task fails (status 10, developer error).
  void SignIn(std::function<void(const OAuthSignInResult&)> continuation);
  void SignOut();
  bool signedIn() const { return user_.has_value(); }
  const OAuthUser* currentUser() const { return user_ ? &*user_ : nullptr; }
  int signInCount() const { return signIns_; }

  void ScriptNextSignIn(SignInOutcome outcome) { script_.push_back(outcome); }

 private:
  eng::World& world_;
  MainLoop& loop_;
  std::optional<OAuthConfiguration> config_;
  std::optional<OAuthUser> user_;
  std::deque<SignInOutcome> script_;
  int signIns_ = 0;
};

struct SocialAccessToken {
  std::string tokenString;
  std::string userId;
  std::vector<std::string> permissions;
};

struct SocialLoginResult {
  bool cancelled = false;
  std::string error;  // empty unless it failed
  std::optional<SocialAccessToken> accessToken;
};

class SocialSignInKit : public eng::Service {
 public:
  explicit SocialSignInKit(eng::World& world);

  // onInit runs on the main loop once initialised; onVisibility(isGameShown)
  // whenever the kit's overlay hides or shows the game.
  void Init(std::function<void()> onInit, std::function<void(bool)> onVisibility = {});
  bool IsInitialized() const { return initialized_; }
  void ActivateApp() { ++activations_; }
  int activations() const { return activations_; }
  bool IsLoggedIn() const { return token_.has_value(); }
  const SocialAccessToken* currentAccessToken() const { return token_ ? &*token_ : nullptr; }
  std::string userId() const { return token_ ? token_->userId : std::string(); }
  void RefreshCurrentAccessToken() {}
  void LogInWithReadPermissions(std::vector<std::string> permissions,
                                std::function<void(const SocialLoginResult&)> callback);
  void LogOut() { token_.reset(); }

  void ScriptNextLogin(SignInOutcome outcome) { script_.push_back(outcome); }
  // The kit's overlay covers (false) or uncovers (true) the game: the visibility callback, on the main loop.
  void SimulateOverlay(bool gameShown);

 private:
  eng::World& world_;
  MainLoop& loop_;
  bool initialized_ = false;
  bool initPending_ = false;
  int activations_ = 0;
  std::function<void(bool)> onVisibility_;
  std::optional<SocialAccessToken> token_;
  std::deque<SignInOutcome> script_;
};

SignInOutcome SignInOutcomeFromString(std::string_view s);

}  // namespace plat::kits
