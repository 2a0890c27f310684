/*
 * Turns task and trophy claim replies into popups and sizes the task lists from the menu store.
 * Awake binds the screen and subscribes to both replies, where status 1 means a granted claim. The
 * binding methods dereference the store, so it must exist before they run.
 */
#include "social/achievement.hpp"

#include "common/manage_event_log.hpp"
#include "common/screen_widgets.hpp"
#include "data/menu/menu_data.hpp"
#include "net/messages/sc_social.hpp"
#include "net/reactions.hpp"

void Achievement::Awake() {
  _achievement = this;
  // The claimed task's reward, or the failed claim's error (the wallet is
  // the shell's).
  OSNet::Reactions<OSNet::SCTaskReward>::Subscribe(*this, [](Achievement& self, OSNet::SCTaskReward& m) {
    if (m.status == 1) {
      self.RewardClaim(rec::TextString(m.gift), m.type, m.taskId, m.taskType);
      self.WaitFinishClaim();
      return;
    }
    // A failed claim leaves no task chosen, so the refused id is not kept as the one being
    // claimed.
    self.choosenTask.reset();
    self.ShowPurchaseError();
  });
  // A claimed trophy's reward (the trophy badge is asked for afterwards).
  OSNet::Reactions<OSNet::SCTrophiesReward>::Subscribe(*this, [](Achievement& self, OSNet::SCTrophiesReward& m) {
    if (m.status == 1) self.DecodeTrophiesReward(rec::TextString(m.giftDetailData), m.id);
  });
}

void Achievement::RewardClaim(const std::string&, int, int, int) { screen::Show(popupReward, true); }

void Achievement::LogTaskRefreshEvent(int taskId) {
  // With 7 asked for, a list naming 5 and then 7 logs just the 7; the default -1 stands for no
  // request.
  if (taskId != taskIDERefresh) return;
  if (ManageEventLog* log = ManageEventLog::Instance()) log->SendMissionRefresh(taskId);
}

void Achievement::ShowPurchaseError() { screen::Show(popupPurchaseError, true); }

void Achievement::DecodeTrophiesReward(const std::string&, int) { screen::Show(popupTrophyReward, true); }

void Achievement::BindAchievementItemsList(bool) {
  const auto& store = *MenuData::_menuData;
  // Four weekly and six main tasks give ten items.
  screen::Fill(listAchievements, store.listWeeklyTasks.size() + store.listMainTasks.size());
}

void Achievement::ReloadItemList(bool) { screen::Fill(listDaily, 0); }

void Achievement::BindDailyTask() { screen::Fill(listDaily, MenuData::_menuData->listDailyTasks.size()); }

void Achievement::InitCurrentTaskInfor(int gemsRefresh, int gemsFinishNow) {
  screen::ShowText(txtGemsRefresh, std::to_string(gemsRefresh));
  screen::ShowText(txtGemsFinishNow, std::to_string(gemsFinishNow));
}

eng::Routine Achievement::WaitTrophyData(eng::Ref<Achievement> screen) {
  co_await eng::WaitUntil([&screen] {
    const auto& store = *MenuData::_menuData;
    // A destroyed screen also ends the wait, which is why the handle is tested again afterwards.
    return !screen || (store.listGameRanks.has_value() && store.listTropies.has_value() && store.curUserTropies);
  });
  if (Achievement* self = screen.get()) self->isDoneLoadTrophy = true;
}
