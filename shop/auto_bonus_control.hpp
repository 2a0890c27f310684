#pragma once
// The idle auto-bonus panel. Binds `instance` while it lives and takes the
// auto-battle replies; the panel flow fills it in.
#include <string>

#include "common/screen_widgets.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class AutoBonusControl : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<AutoBonusControl>> instance;

  // The panel's last server values, decoded by the panel flow.
  std::string carList, incomeReward, currentReward, timeStart, currentTimeServer;
  int maxSlot = 0;

  // Scene-supplied: the saved mark and the popup of a claimed reward.
  eng::Ref<eng::GameObject> imgSaved, popupReward;

  // Binds `instance` and subscribes to the auto-battle replies.
  void Awake() override;
  void LoadAutoBonusInfor(const std::string& cars, const std::string& income, const std::string& current, int slots,
                          const std::string& start, const std::string& now) {
    carList = cars;
    incomeReward = income;
    currentReward = current;
    maxSlot = slots;
    timeStart = start;
    currentTimeServer = now;
  }
  void BindCalculateInfor(bool isSaved) { screen::Show(imgSaved, isSaved); }
  void RewardClaim(const std::string&) { screen::Show(popupReward, true); }
  // The panel closes (the home screen closes it as it opens).
  void Close() { gameObject().SetActive(false); }
};
