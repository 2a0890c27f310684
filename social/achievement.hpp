#pragma once
// The tasks and trophy screen. Binds `_achievement` while it lives; the task flow
// fills it in.
#include <optional>
#include <string>
#include <vector>

#include "data/records/shop_records.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"

class Achievement : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<Achievement>> _achievement;

  // The task being claimed (its id), none when nothing is chosen.
  std::optional<int> choosenTask;
  // The tab shown: 0 daily tasks, 1 achievements, 2 the trophy road.
  int tabIndex = 0;
  // Chests won by the last trophy claim, waiting for the home screen to reveal them.
  std::vector<RovarkGenericInfor::BoxRewardDetail> listBoxes;

  // Scene-supplied: the daily and the achievement task lists, the task
  // prices, and the popups of a claimed reward, a trophy reward and a failed
  // purchase.
  eng::Ref<eng::GameObject> listDaily, listAchievements;
  eng::Ref<eng::ui::Text> txtGemsRefresh, txtGemsFinishNow;
  eng::Ref<eng::GameObject> popupReward, popupTrophyReward, popupPurchaseError;

  // Binds `_achievement` and subscribes to the task and trophy reward replies.
  void Awake() override;
  void RewardClaim(const std::string&, int, int, int);
  // Waits for the claim's end (the task flow fills it in).
  void WaitFinishClaim() {}
  void ShowPurchaseError();
  void DecodeTrophiesReward(const std::string& gift, int id);
  // Chooses the trophy tab (its panel and the trophy road's data wait come with the tab switching).
  void ShowTrophies() { tabIndex = 2; }

  // Entries used by the menu store (the task flow fills them in).
  bool isBindDaily = false;
  bool isBindAchievement = false;
  bool isFirstOpenTrophy = false;
  bool isDoneLoadTrophy = false;
  // The task lists were asked for the signed-in user; a language change clears it.
  bool isSendRequested = false;
  // The daily task whose refresh was asked, -1 for none.
  int taskIDERefresh = -1;
  // The achievement list: one item per weekly and main task.
  void BindAchievementItemsList(bool);
  // Empties the daily list for the next bind.
  void ReloadItemList(bool);
  // The daily list: one item per daily task.
  void BindDailyTask();
  // Logs the refresh of the asked task once the refreshed list names it.
  void LogTaskRefreshEvent(int taskId);
  void StartBindingAchievementItemsList(bool isRefresh) { BindAchievementItemsList(isRefresh); }
  // The gem prices of refreshing the daily tasks and of finishing one now.
  void InitCurrentTaskInfor(int gemsRefresh, int gemsFinishNow);
  // Waits for the rank ladder and the trophy lists, then builds the trophy road.
  // The wait runs on the store's object and holds this screen by weak handle:
  // a screen destroyed before the data arrives ends the wait untouched.
  eng::Routine IEWaitTrophyData() { return WaitTrophyData(this); }

 private:
  static eng::Routine WaitTrophyData(eng::Ref<Achievement> screen);
};
