#pragma once
// The garage's watch-video button: a watched video speeds up the repair in
// the selected slot ("garage_video_reward" once it closed rewarded). Sets the
// menu's watching mark while the video is on screen.
#include "engine/core/world.hpp"
#include "shop/garage/ad_subscriptions.hpp"

class ShowRewardedVideoScript : public eng::Component {
 public:
  static constexpr const char* REWARDED_INSTANCE_ID = "0";

  bool isGarageWatchVideo = false, isRewarded = false;

  void Awake() override;
  void OnDestroy() override { ads_.Clear(); }

  void ShowRewardedVideoButtonClicked();
  void LoadDemandOnlyRewardedVideo();
  void ShowDemandOnlyRewardedVideo();

 private:
  void OnClosed();
  void OnShowFailed();
  AdSubscriptions ads_;
};
