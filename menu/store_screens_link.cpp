/*
 * Carries updates from the menu store to the shop, garage, daily login, friends and tasks screens.
 * The store calls the StoreScreens interface; the class here finds the target through its bound
 * handle at that moment and calls it only if it exists. An update for a screen that is not there
 * is therefore dropped, not queued. Some calls report whether the screen was found, and some also
 * require it to be visible. Nothing is stored here except flags set on the tasks screen.
 */
#include "menu/store_screens_link.hpp"

#include "data/menu/store_screens.hpp"
#include "shop/daily_login_controller.hpp"
#include "shop/garage/garage_controller.hpp"
#include "shop/garage/ui_video_reward_shower.hpp"
#include "shop/store/shop.hpp"
#include "social/friends/friends.hpp"
#include "social/friends/new_friend_request.hpp"
#include "social/tasks/achievement.hpp"

namespace {

// Accepts null, which counts as not active. The test covers the parents too, so a screen that is
// switched on under a hidden parent is also inactive.
bool Active(const eng::Component* screen) { return screen && screen->gameObject().activeInHierarchy(); }

// The screens of the current world, found through the handles they bind.
class FeatureScreens final : public StoreScreens {
 public:
  bool DailyLoginUp() override { return DailyLoginController::_dailyLogin.get() != nullptr; }
  bool DailyLoginInstantiateItems() override {
    DailyLoginController* controller = DailyLoginController::_dailyLogin.get();
    if (controller) controller->instantiateDailyLoginItems();
    // Tells the caller whether the screen was there to take the update, not whether any item was
    // made. DailyRewardInstantiateItems answers in the same way.
    return controller != nullptr;
  }
  void DailyLoginClose() override {
    if (auto* controller = DailyLoginController::_dailyLogin.get()) controller->closeDailyLoginPopup();
  }
  bool DailyRewardUp() override { return DailyLoginRewardController::_dailyReward.get() != nullptr; }
  bool DailyRewardInstantiateItems() override {
    DailyLoginRewardController* popup = DailyLoginRewardController::_dailyReward.get();
    if (popup) popup->instantiateRewardItem();
    return popup != nullptr;
  }

  void FriendsBindList() override {
    if (auto* friends = Friends::_friends.get()) friends->BindFriendsList();
  }
  void FriendsShowRequestedAddFriendStatus(bool show) override {
    if (auto* friends = Friends::_friends.get()) friends->ShowRequestedAddFriendStatus(show);
  }
  void NewFriendRequestUpdate(int count) override {
    if (auto* counter = NewFriendRequest::instance.get()) counter->updateRequest(count);
  }
  void MenuFriendRequestNotify(bool isShow, int count) override {
    if (auto* badge = MenuRequestNotice::instance.get()) badge->Show(isShow, count);
  }

  // The full refresh of the garage. GarageShowSlots repeats only its two middle steps, for when
  // the garage details and the video reward timer need no update.
  void GarageShowInfo() override {
    if (auto* garage = GarageController::_garage.get()) {
      garage->InitGaraInfor();
      garage->InitGarageSlots();
      garage->BindCarList();
      garage->CheckTimeWatchVideoReward();
    }
  }
  void GarageShowSlots() override {
    if (auto* garage = GarageController::_garage.get()) {
      garage->InitGarageSlots();
      garage->BindCarList();
    }
  }
  void VideoRewardBind() override {
    if (auto* button = UIVideoRewardShower::_uiVideoReward.get()) button->BindVideoRewardData();
  }

  void ShopBindGridData() override {
    if (auto* shop = Shop::shop.get()) shop->BindGridData();
  }
  void ShopBindCarsGridData(int gemRefresh, int maxRefresh, int curRefresh, const rec::Text& currentDate,
                            const rec::Text& nextDate) override {
    // Stricter than ShopBindGridData above: the car offers are bound only while the shop is
    // visible, and a shop that exists but is hidden ignores them.
    if (auto* shop = Shop::shop.get(); Active(shop)) {
      shop->BindCarsGridData(gemRefresh, maxRefresh, curRefresh, currentDate, nextDate);
    }
  }

  void TasksBindAchievementItemsList() override {
    if (auto* screen = Tasks(); Active(screen)) screen->BindAchievementItemsList(false);
  }
  // Runs on a hidden screen too, unlike TasksBindAchievementItemsList; the daily task is bound
  // after the list has been reloaded.
  void TasksReloadItemList(bool isRefresh) override {
    if (auto* screen = Tasks()) {
      screen->ReloadItemList(isRefresh);
      screen->BindDailyTask();
    }
  }
  void TasksLogTaskRefreshEvent(int taskId) override {
    if (auto* screen = Tasks()) screen->LogTaskRefreshEvent(taskId);
  }
  void TasksBindDailyTask() override {
    if (auto* screen = Tasks()) screen->BindDailyTask();
  }
  void TasksRebind() override {
    if (auto* screen = Tasks()) {
      // Both flags are cleared even while the screen is hidden, so its lists no longer count as
      // bound. Binding starts here only if the screen is visible, and after the clearing, so it
      // does not see the old flags.
      screen->isBindDaily = false;
      screen->isBindAchievement = false;
      if (Active(screen)) screen->StartBindingAchievementItemsList(false);
    }
  }
  void TasksInitCurrentTaskInfor(int gemsRefresh, int gemsFinishNow) override {
    if (auto* screen = Tasks()) screen->InitCurrentTaskInfor(gemsRefresh, gemsFinishNow);
  }
  std::optional<eng::Routine> TrophiesWaitData() override {
    Achievement* screen = Tasks();
    // An empty result tells the caller that there is no screen and so nothing to wait for.
    if (!screen) return std::nullopt;
    // The flags are set before the waiting routine is created, so the wait cannot take an earlier
    // load for the one now expected.
    screen->isFirstOpenTrophy = true;
    screen->isDoneLoadTrophy = false;
    return screen->IEWaitTrophyData();
  }

 private:
  static Achievement* Tasks() { return Achievement::_achievement.get(); }
};

}  // namespace

void RegisterStoreScreensLink() { StoreScreens::Provide<FeatureScreens>(); }
