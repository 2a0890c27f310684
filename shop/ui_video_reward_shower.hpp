#pragma once
// The rewarded-video button of the menu. Binds `_uiVideoReward` while it
// lives; the video flow fills it in.
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"

class UIVideoRewardShower : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<UIVideoRewardShower>> _uiVideoReward;

  // A rewarded video is playing (the connection layer keeps quiet meanwhile).
  bool isWatchingVideoReward = false;

  // Scene-supplied: the button and its gem reward text.
  eng::Ref<eng::GameObject> btnVideoReward;
  eng::Ref<eng::ui::Text> txtGems;

  void Awake() override { _uiVideoReward = this; }
  // Shows the button while today's videos are not used up, with the gems a
  // video gives (the video flow adds the countdown).
  void BindVideoRewardData();
  // Refreshes the watch-video button as the home screen opens.
  void SetWatchVideoButton() { BindVideoRewardData(); }
};
