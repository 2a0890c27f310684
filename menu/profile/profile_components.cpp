/*
 * Describes the profile screen and its two row types to the scene system, so that scene data can
 * fill their members and reach their handlers by name. Each type gets its own table, built as a
 * chain of calls. Members that code fills at run time, such as the numbers kept by a favourites
 * row, are left out.
 */
#include "menu/profile/profile_components.hpp"
#include "menu/change_name_components.hpp"

#include <string>
#include <utility>

#include "engine/scene/describe.hpp"
#include "menu/profile/item_favority.hpp"
#include "menu/profile/item_history.hpp"
#include "menu/tab_menu_profile.hpp"

namespace {

// Builds a setter for one sprite member: the scene gives a picture name, which is moved into a new
// sprite whose second part stays empty. One function serves both tab sprites because the member
// pointer is captured.
auto Picture(eng::ui::Sprite TabMenuProfile::*sprite) {
  return [sprite](TabMenuProfile& screen, std::string name) { screen.*sprite = {std::move(name), {}}; };
}

}  // namespace

void RegisterProfileComponents() {
  // Held in a variable, unlike the row tables below, because DescribeProfileRename adds its own
  // entries to the same table first.
  eng::scene::Describe<TabMenuProfile> profile("TabMenuProfile");
  DescribeProfileRename(profile);
  // Field and Method take the member itself as the template argument. The two sprites go through
  // Setter with a written name, since their value arrives as a string and has to be converted.
  profile.Field<&TabMenuProfile::btnTabCarrerStats>()
      .Field<&TabMenuProfile::btnTabHistory>()
      .Field<&TabMenuProfile::btnTabFavority>()
      .Field<&TabMenuProfile::btnTabUserRank>()
      .Setter<std::string>("activeSp", Picture(&TabMenuProfile::activeSp))
      .Setter<std::string>("deactiveSp", Picture(&TabMenuProfile::deactiveSp))
      .Field<&TabMenuProfile::TapProfile>()
      .Field<&TabMenuProfile::TapHistory>()
      .Field<&TabMenuProfile::Tapfavority>()
      .Field<&TabMenuProfile::TapUserRank>()
      .Field<&TabMenuProfile::background>()
      .Field<&TabMenuProfile::itemHistory>()
      .Field<&TabMenuProfile::itemFavority>()
      .Field<&TabMenuProfile::parentItem>()
      .Field<&TabMenuProfile::parentItemFavorite>()
      .Field<&TabMenuProfile::txtBattleTeam>()
      .Field<&TabMenuProfile::txtWinrateTeam>()
      .Field<&TabMenuProfile::txtPointTeam>()
      .Field<&TabMenuProfile::txtBattleIO>()
      .Field<&TabMenuProfile::txtKillIO>()
      .Field<&TabMenuProfile::txtComboIO>()
      .Field<&TabMenuProfile::txtCarAll>()
      .Field<&TabMenuProfile::txtSkinsAll>()
      .Field<&TabMenuProfile::txtDoublekill>()
      .Field<&TabMenuProfile::txtTriplekill>()
      .Field<&TabMenuProfile::txtQuartarkill>()
      .Field<&TabMenuProfile::txtPentarkill>()
      .Field<&TabMenuProfile::txtMagarkill>()
      .Field<&TabMenuProfile::txtKillFavorite>()
      .Field<&TabMenuProfile::txtDieFavorite>()
      .Field<&TabMenuProfile::txtBattleFavorite>()
      .Field<&TabMenuProfile::txtSupportFavorite>()
      .Field<&TabMenuProfile::txtWinrateFavorite>()
      .Method<&TabMenuProfile::TabCarrerStats>()
      .Method<&TabMenuProfile::TabHistory>()
      .Method<&TabMenuProfile::TabFavority>()
      .Method<&TabMenuProfile::TabUserRank>()
      .Method<&TabMenuProfile::ShowUserProfile>()
      .Method<&TabMenuProfile::HiddenFormProfile>();
  // This row has no Method entries: it shows data and handles no tap. The icon slots are
  // registered as one list.
  eng::scene::Describe<ItemHistory>("ItemHistory")
      .Field<&ItemHistory::imgBg>()
      .Field<&ItemHistory::typeItemLoss>()
      .Field<&ItemHistory::typeItemWin>()
      .Field<&ItemHistory::txtTime>()
      .Field<&ItemHistory::txtKill>()
      .Field<&ItemHistory::txtDie>()
      .Field<&ItemHistory::txtSupport>()
      .Field<&ItemHistory::listimgCar>();
  // ClickItem is the one handler exposed; SetActiveClick and SetDisable are called from code. The
  // two colours have defaults in the class.
  eng::scene::Describe<ItemFavority>("ItemFavority")
      .Field<&ItemFavority::txtLasttime>()
      .Field<&ItemFavority::txtPlaytime>()
      .Field<&ItemFavority::imgBgItem>()
      .Field<&ItemFavority::coloractive>()
      .Field<&ItemFavority::colorDisable>()
      .Method<&ItemFavority::ClickItem>();
}
