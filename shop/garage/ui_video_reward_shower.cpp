/*
 * Runs the main menu's rewarded video: it decides when the button can be pressed, counts down the
 * wait between rewards and follows the video through the ad kit's events. BindVideoRewardData
 * works out the remaining wait from the reward data in MenuData, and SetWatchVideoButton turns
 * isVideoTimeout and isReachLimit into what the button and its labels show. isUIWatchVideo tells
 * this component's own videos from the garage's, which raise the same events.
 */
#include "shop/garage/ui_video_reward_shower.hpp"

#include <cmath>
#include <cstdio>

#include "common/manage_event_log.hpp"
#include "common/screen_widgets.hpp"
#include "common/tool_date_time.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/text/date_format.hpp"
#include "net/menu_shell.hpp"
#include "net/messages/cs_shop.hpp"
#include "shop/garage/auto_bonus_control.hpp"
#include "shop/garage_shell.hpp"

namespace {

plat::kits::AdsKit& ShowerAds(eng::Component& c) { return c.world().service<plat::kits::AdsKit>(); }

void ShowerPopup(const char* key) {
  if (GarageShell* shell = GarageShell::Current()) shell->ShowVideoRewardPopup(key);
}

void ShowerLogWatch(bool hasVideo) {
  if (ManageEventLog* log = ManageEventLog::Instance()) log->SendWatchRewardedAds(hasVideo, "main_menu");
}

// Milliseconds of a server time in the fixed English culture; nothing when unreadable.
std::optional<std::int64_t> ShowerMillis(const rec::Text& text) {
  // Callers must test the result: unreadable text gives nothing, not zero.
  const auto parsed = eng::text::ParseDateTime(rec::TextString(text));
  if (!parsed) return std::nullopt;
  return parsed->ToUnixMilliseconds();
}

}  // namespace

// Cuts fractions of a second and shows hours only from one hour up: 3725.9 gives "1:02:05" and 65
// gives "01:05". Negative input counts as zero, which the countdown's last frame relies on.
std::string UIVideoRewardShower::CountDownText(double seconds) {
  const long long whole = std::max(0LL, static_cast<long long>(seconds));
  const long long hours = whole / 3600, minutes = whole / 60 % 60, secs = whole % 60;
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", minutes, secs);
  return (hours >= 1 ? std::to_string(hours) + ":" : std::string()) + buffer;
}

void UIVideoRewardShower::Awake() {
  // The first instance to wake while the shared reference is empty takes it. With isVideoTimeout
  // false the button stays locked until the wait is found to be over.
  if (!_uiVideoReward) {
    _uiVideoReward = this;
    isVideoTimeout = false;
  }
  auto& kit = ShowerAds(*this);
  ads_.Add(kit.onRewardedVideoAdOpened, [this] {
    if (isUIWatchVideo) isRewarded = false;
  });
  ads_.Add(kit.onRewardedVideoAdRewarded, [this](const plat::kits::AdPlacement&) {
    if (!isUIWatchVideo) return;
    // The server is told at the reward event, before the video closes; OnClosed only spawns the
    // reward on screen.
    OSNet::CSVideoRewardUpdate{}.Send();
    isRewarded = true;
  });
  ads_.Add(kit.onRewardedVideoAdClosed, [this] { OnClosed(); });
  ads_.Add(kit.onRewardedVideoAdShowFailed, [this](const plat::kits::AdError&) { OnShowFailed(); });
  // The availability and load events just rerun the button's test and their arguments are ignored.
  // Whether a video is ready is checked at the click.
  ads_.Add(kit.onRewardedVideoAvailabilityChanged, [this](bool) { SetWatchVideoButton(); });
  ads_.Add(kit.onDemandOnlyAdLoaded, [this](const std::string&) { SetWatchVideoButton(); });
  ads_.Add(kit.onDemandOnlyAdLoadFailed,
           [this](const std::string&, const plat::kits::AdError&) { SetWatchVideoButton(); });
  ads_.Add(kit.onDemandOnlyAdShowFailed, [this](const std::string&, const plat::kits::AdError&) { OnShowFailed(); });
  SetWatchVideoButton();
}

// The button belongs to the home screen: it shows only while the menu is on
// its home with no auto-bonus panel over it (always, without a menu).
void UIVideoRewardShower::Update() {
  eng::ui::Button* button = btnWatchVideo.get();
  const MenuShell* shell = MenuShell::Current();
  if (!button || !shell) return;
  const AutoBonusControl* autoBonus = AutoBonusControl::instance.get();
  button->gameObject().SetActive(shell->getmenuIndex() == 0 &&
                                 !(autoBonus && autoBonus->gameObject().activeInHierarchy()));
}

void UIVideoRewardShower::SetWatchVideoButton() {
  eng::ui::Button* button = btnWatchVideo.get();
  // isVideoTimeout true means the wait is over, so the button opens only then and only below the
  // limit.
  if (!isVideoTimeout || isReachLimit) {
    if (button) button->SetInteractable(false);
    screen::Show(RewardDes, false);
    return;
  }
  screen::ShowText(txtTimeCountDown, "");
  if (button) button->SetInteractable(true);
  screen::Show(RewardDes, true);
  if (!MenuData::_menuData) return;
  if (const auto& info = MenuData::_menuData->uiVideoRewardInfo)
    screen::ShowText(txtRewardValue, "+" + std::to_string(info->valueGems));
}

