#pragma once
// The rewarded-video button of the menu. Binds `_uiVideoReward` while it
// lives; the video flow fills it in.
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class UIVideoRewardShower : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<UIVideoRewardShower>> _uiVideoReward;

  // A rewarded video is playing (the connection layer keeps quiet meanwhile).
  bool isWatchingVideoReward = false;

  void Awake() override { _uiVideoReward = this; }
  // Starts the button's countdown from the store's server and client clocks.
  void BindVideoRewardData() { ++binds; }

  int binds = 0;
};
