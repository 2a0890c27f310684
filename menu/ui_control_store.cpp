// The menu shell's badges fed by the menu store.
#include "data/menu/menu_data.hpp"
#include "menu/ui_control.hpp"

#include <algorithm>
#include <string>

void UIcontrol::SetupMissionNoti() {
  const auto& store = *MenuData::_menuData;
  // 64-bit sum: the counters come from the server and may be large; a
  // counter below 0 counts as none.
  long long sum = 0;
  for (const int count : {store.claimableInDaily, store.claimableInWeekly, store.claimableInMain,
                          store.claimableInSeason, store.claimableInTrophy})
    sum += std::max(count, 0);
  screen::Show(MissionNoti, sum > 0);
  screen::ShowText(txtMissionValue, std::to_string(sum));
}

void UIcontrol::SetupGarageNoti(int value) {
  screen::Show(GarageNoti, value > 0);
  screen::ShowText(txtGarageValue, std::to_string(value));
}
