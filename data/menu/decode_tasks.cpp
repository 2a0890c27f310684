// The four task lists, the merge of task progress and the claimable counters.
#include <algorithm>

#include "data/menu/menu_data.hpp"
#include "data/menu/menu_keys.hpp"
#include "data/menu/store_screens.hpp"
#include "net/menu_shell.hpp"

namespace R = RovarkGenericInfor;
using jr::Json;

namespace {

// The action id is read for daily tasks only; the other lists pass false and keep the field's
// default.
R::TaskInfo ReadTask(const Json& element, bool withAction) {
  auto task = jr::Read<R::TaskInfo>(element, menu_keys::kTask);
  if (withAction) task.actionId = jr::Int(element, "actionId");
  task.listGift = menu_keys::ReadList<R::GirfInfo>(jr::Get(element, "gift"), menu_keys::kGift);
  return task;
}

// std::sort is not stable, so tasks with equal ordering may come out in any relative order.
void SortByOrdering(std::vector<R::TaskInfo>& tasks) {
  std::sort(tasks.begin(), tasks.end(),
            [](const R::TaskInfo& a, const R::TaskInfo& b) { return a.ordering < b.ordering; });
}

int CountClaimable(const std::vector<R::TaskInfo>& tasks) {
  return static_cast<int>(
      std::count_if(tasks.begin(), tasks.end(), [](const R::TaskInfo& t) { return t.IsClaimable(); }));
}

}  // namespace

// Negative counts are stored as 0, so a counter never goes below zero. The menu is told only after
// all the counters are in place.
void MenuDataStore::DecodeNewAchievement(int numberFinishDaily, int numberFinishWeekly, int numberFinishMain,
                                         int numberFinishSeason, int numberFinishTrophies) {
  claimableInDaily = std::max(numberFinishDaily, 0);
  claimableInWeekly = std::max(numberFinishWeekly, 0);
  claimableInMain = std::max(numberFinishMain, 0);
  claimableInSeason = std::max(numberFinishSeason, 0);
  claimableInTrophy = std::max(numberFinishTrophies, 0);
  if (MenuShell* menu = MenuShell::Current()) menu->SetupMissionNoti();
}

void MenuDataStore::DecodeTasks(const Text& strTasksInfo) {
  auto root = jr::Parse(strTasksInfo);
  // An empty object is treated like a text that does not parse: lists, counters and ready flags
  // all stay as they were.
  if (!root || !jr::IsObject(*root) || jr::Count(*root) == 0) return;

  std::vector<R::TaskInfo> weekly;
  for (const auto& element : jr::Elements(*root, "weekly")) weekly.push_back(ReadTask(element, false));
  SortByOrdering(weekly);
  listWeeklyTasks = std::move(weekly);
  claimableInWeekly = CountClaimable(listWeeklyTasks);  // recounted, never added to an old count

  // Starts again from zero and then runs across both lists below: two main tasks and one season
  // task with state 1 give 3. Weekly and daily tasks are not counted here.
  taskCompletedCount = 0;
  for (auto [key, list] : {std::pair{"main", &listMainTasks}, std::pair{"season", &listSeasonTasks}}) {
    std::vector<R::TaskInfo> tasks;
    for (const auto& element : jr::Elements(*root, key)) {
      tasks.push_back(ReadTask(element, false));
      if (tasks.back().state == 1) ++taskCompletedCount;
    }
    SortByOrdering(tasks);
    *list = std::move(tasks);
  }

  // The same text also carries the daily tasks. Passing false twice logs no refresh events and
  // leaves out the daily bind, as the whole screen is bound at the end.
  DecodeDailyTasks(strTasksInfo, false, false);
  isTaskReady = true;
  // DecodeUserTrophies does the mirror step with isTaskReady, so whichever of the two decoders
  // finishes second turns the flag true, in either order.
  isAchievementReady = isTrophyReady;
  StoreScreens::Get().TasksBindAchievementItemsList();
}

