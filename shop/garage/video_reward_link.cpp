#include "shop/garage/video_reward_link.hpp"

#include "net/video_reward_view.hpp"
#include "shop/garage/ui_video_reward_shower.hpp"

namespace {

// Reads the button of the current world; no button means no video.
class VideoRewardButton final : public VideoRewardView {
 public:
  bool isWatchingVideoReward() const override {
    const UIVideoRewardShower* button = UIVideoRewardShower::_uiVideoReward.get();
    return button && button->isWatchingVideoReward;
  }
};

}  // namespace

void RegisterVideoRewardLink() { VideoRewardView::Provide<VideoRewardButton>(); }
