#pragma once
// The idle auto-bonus panel. Binds `instance` while it lives; the panel flow
// fills it in.
#include <string>

#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class AutoBonusControl : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<AutoBonusControl>> instance;

  std::string carList, incomeReward, currentReward, timeStart, currentTimeServer, reward;
  int maxSlot = 0;
  int savedBinds = 0;

  void Awake() override { instance = this; }
  void LoadAutoBonusInfor(const std::string& cars, const std::string& income, const std::string& current, int slots,
                          const std::string& start, const std::string& now) {
    carList = cars;
    incomeReward = income;
    currentReward = current;
    maxSlot = slots;
    timeStart = start;
    currentTimeServer = now;
  }
  void BindCalculateInfor(bool isSaved) {
    if (isSaved) ++savedBinds;
  }
  void RewardClaim(const std::string& json) { reward = json; }
};
