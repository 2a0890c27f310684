#pragma once
// The home screen's rewarded-video button: the daily limit, the cooldown
// between two videos, the video through the ad kit and its report, and the
// watching mark the connection layer reads while a video is on screen.
#include <string>

#include "engine/core/per_world.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "shop/garage/ad_subscriptions.hpp"

class UIVideoRewardShower : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<UIVideoRewardShower>> _uiVideoReward;
  static constexpr const char* REWARDED_INSTANCE_ID = "0";

  // A rewarded video of either button is on screen or closed less than 2 s ago.
  bool isWatchingVideoReward = false;
  bool isVideoTimeout = false, isReachLimit = false, isUIWatchVideo = false, isRewarded = false;

  // Scene-supplied.
  eng::Ref<eng::ui::Button> btnWatchVideo;
  eng::Ref<eng::ui::Text> txtTimeCountDown, txtRewardValue;
  eng::Ref<eng::GameObject> RewardDes;

  void Awake() override;
  void OnDestroy() override { ads_.Clear(); }
  void Update() override;

  void ShowRewardedVideoButtonClicked();
  // Applies the last "video_reward_get": the limit or the cooldown.
  void BindVideoRewardData();
  void SetWatchVideoButton();
  // The garage's video: the mark set as it starts, cleared 2 s after it closed.
  void StartWatchVideoReward() { isWatchingVideoReward = true; }
  void WaitAfterCloseVideoReward() { StartCoroutine(IWaitSpawnReward()); }
  void LoadDemandOnlyRewardedVideo();
  void ShowDemandOnlyRewardedVideo();

  // "1:02:05" for 3725 s, "00:59" for 59 s.
  static std::string CountDownText(double seconds);

 private:
  eng::Routine IETimeCountDown(double seconds);
  eng::Routine IWaitSpawnReward();
  eng::Routine IDeactiveButtonForSecond();
  void OnClosed();
  void OnShowFailed();

  eng::RoutineHandle TimeCountCoroutine;
  AdSubscriptions ads_;
};
