/*
 * Plays out rewarded-video shows as events posted to the main loop. A show checks availability
 * first, then counts itself and takes its outcome from the scripted queue or, once that is empty,
 * from the settings. The demand-only calls work per id: an id must be loaded before it can be
 * shown, and a show uses the load up. Posted callbacks hold a pointer to the kit, so it must still
 * exist when the loop runs them.
 */
#include "platform/kits/ads.hpp"

namespace plat::kits {

AdsKit::AdsKit(eng::World& world) : world_(world), loop_(world.service<MainLoop>()) {
  // Read once here; later changes of availability go through SetAvailable, not the setting.
  available_ = world_.app().settings.GetBool("kits.ads.available", true);
}

void AdsKit::Init(std::string appKey, std::vector<std::string> adUnits) {
  if (appKey.empty()) eng::Log::Warning("ads: initialised without an application key");
  appKey_ = std::move(appKey);
  initialized_ = true;
  eng::Log::Info("ads: initialised with " + std::to_string(adUnits.size()) + " ad unit(s)");
  if (available_) {
    // The flag is read when the callback runs, so a change made in between is what gets reported.
    loop_.Post([this] { onRewardedVideoAvailabilityChanged.Invoke(available_); });
  }
}

void AdsKit::ValidateIntegration() {
  eng::Log::Info(std::string("ads: integration ") + (initialized_ ? "initialised" : "not initialised") +
                 ", client callbacks " + (clientCallbacks_ ? "on" : "off"));
}

// Setting the same value again posts nothing. The value is captured by copy, so two quick changes
// are reported as two different values.
void AdsKit::SetAvailable(bool available) {
  if (available == available_) return;
  available_ = available;
  loop_.Post([this, available] { onRewardedVideoAvailabilityChanged.Invoke(available); });
}

// Scripted outcomes are used up in the order they were added. Any setting text other than "closed"
// or "failed" counts as rewarded.
AdShowOutcome AdsKit::NextOutcome() {
  if (!script_.empty()) {
    AdShowOutcome o = script_.front();
    script_.pop_front();
    return o;
  }
  const std::string s = world_.app().settings.GetString("kits.ads.outcome", "rewarded");
  if (s == "closed") return AdShowOutcome::ClosedWithoutReward;
  if (s == "failed") return AdShowOutcome::ShowFailed;
  return AdShowOutcome::Rewarded;
}

void AdsKit::Emit(int step, std::function<void()> fn) { loop_.Post(std::move(fn), step); }

void AdsKit::ShowRewardedVideo(const std::string& placementName) {
  auto& settings = world_.app().settings;
  AdPlacement placement{
      placementName.empty() ? settings.GetString("kits.ads.placement", "DefaultRewardedVideo") : placementName,
      settings.GetString("kits.ads.rewardName", "Reward"),
      static_cast<int>(settings.GetInt("kits.ads.rewardAmount", 1))};
  // This test comes before the count and NextOutcome, so a refused show leaves the scripted
  // outcome in place for the next one.
  if (!IsRewardedVideoAvailable()) {
    Emit(0, [this] { onRewardedVideoAdShowFailed.Invoke(AdError{509, "No ads to show"}); });
    return;
  }
  ++shows_;
  const AdShowOutcome outcome = NextOutcome();
  if (outcome == AdShowOutcome::ShowFailed) {
    Emit(0, [this] { onRewardedVideoAdShowFailed.Invoke(AdError{520, "Show failed"}); });
    return;
  }
  // The step grows only for events really posted, so a skipped one leaves no gap: without a click,
  // a rewarded show uses steps 0 to 4.
  int step = 0;
  Emit(step++, [this] { onRewardedVideoAdOpened.Invoke(); });
  Emit(step++, [this] { onRewardedVideoAdStarted.Invoke(); });
  if (settings.GetBool("kits.ads.clicked", false))
    Emit(step++, [this, placement] { onRewardedVideoAdClicked.Invoke(placement); });
  Emit(step++, [this] { onRewardedVideoAdEnded.Invoke(); });
  if (outcome == AdShowOutcome::Rewarded)
    Emit(step++, [this, placement] { onRewardedVideoAdRewarded.Invoke(placement); });
  Emit(step++, [this] { onRewardedVideoAdClosed.Invoke(); });
}

void AdsKit::LoadDemandOnlyRewardedVideo(const std::string& id) {
  if (!initialized_ || !world_.app().settings.GetBool("kits.ads.demandOnlyLoads", true)) {
    Emit(0, [this, id] { onDemandOnlyAdLoadFailed.Invoke(id, AdError{510, "Load failed"}); });
    return;
  }
  // The id counts as loaded only when this callback runs, not when the load is requested. It is
  // inserted before the event, so a listener can show it at once.
  Emit(0, [this, id] {
    loaded_.insert(id);
    onDemandOnlyAdLoaded.Invoke(id);
  });
}

bool AdsKit::IsDemandOnlyRewardedVideoAvailable(const std::string& id) const { return loaded_.count(id) > 0; }

void AdsKit::ShowDemandOnlyRewardedVideo(const std::string& id) {
  // The erase both tests for the load and consumes it, so a show that fails afterwards needs a new
  // load too.
  if (!loaded_.erase(id)) {
    Emit(0, [this, id] { onDemandOnlyAdShowFailed.Invoke(id, AdError{509, "No ads to show"}); });
    return;
  }
  ++shows_;
  const AdShowOutcome outcome = NextOutcome();
  if (outcome == AdShowOutcome::ShowFailed) {
    Emit(0, [this, id] { onDemandOnlyAdShowFailed.Invoke(id, AdError{520, "Show failed"}); });
    return;
  }
  int step = 0;
  Emit(step++, [this, id] { onDemandOnlyAdOpened.Invoke(id); });
  if (outcome == AdShowOutcome::Rewarded) Emit(step++, [this, id] { onDemandOnlyAdRewarded.Invoke(id); });
  Emit(step++, [this, id] { onDemandOnlyAdClosed.Invoke(id); });
}

}  // namespace plat::kits
