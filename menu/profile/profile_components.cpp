#include "menu/profile/profile_components.hpp"
#include "menu/change_name_components.hpp"

#include <string>
#include <utility>

#include "engine/scene/describe.hpp"
#include "menu/profile/item_favority.hpp"
#include "menu/profile/item_history.hpp"
#include "menu/tab_menu_profile.hpp"

namespace {

auto Picture(eng::ui::Sprite TabMenuProfile::*sprite) {
  return [sprite](TabMenuProfile& screen, std::string name) { screen.*sprite = {std::move(name), {}}; };
}

}  // namespace

void RegisterProfileComponents() {
  eng::scene::Describe<TabMenuProfile> profile("TabMenuProfile");
  DescribeProfileRename(profile);
  profile.Field("btnTabCarrerStats", &TabMenuProfile::btnTabCarrerStats)
      .Field("btnTabHistory", &TabMenuProfile::btnTabHistory)
      .Field("btnTabFavority", &TabMenuProfile::btnTabFavority)
      .Field("btnTabUserRank", &TabMenuProfile::btnTabUserRank)
      .Setter<std::string>("activeSp", Picture(&TabMenuProfile::activeSp))
      .Setter<std::string>("deactiveSp", Picture(&TabMenuProfile::deactiveSp))
      .Field("TapProfile", &TabMenuProfile::TapProfile)
      .Field("TapHistory", &TabMenuProfile::TapHistory)
      .Field("Tapfavority", &TabMenuProfile::Tapfavority)
      .Field("TapUserRank", &TabMenuProfile::TapUserRank)
      .Field("background", &TabMenuProfile::background)
      .Field("itemHistory", &TabMenuProfile::itemHistory)
      .Field("itemFavority", &TabMenuProfile::itemFavority)
      .Field("parentItem", &TabMenuProfile::parentItem)
      .Field("parentItemFavorite", &TabMenuProfile::parentItemFavorite)
      .Field("txtBattleTeam", &TabMenuProfile::txtBattleTeam)
      .Field("txtWinrateTeam", &TabMenuProfile::txtWinrateTeam)
      .Field("txtPointTeam", &TabMenuProfile::txtPointTeam)
      .Field("txtBattleIO", &TabMenuProfile::txtBattleIO)
      .Field("txtKillIO", &TabMenuProfile::txtKillIO)
      .Field("txtComboIO", &TabMenuProfile::txtComboIO)
      .Field("txtCarAll", &TabMenuProfile::txtCarAll)
      .Field("txtSkinsAll", &TabMenuProfile::txtSkinsAll)
      .Field("txtDoublekill", &TabMenuProfile::txtDoublekill)
      .Field("txtTriplekill", &TabMenuProfile::txtTriplekill)
      .Field("txtQuartarkill", &TabMenuProfile::txtQuartarkill)
      .Field("txtPentarkill", &TabMenuProfile::txtPentarkill)
      .Field("txtMagarkill", &TabMenuProfile::txtMagarkill)
      .Field("txtKillFavorite", &TabMenuProfile::txtKillFavorite)
      .Field("txtDieFavorite", &TabMenuProfile::txtDieFavorite)
      .Field("txtBattleFavorite", &TabMenuProfile::txtBattleFavorite)
      .Field("txtSupportFavorite", &TabMenuProfile::txtSupportFavorite)
      .Field("txtWinrateFavorite", &TabMenuProfile::txtWinrateFavorite)
      .Method("TabCarrerStats", &TabMenuProfile::TabCarrerStats)
      .Method("TabHistory", &TabMenuProfile::TabHistory)
      .Method("TabFavority", &TabMenuProfile::TabFavority)
      .Method("TabUserRank", &TabMenuProfile::TabUserRank)
      .Method("ShowUserProfile", &TabMenuProfile::ShowUserProfile)
      .Method("HiddenFormProfile", &TabMenuProfile::HiddenFormProfile);
  eng::scene::Describe<ItemHistory>("ItemHistory")
      .Field("imgBg", &ItemHistory::imgBg)
      .Field("typeItemLoss", &ItemHistory::typeItemLoss)
      .Field("typeItemWin", &ItemHistory::typeItemWin)
      .Field("txtTime", &ItemHistory::txtTime)
      .Field("txtKill", &ItemHistory::txtKill)
      .Field("txtDie", &ItemHistory::txtDie)
      .Field("txtSupport", &ItemHistory::txtSupport)
      .Field("listimgCar", &ItemHistory::listimgCar);
  eng::scene::Describe<ItemFavority>("ItemFavority")
      .Field("txtLasttime", &ItemFavority::txtLasttime)
      .Field("txtPlaytime", &ItemFavority::txtPlaytime)
      .Field("imgBgItem", &ItemFavority::imgBgItem)
      .Field("coloractive", &ItemFavority::coloractive)
      .Field("colorDisable", &ItemFavority::colorDisable)
      .Method("ClickItem", &ItemFavority::ClickItem);
}
