#pragma once
// The daily-login panel and the popup of collected rewards, each on its
// popup's object. Each binds its static once its popup first shows.
#include <string>

#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"

// The calendar of days, with one collect button that claims every reached,
// uncollected day.
class DailyLoginController : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<DailyLoginController>> _dailyLogin;

  // Scene-supplied: the day list's parent, the day template (a DailyLoginItem),
  // the collect button and its two looks.
  eng::Ref<eng::GameObject> dailyContent;
  eng::Template dailyLoginItem;
  eng::Ref<eng::ui::Button> btnCollect;
  eng::ui::Sprite spActiveBtn, spDeativeBtn;
  std::string uid;  // the user the days were last requested for

  void Awake() override { _dailyLogin = this; }
  // Asks for the days when none are stored or the signed-in user changed.
  void OnEnable() override;
  // Rebuilds the day list from the store, in day order.
  void instantiateDailyLoginItems();
  // The collect button: the store waits for the reply, the request goes out.
  void collectAllRewards();
  // Deactivates the panel's object.
  void closeDailyLoginPopup() { gameObject().SetActive(false); }
};

// The rewards of the last collect, one DailyRewardItem each.
class DailyLoginRewardController : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<DailyLoginRewardController>> _dailyReward;

  // Scene-supplied: the list's parent (with a content size fitter) and the
  // reward template (a DailyRewardItem).
  eng::Ref<eng::GameObject> listContent;
  eng::Template rewardItem;

  void Awake() override { _dailyReward = this; }
  // Nothing collected to show: the popup hides itself.
  void OnEnable() override;
  // Lists the store's collected rewards with a value above 0.
  void instantiateRewardItem();
  // The close button: the home screen opens the chests received, if any.
  void closePopupReward();
};
