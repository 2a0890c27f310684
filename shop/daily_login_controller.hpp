#pragma once
// The daily-login panel and the popup of collected rewards, each on its
// popup's object. Each binds its static once its popup first shows; the
// daily-login flow fills them in.
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class DailyLoginController : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<DailyLoginController>> _dailyLogin;

  // Scene-supplied: the calendar's row container.
  eng::Ref<eng::GameObject> calendar;

  void Awake() override { _dailyLogin = this; }
  // Rebuilds the calendar rows from the store: one per day.
  void instantiateDailyLoginItems();
  // Deactivates the panel's object.
  void closeDailyLoginPopup() { gameObject().SetActive(false); }
};

class DailyLoginRewardController : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<DailyLoginRewardController>> _dailyReward;

  // Scene-supplied: the list of collected rewards.
  eng::Ref<eng::GameObject> rewardList;

  void Awake() override { _dailyReward = this; }
  // Lists the store's collected rewards: one item per reward.
  void instantiateRewardItem();
};
