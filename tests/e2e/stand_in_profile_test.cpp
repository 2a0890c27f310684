// The stand-in server's profile answers read as the profile tab reads them:
// after the sign-in the battle history and the favourite cars arrive with
// the menu's start burst and fill their rows, every element decoded.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "menu/tab_menu_profile.hpp"
#include "tests/support/match_kit.hpp"

namespace stand_in_profile_test {

namespace {

using cbtest::MatchKit;

// (car id, battles, wins) of each favourite, and (result, car ids) of each battle.
using Rows = std::vector<std::vector<int>>;

int ShownRows(const auto& rows) {
  int shown = 0;
  for (const auto& row : rows) shown += row.get() && row->gameObject().activeSelf() ? 1 : 0;
  return shown;
}

TEST(StandInProfile, TheHistoryAndTheFavouritesFillTheProfileTab) {
  MatchKit kit({{"profile-device", 1}});
  ASSERT_TRUE(kit.SignInAll());
  const auto filled = [&] {
    return kit.Get<bool>(0, [](eng::World&) {
      const TabMenuProfile* profile = TabMenuProfile::Instance.get();
      return profile && !profile->listitemfavorityinfo.empty() && !profile->listitemhistoryinfo.empty();
    });
  };
  ASSERT_TRUE(kit.RunUntil(filled, 20)) << "the favourites or the history never decoded";
  kit.On(0, [](eng::World&) {
    const TabMenuProfile& profile = *TabMenuProfile::Instance;
    Rows favorites, history;
    for (const auto& car : profile.listitemfavorityinfo) favorites.push_back({car.carid, car.battle, car.win});
    EXPECT_EQ(favorites, (Rows{{1, 44, 25}, {2, 15, 7}}));
    EXPECT_EQ(ShownRows(profile.listitemfavority), 2);
    for (const auto& battle : profile.listitemhistoryinfo) {
      std::vector<int> row{battle.result};
      for (const auto& car : battle.listCarPlay) row.push_back(car.carId);
      history.push_back(row);
    }
    EXPECT_EQ(history, (Rows{{1, 1}, {0, 2}})) << "each battle with its cars";
    EXPECT_EQ(ShownRows(profile.listItemhistory), 2);
  });
}

}  // namespace

}  // namespace stand_in_profile_test
