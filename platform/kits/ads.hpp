#pragma once
// Rewarded-video ad kit stand-in. Every event is delivered on the main loop,
// one frame apart (a show: opened, started, [clicked,] ended, rewarded,
// closed; or show-failed).
//
// Settings: "kits.ads.available" (bool, default true), "kits.ads.outcome"
// ("rewarded" default, "closed" without reward, "failed" show failure),
// "kits.ads.clicked" (bool, default false), "kits.ads.placement" (default
// "DefaultRewardedVideo"), "kits.ads.rewardName" ("Reward"),
// "kits.ads.rewardAmount" (1), "kits.ads.demandOnlyLoads" (bool, default true).
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "platform/kits/main_loop.hpp"

namespace plat::kits {

struct AdPlacement {
  std::string placementName;
  std::string rewardName;
  int rewardAmount = 0;
};

struct AdError {
  int code = 0;
  std::string description;
};

enum class AdShowOutcome { Rewarded, ClosedWithoutReward, ShowFailed };

class AdsKit : public eng::Service {
 public:
  explicit AdsKit(eng::World& world);

  Signal<> onRewardedVideoAdOpened;
  Signal<> onRewardedVideoAdClosed;
  Signal<bool> onRewardedVideoAvailabilityChanged;
  Signal<> onRewardedVideoAdStarted;
  Signal<> onRewardedVideoAdEnded;
  Signal<const AdPlacement&> onRewardedVideoAdRewarded;
  Signal<const AdError&> onRewardedVideoAdShowFailed;
  Signal<const AdPlacement&> onRewardedVideoAdClicked;
  // Demand-only instances, with their instance id.
  Signal<const std::string&> onDemandOnlyAdOpened;
  Signal<const std::string&> onDemandOnlyAdClosed;
  Signal<const std::string&> onDemandOnlyAdLoaded;
  Signal<const std::string&> onDemandOnlyAdRewarded;
  Signal<const std::string&, const AdError&> onDemandOnlyAdShowFailed;
  Signal<const std::string&> onDemandOnlyAdClicked;
  Signal<const std::string&, const AdError&> onDemandOnlyAdLoadFailed;

  void SetClientCallbacks(bool on) { clientCallbacks_ = on; }
  void Init(std::string appKey, std::vector<std::string> adUnits);
  bool initialized() const { return initialized_; }
  const std::string& appKey() const { return appKey_; }
  void ValidateIntegration();
  void OnApplicationPause(bool paused) { paused_ = paused; }
  bool paused() const { return paused_; }

  bool IsRewardedVideoAvailable() const { return initialized_ && available_; }
  void ShowRewardedVideo(const std::string& placement = {});
  void LoadDemandOnlyRewardedVideo(const std::string& instanceId);
  bool IsDemandOnlyRewardedVideoAvailable(const std::string& instanceId) const;
  void ShowDemandOnlyRewardedVideo(const std::string& instanceId);

  // Scripting (tests and the runner).
  void SetAvailable(bool available);  // reports the change on the main loop
  void ScriptNextShow(AdShowOutcome outcome) { script_.push_back(outcome); }
  int showCount() const { return shows_; }

 private:
  AdShowOutcome NextOutcome();
  void Emit(int step, std::function<void()> fn);
  eng::World& world_;
  MainLoop& loop_;
  std::string appKey_;
  bool initialized_ = false;
  bool clientCallbacks_ = false;
  bool paused_ = false;
  bool available_ = true;
  std::deque<AdShowOutcome> script_;
  std::set<std::string> loaded_;
  int shows_ = 0;
};

}  // namespace plat::kits
