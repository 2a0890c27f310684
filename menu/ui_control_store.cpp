// The menu shell's badges fed by the menu store.
#include "data/menu/menu_data.hpp"
#include "menu/ui_control.hpp"

#include <algorithm>

void UIcontrol::SetupMissionNoti() {
  const auto& store = *MenuData::_menuData;
  // 64-bit sum: the counters come from the server and may be large.
  long long sum = static_cast<long long>(store.claimableInDaily) + store.claimableInWeekly + store.claimableInMain +
                  store.claimableInSeason + store.claimableInTrophy;
  screen::Badge(notiMission, txtNotiMission, sum > 0 ? std::min<long long>(sum, 1'000'000'000) : 0);
}

void UIcontrol::SetupTrophyNotification() { screen::Show(notiTrophy, MenuData::_menuData->claimableInTrophy > 0); }
