#include "shop/daily_login_controller.hpp"

#include "common/screen_widgets.hpp"
#include "data/menu/menu_data.hpp"

void DailyLoginController::instantiateDailyLoginItems() {
  screen::Fill(calendar, MenuData::_menuData->listDailyLoginItems.size());
}

void DailyLoginRewardController::instantiateRewardItem() {
  screen::Fill(rewardList, MenuData::_menuData->listDailyRewards.size());
}
