#pragma once
// What the friends screen and the mailbox ask of the menu shell beyond the
// leaderboards' services (avatars, button locks and the click sound, in
// rank_menu.hpp): the reward popup, the back operation, the car-model rack,
// the card-opening panel and the claim sound. The menu registers it at
// composition; `Current()` is null while the shell is not up.
#include <vector>

#include "common/view_link.hpp"
#include "data/records/shop_records.hpp"

class SocialMenu : public ViewLink<SocialMenu> {
 public:
  virtual ~SocialMenu() = default;
  virtual bool Up() const { return false; }
  virtual void ShowPopupReward(const std::vector<RovarkGenericInfor::RewardDetail>& /*list*/, int /*type*/) {}
  virtual void ButtonBackClicked() {}
  // Shows the car-model rack again.
  virtual void ShowPlayerObjects() {}
  virtual void ClosePanelOpenCard() {}
  virtual void ButtonClaimClicked() {}
};
