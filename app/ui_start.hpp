#pragma once
// Starts the ad-mediation kit once its scene starts (before any rewarded
// video is asked for) and tells it of the application's pauses.
#include <string>

#include "engine/core/world.hpp"

class UIStart : public eng::Component {
 public:
  // The kit's application key: setting "ads.appKey", with the shipped key as default.
  static constexpr const char* kAppKeySetting = "ads.appKey";
  static constexpr const char* kDefaultAppKey = "5b7e21f4";
  static constexpr const char* kRewardedVideo = "REWARDED_VIDEO";
  static std::string appKey();

  void Start() override;
  void OnApplicationPause(bool paused) override;
};
