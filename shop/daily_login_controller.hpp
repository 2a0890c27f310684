#pragma once
// The daily-login panel and the popup of collected rewards. Each binds its
// static while it lives; the daily-login flow fills them in.
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class DailyLoginController : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<DailyLoginController>> _dailyLogin;

  void Awake() override { _dailyLogin = this; }
  // Rebuilds the calendar rows from the store.
  void instantiateDailyLoginItems() { ++calendarBuilds; }
  // Deactivates the panel's object.
  void closeDailyLoginPopup() {
    ++closes;
    gameObject().SetActive(false);
  }

  int calendarBuilds = 0;
  int closes = 0;
};

class DailyLoginRewardController : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<DailyLoginRewardController>> _dailyReward;

  void Awake() override { _dailyReward = this; }
  // Lists the store's collected rewards.
  void instantiateRewardItem() { ++rewardListings; }

  int rewardListings = 0;
};