void MenuDataStore::DecodeDailyTasks(const Text& strTasksInfo, bool isRefresh, bool isBindData) {
  // An absent text skips the decode and only rebinds the current list, whatever isBindData says. A
  // text that is present but unusable asks the screen to reload and changes no data.
  if (strTasksInfo) {
    auto root = jr::Parse(strTasksInfo);
    if (!root || !jr::IsObject(*root) || jr::Count(*root) == 0) {
      StoreScreens::Get().TasksReloadItemList(isRefresh);
      return;
    }
    gemsRefreshTask = jr::Int(*root, "refreshGem");
    gemsFinishTaskNow = jr::Int(*root, "finishNowGem");
    std::vector<R::TaskInfo> daily;
    for (const auto& element : jr::Elements(*root, "daily")) {
      daily.push_back(ReadTask(element, true));
      if (isRefresh) {
        StoreScreens::Get().TasksLogTaskRefreshEvent(daily.back().id);
      }
    }
    // Not sorted by ordering, unlike the other lists: daily tasks keep the reply's order until
    // UpdateTaskNode moves claimed ones to the end.
    listDailyTasks = std::move(daily);
    claimableInDaily = CountClaimable(listDailyTasks);  // recounted, never added to an old count
    if (!isBindData) return;
  }
  StoreScreens::Get().TasksBindDailyTask();
}

void MenuDataStore::DecodeTaskProcess(const Text& strTaskInfor) {
  std::vector<R::TaskInfo> nodes;
  // If the text does not parse, the node list stays empty and UpdateTasksList still refreshes the
  // counters' display and the screen.
  if (auto root = jr::Parse(strTaskInfor)) nodes = menu_keys::ReadList<R::TaskInfo>(*root, menu_keys::kTaskProgress);
  UpdateTasksList(nodes);
}

void MenuDataStore::UpdateTasksList(const std::vector<R::TaskInfo>& listTasks) {
  for (const auto& node : listTasks) UpdateTaskNode(&node);
  // Passes the counters back unchanged; the call is made for its notification of the menu, once
  // after all nodes instead of once per node.
  DecodeNewAchievement(claimableInDaily, claimableInWeekly, claimableInMain, claimableInSeason, claimableInTrophy);
  StoreScreens::Get().TasksRebind();
}

void MenuDataStore::UpdateTaskNode(const R::TaskInfo* taskNode) {
  if (!taskNode) return;
  // Without this copy, moving or erasing the matching daily task could change the node while the
  // later lists still need it.
  const R::TaskInfo node = *taskNode;  // the node may live in one of the lists

  // Daily: a task the node marks as claimed moves to the end of the list,
  // keeping its own fields beside the merged ones.
  std::size_t moved = 0;
  // With ids 5, 7, 9 and a claimed node 5, the list becomes 7, 9, 5 and moved becomes 1, so the
  // walk ends before the 5 at the back. Without that limit it would match again and be moved
  // forever.
  for (auto it = listDailyTasks.begin(); it != listDailyTasks.end() - static_cast<std::ptrdiff_t>(moved);) {
    if (it->id != node.id) {
      ++it;
      continue;
    }
    it->reward = node.reward;
    it->state = node.state;
    it->currentValue = node.currentValue;
    if (it->reward == 0) {
      ++it;
      continue;
    }
    R::TaskInfo claimed = std::move(*it);
    // erase returns the element that followed, so the iterator is not advanced here. Erasing
    // before appending also leaves room for the push_back, which then does not reallocate the
    // list.
    it = listDailyTasks.erase(it);
    listDailyTasks.push_back(std::move(claimed));
    ++moved;  // appended nodes are not walked again
  }
  claimableInDaily = CountClaimable(listDailyTasks);

  // Weekly, main and season: the node's progress merges into the named task.
  for (auto [list, counter] :
       {std::pair{&listWeeklyTasks, &claimableInWeekly}, std::pair{&listMainTasks, &claimableInMain},
        std::pair{&listSeasonTasks, &claimableInSeason}}) {
    for (auto& task : *list) {
      if (task.id != node.id) continue;
      task.currentValue = node.currentValue;
      task.completeValue = node.completeValue;
      task.state = node.state;
      task.reward = node.reward;
    }
    *counter = CountClaimable(*list);
  }
}

void MenuDataStore::ShowDailyTaskValue() {
  StoreScreens::Get().TasksInitCurrentTaskInfor(gemsRefreshTask, gemsFinishTaskNow);
}
