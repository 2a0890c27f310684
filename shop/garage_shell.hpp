#pragma once
// What the garage, the rewarded videos and the auto bonus ask of the menu
// shell beyond `MenuShell`: the wallet, the car-model rack, the shop, the
// video popup and the reward popups. The menu registers it at composition;
// `Current()` is null while the shell is not up.
#include <cstdint>
#include <string>
#include <vector>

#include "common/view_link.hpp"
#include "data/records/shop_records.hpp"

class GarageShell : public ViewLink<GarageShell> {
 public:
  virtual ~GarageShell() = default;
  virtual bool Up() const { return false; }
  virtual std::int64_t UserCoins() const { return 0; }
  virtual std::int64_t UserGems() const { return 0; }
  // Shows the rack's model of car `carID` at model level `level`.
  virtual void ShowCarModel(int /*carID*/, int /*level*/) {}
  virtual void HideCarModels() {}
  // Shows the rack again (the auto bonus closing over a screen with models).
  virtual void ShowCarModels() {}
  // Opens the shop (the confirmation's way to more coins or gems).
  virtual void ShowShop() {}
  // The video popup with the text of `key` in the current language.
  virtual void ShowVideoRewardPopup(const std::string& /*key*/) {}
  // The floating gem label of a rewarded home-screen video.
  virtual void SpawnVideoReward() {}
  // The reward popup with `list` under the title of `type`.
  virtual void ShowPopupReward(const std::vector<RovarkGenericInfor::RewardDetail>& /*list*/, int /*type*/) {}
};
