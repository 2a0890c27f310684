/*
 * Sets up the ad kit for rewarded video when the scene starts, turning client callbacks on before
 * Init, and forwards pause changes.
 */
#include "app/ui_start.hpp"

#include "platform/kits/ads.hpp"

std::string UIStart::appKey() { return eng::CurrentWorld().app().settings.GetString(kAppKeySetting, kDefaultAppKey); }

void UIStart::Start() {
  auto& kit = world().service<plat::kits::AdsKit>();
  kit.SetClientCallbacks(true);
  kit.Init(appKey(), {kRewardedVideo});
  kit.ValidateIntegration();
}

void UIStart::OnApplicationPause(bool paused) { world().service<plat::kits::AdsKit>().OnApplicationPause(paused); }
