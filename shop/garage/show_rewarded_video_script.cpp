/*
 * Runs a rewarded video started from the garage and, once it closes with a reward, sends the
 * server the slot number the garage holds for it. The ad kit's events arrive here whichever button
 * started the video, so isGarageWatchVideo marks one as the garage's own from the click until it
 * closes or fails to show. isRewarded is cleared on opening and set by the reward event, and
 * OnClosed reads both marks. The menu and the garage are reached through static references that
 * may be empty, so each is tested before use.
 */
#include "shop/garage/show_rewarded_video_script.hpp"

#include "common/manage_event_log.hpp"
#include "net/messages/cs_shop.hpp"
#include "shop/garage/garage_controller.hpp"
#include "shop/garage/ui_video_reward_shower.hpp"
#include "shop/garage_shell.hpp"

namespace {

plat::kits::AdsKit& Ads(eng::Component& c) { return c.world().service<plat::kits::AdsKit>(); }

void Popup(const char* key) {
  if (GarageShell* shell = GarageShell::Current()) shell->ShowVideoRewardPopup(key);
}

void LogWatch(bool hasVideo) {
  if (ManageEventLog* log = ManageEventLog::Instance()) log->SendWatchRewardedAds(hasVideo, "garage");
}

}  // namespace

void ShowRewardedVideoScript::Awake() {
  auto& kit = Ads(*this);
  ads_.Add(kit.onRewardedVideoAdOpened, [this] {
    if (isGarageWatchVideo) isRewarded = false;
  });
  ads_.Add(kit.onRewardedVideoAdRewarded, [this](const plat::kits::AdPlacement&) {
    if (isGarageWatchVideo) isRewarded = true;
  });
  ads_.Add(kit.onRewardedVideoAdClosed, [this] { OnClosed(); });
  ads_.Add(kit.onRewardedVideoAdShowFailed, [this](const plat::kits::AdError&) { OnShowFailed(); });
  ads_.Add(kit.onDemandOnlyAdShowFailed, [this](const std::string&, const plat::kits::AdError&) { OnShowFailed(); });
}

void ShowRewardedVideoScript::ShowRewardedVideoButtonClicked() {
  auto& kit = Ads(*this);
  // With no video ready the click ends here before any mark is set, so the kit's later events are
  // still ignored.
  if (!kit.IsRewardedVideoAvailable()) {
    Popup("notify_video_not_available");
    LogWatch(false);
    return;
  }
  kit.ShowRewardedVideo();
  if (UIVideoRewardShower* menu = UIVideoRewardShower::_uiVideoReward.get()) menu->StartWatchVideoReward();
  LogWatch(true);
  isGarageWatchVideo = true;
  if (GarageController* garage = GarageController::_garage.get()) garage->SetButtonWatchVideoStatus(false);
}

void ShowRewardedVideoScript::OnClosed() {
  // A video started from the main menu raises the same closed event and stops here.
  if (!isGarageWatchVideo) return;
  GarageController* garage = GarageController::_garage.get();
  // Sent at closing, not at the reward event, with the slot read at this moment; without a garage
  // there is no slot to name.
  if (isRewarded && garage) OSNet::CSGarageVideoReward{garage->GetSlot4Reward()}.Send();
  if (UIVideoRewardShower* menu = UIVideoRewardShower::_uiVideoReward.get()) menu->WaitAfterCloseVideoReward();
  if (garage) garage->DeactiveWatchButtonForSec();
  isGarageWatchVideo = false;
}

// A video that never showed ends like a closed one without reward: the marks
// clear and the button is tested again.
void ShowRewardedVideoScript::OnShowFailed() {
  Popup("notify_video_failed");
  if (!isGarageWatchVideo) return;
  isGarageWatchVideo = false;
  isRewarded = false;
  if (UIVideoRewardShower* menu = UIVideoRewardShower::_uiVideoReward.get()) menu->WaitAfterCloseVideoReward();
  if (GarageController* garage = GarageController::_garage.get()) garage->DeactiveWatchButtonForSec();
}

void ShowRewardedVideoScript::LoadDemandOnlyRewardedVideo() {
  Ads(*this).LoadDemandOnlyRewardedVideo(REWARDED_INSTANCE_ID);
}

void ShowRewardedVideoScript::ShowDemandOnlyRewardedVideo() {
  auto& kit = Ads(*this);
  // Does nothing, and shows no popup, when no video is ready for this instance.
  if (kit.IsDemandOnlyRewardedVideoAvailable(REWARDED_INSTANCE_ID))
    kit.ShowDemandOnlyRewardedVideo(REWARDED_INSTANCE_ID);
}
