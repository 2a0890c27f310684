#include "social/achievement.hpp"

#include "data/menu/menu_data.hpp"

eng::Routine Achievement::IEWaitTrophyData() {
  ++trophyDataWaits;
  co_await eng::WaitUntil([] {
    const auto& store = *MenuData::_menuData;
    return store.listGameRanks.has_value() && store.listTropies.has_value() && store.curUserTropies != nullptr;
  });
  isDoneLoadTrophy = true;
}