void UIVideoRewardShower::BindVideoRewardData() {
  // The old countdown stops before any early return, so two never run at once and none goes on
  // writing its text after new data arrives.
  if (TimeCountCoroutine) StopCoroutine(TimeCountCoroutine);
  TimeCountCoroutine = {};
  if (!MenuData::_menuData) return;
  const auto& info = MenuData::_menuData->uiVideoRewardInfo;
  if (!info) return;
  if (info->countNumber >= info->limit) {
    // The limit holds for the rest of the visit.
    isReachLimit = true;
    SetWatchVideoButton();
    return;
  }
  const auto server = ShowerMillis(info->currentTimeServer), last = ShowerMillis(info->dateReward);
  // The time already waited has two parts: from the last reward to the server's time, and from
  // currentTimeClient to now on this device. With a timeout of 300 seconds, 100 on the server side
  // and 20 on the client side, 180 remain. If either server text is unreadable, that part counts
  // as 0 and the wait comes out longer.
  const double serverElapsed = server && last ? static_cast<double>(*server - *last) / 1000.0 : 0.0;
  const double clientElapsed =
      static_cast<double>(
          ToolDateTime::LocalNow().ToUnixMilliseconds() -
          std::chrono::duration_cast<std::chrono::milliseconds>(info->currentTimeClient.time_since_epoch()).count()) /
      1000.0;
  const double remaining = info->secondsTimeout - (serverElapsed + clientElapsed);
  if (remaining > 0) {
    isVideoTimeout = false;
    SetWatchVideoButton();
    TimeCountCoroutine = StartCoroutine(IETimeCountDown(remaining));
  } else {
    isVideoTimeout = true;
    SetWatchVideoButton();
  }
}

eng::Routine UIVideoRewardShower::IETimeCountDown(double seconds) {
  for (;;) {
    // Tested before the subtraction, so the frame that drops below zero still shows "00:00" and
    // the button opens one frame later.
    if (seconds <= 0) {
      isVideoTimeout = true;
      SetWatchVideoButton();
      co_return;
    }
    seconds -= world().clock().deltaTime;
    screen::ShowText(txtTimeCountDown, CountDownText(seconds));
    co_await eng::NextFrame();
  }
}

void UIVideoRewardShower::ShowRewardedVideoButtonClicked() {
  auto& kit = ShowerAds(*this);
  if (!kit.IsRewardedVideoAvailable()) {
    ShowerPopup("notify_video_not_available");
    ShowerLogWatch(false);
    return;
  }
  kit.ShowRewardedVideo();
  // This mark outlasts isUIWatchVideo: that one is cleared as the video closes, this one by
  // IWaitSpawnReward two seconds later.
  isWatchingVideoReward = true;
  ShowerLogWatch(true);
  isUIWatchVideo = true;
}

void UIVideoRewardShower::OnClosed() {
  if (!isUIWatchVideo) return;
  // isRewarded is reliable here only because the opened event cleared it, so a reward from an
  // earlier video does not spawn again.
  if (isRewarded)
    if (GarageShell* shell = GarageShell::Current()) shell->SpawnVideoReward();
  StartCoroutine(IWaitSpawnReward());
  StartCoroutine(IDeactiveButtonForSecond());
  isUIWatchVideo = false;
}

// A video that never showed ends like a closed one without reward, so the
// connection layer does not skip its disconnect handling for good.
void UIVideoRewardShower::OnShowFailed() {
  ShowerPopup("notify_video_failed");
  if (!isUIWatchVideo) return;
  isUIWatchVideo = false;
  isRewarded = false;
  StartCoroutine(IWaitSpawnReward());
}

eng::Routine UIVideoRewardShower::IWaitSpawnReward() {
  co_await eng::WaitSeconds(2);
  isWatchingVideoReward = false;
}

eng::Routine UIVideoRewardShower::IDeactiveButtonForSecond() {
  if (eng::ui::Button* button = btnWatchVideo.get()) button->SetInteractable(false);
  co_await eng::WaitSeconds(5);
  // Runs the full test instead of simply enabling the button, so it stays locked if the wait or
  // the limit applies by then.
  SetWatchVideoButton();
}

void UIVideoRewardShower::LoadDemandOnlyRewardedVideo() {
  ShowerAds(*this).LoadDemandOnlyRewardedVideo(REWARDED_INSTANCE_ID);
}

void UIVideoRewardShower::ShowDemandOnlyRewardedVideo() {
  auto& kit = ShowerAds(*this);
  if (kit.IsDemandOnlyRewardedVideoAvailable(REWARDED_INSTANCE_ID))
    kit.ShowDemandOnlyRewardedVideo(REWARDED_INSTANCE_ID);
}
