#pragma once
// What the connection manager asks of the rewarded-video button: whether a
// video is playing, so that a dropped link shows no popup over it. The shop
// implements it and registers it at composition; without one no video plays.
#include "common/view_link.hpp"

class VideoRewardView : public ViewLink<VideoRewardView> {
 public:
  virtual ~VideoRewardView() = default;
  virtual bool isWatchingVideoReward() const { return false; }
};
