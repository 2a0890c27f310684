#pragma once
// The tasks and trophy screen. Binds `instance` while it lives; the task flow
// fills it in.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class Achievement : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<Achievement>> instance;

  // The task being claimed (its id), none when nothing is chosen.
  std::optional<int> choosenTask;
  int claims = 0;
  int finishedClaims = 0;
  int purchaseErrors = 0;
  std::string trophyGift;
  int trophyId = 0;

  void Awake() override { instance = this; }
  void RewardClaim(const std::string&, int, int, int) { ++claims; }
  void WaitFinishClaim() { ++finishedClaims; }
  void ShowPurchaseError() { ++purchaseErrors; }
  void DecodeTrophiesReward(const std::string& gift, int id) {
    trophyGift = gift;
    trophyId = id;
  }

  // Entries used by the menu store (the task flow fills them in).
  bool isBindDaily = false;
  bool isBindAchievement = false;
  bool isFirstOpenTrophy = false;
  bool isDoneLoadTrophy = false;
  int bindAchievementItems = 0;
  int reloadItemList = 0;
  int bindDailyTask = 0;
  int startBindingAchievement = 0;
  int trophyDataWaits = 0;
  std::vector<int> refreshedTaskIds;
  std::vector<int> shownTaskPrices;  // gem prices of refreshing and finishing now
  void BindAchievementItemsList(bool) { ++bindAchievementItems; }
  void ReloadItemList(bool) { ++reloadItemList; }
  void BindDailyTask() { ++bindDailyTask; }
  void LogTaskRefreshEvent(int taskId) { refreshedTaskIds.push_back(taskId); }
  void StartBindingAchievementItemsList(bool) { ++startBindingAchievement; }
  void InitCurrentTaskInfor(int gemsRefresh, int gemsFinishNow) { shownTaskPrices = {gemsRefresh, gemsFinishNow}; }
  // Waits for the rank ladder and the trophy lists, then builds the trophy road.
  eng::Routine IEWaitTrophyData();
};
