#include "platform/kits/signin.hpp"

namespace plat::kits {

SignInOutcome SignInOutcomeFromString(std::string_view s) {
  if (s == "cancelled") return SignInOutcome::Cancelled;
  if (s == "failed") return SignInOutcome::Failed;
  return SignInOutcome::Succeeded;
}

namespace {
SignInOutcome Next(std::deque<SignInOutcome>& script, const eng::Settings& settings, std::string_view key) {
  if (!script.empty()) {
    SignInOutcome o = script.front();
    script.pop_front();
    return o;
  }
  return SignInOutcomeFromString(settings.GetString(key, "succeeded"));
}
}  // namespace

OAuthSignInKit::OAuthSignInKit(eng::World& world) : world_(world), loop_(world.service<MainLoop>()) {}

void OAuthSignInKit::SignIn(std::function<void(const OAuthSignInResult&)> continuation) {
  ++signIns_;
  const auto& settings = world_.app().settings;
  OAuthSignInResult result;
  result.outcome = Next(script_, settings, "kits.oauth.outcome");
  if (!config_) {
    result.outcome = SignInOutcome::Failed;
    result.errors.push_back({10, "sign-in is not configured"});
  } else if (result.outcome == SignInOutcome::Failed) {
    result.errors.push_back({static_cast<int>(settings.GetInt("kits.oauth.errorStatus", 12500)),
                             settings.GetString("kits.oauth.errorMessage", "sign-in failed")});
  } else if (result.outcome == SignInOutcome::Succeeded) {
    result.user.userId = settings.GetString("kits.oauth.userId", "oauth-user-1");
    result.user.idToken = config_->requestIdToken ? settings.GetString("kits.oauth.idToken", "oauth-id-token-1") : "";
    result.user.email = config_->requestEmail ? settings.GetString("kits.oauth.email", "player@example.com") : "";
    result.user.displayName = "Player";
  }
  loop_.Post([this, result, fn = std::move(continuation)] {
    if (result.outcome == SignInOutcome::Succeeded) user_ = result.user;
    SafeCall("sign-in continuation", fn, result);
  });
}

void OAuthSignInKit::SignOut() { user_.reset(); }

SocialSignInKit::SocialSignInKit(eng::World& world) : world_(world), loop_(world.service<MainLoop>()) {}

void SocialSignInKit::Init(std::function<void()> onInit, std::function<void(bool)> onVisibility) {
  onVisibility_ = std::move(onVisibility);
  if (initialized_ || initPending_) return;
  if (!world_.app().settings.GetBool("kits.social.initSucceeds", true)) {
    eng::Log::Warning("social sign-in: initialisation failed");
    return;
  }
  initPending_ = true;
  loop_.Post([this, fn = std::move(onInit)] {
    initialized_ = true;
    initPending_ = false;
    SafeCall("social sign-in init callback", fn);
  });
}

void SocialSignInKit::LogInWithReadPermissions(std::vector<std::string> permissions,
                                               std::function<void(const SocialLoginResult&)> callback) {
  const auto& settings = world_.app().settings;
  SocialLoginResult result;
  const SignInOutcome outcome = initialized_ ? Next(script_, settings, "kits.social.outcome") : SignInOutcome::Failed;
  if (!initialized_) {
    result.error = "not initialised";
  } else if (outcome == SignInOutcome::Cancelled) {
    result.cancelled = true;
  } else if (outcome == SignInOutcome::Failed) {
    result.error = "login failed";
  } else {
    result.accessToken =
        SocialAccessToken{settings.GetString("kits.social.accessToken", "social-access-token-1"),
                          settings.GetString("kits.social.userId", "social-user-1"), std::move(permissions)};
  }
  loop_.Post([this, result, fn = std::move(callback)] {
    if (result.accessToken) token_ = result.accessToken;
    SafeCall("social login callback", fn, result);
  });
}

void SocialSignInKit::SimulateOverlay(bool gameShown) {
  loop_.Post([this, gameShown] { SafeCall("social visibility callback", onVisibility_, gameShown); });
}

}  // namespace plat::kits
