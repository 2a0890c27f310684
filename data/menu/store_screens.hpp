#pragma once
// What the menu store asks of the feature screens after a decode (the daily
// login, friends, garage, reward-video button, shop and tasks screens). The
// features implement it and register the implementation at composition; with
// none registered every call finds no screen. A `bool` result tells whether
// the screen was there.
#include <optional>

#include "common/view_link.hpp"
#include "data/fields/types.hpp"
#include "engine/core/routine.hpp"

class StoreScreens : public ViewLink<StoreScreens> {
 public:
  virtual ~StoreScreens() = default;

  // The registered screens, or the empty set.
  static StoreScreens& Get() { return RegisteredOrEmpty(); }

  virtual bool DailyLoginUp() { return false; }
  virtual bool DailyLoginInstantiateItems() { return false; }
  virtual void DailyLoginClose() {}
  virtual bool DailyRewardUp() { return false; }
  virtual bool DailyRewardInstantiateItems() { return false; }

  virtual void FriendsBindList() {}
  virtual void FriendsShowRequestedAddFriendStatus(bool) {}
  virtual void NewFriendRequestUpdate(int) {}
  // The menu's request badge: shown or hidden, with its count.
  virtual void MenuFriendRequestNotify(bool, int) {}

  // The garage's info, slots, car list and video-reward wait.
  virtual void GarageShowInfo() {}
  // The garage's slots and car list.
  virtual void GarageShowSlots() {}
  virtual void VideoRewardBind() {}

  virtual void ShopBindGridData() {}
  // Only while the shop is active in the hierarchy.
  virtual void ShopBindCarsGridData(int, int, int, const rec::Text&, const rec::Text&) {}

  // Only while the tasks screen is active in the hierarchy.
  virtual void TasksBindAchievementItemsList() {}
  // Reloads the items and binds the daily tasks.
  virtual void TasksReloadItemList(bool) {}
  virtual void TasksLogTaskRefreshEvent(int) {}
  virtual void TasksBindDailyTask() {}
  // Marks the lists unbound and, while active, starts binding the achievements.
  virtual void TasksRebind() {}
  virtual void TasksInitCurrentTaskInfor(int, int) {}
  // Marks the trophies as loading and gives the wait for their data, to run
  // on the store's object (it holds the screen by weak handle); nothing
  // without the screen.
  virtual std::optional<eng::Routine> TrophiesWaitData() { return std::nullopt; }
};
