/*
 * Keeps one favourite car's numbers and hands them to the profile screen on a tap. setDataItem has
 * to run first, because it supplies both the numbers and the owner that ClickItem reports to.
 */
#include "menu/profile/item_favority.hpp"

#include "common/screen_widgets.hpp"
#include "menu/tab_menu_profile.hpp"

void ItemFavority::setDataItem(int carId, const eng::ui::Sprite& spbgItem, const std::string& slasttime,
                               const std::string& splaytime, int battleNumber, int dieNumber, int killNumber,
                               int supportNumber, int winNumber, TabMenuProfile* owner) {
  idCar = carId;
  if (eng::ui::Image* bg = imgBgItem.get()) bg->SetSprite(spbgItem);
  screen::ShowText(txtLasttime, slasttime);
  screen::ShowText(txtPlaytime, splaytime);
  battle = battleNumber;
  die = dieNumber;
  kill = killNumber;
  support = supportNumber;
  win = winNumber;
  tabmenu = owner;
}

void ItemFavority::ClickItem() {
  TabMenuProfile* owner = tabmenu.get();
  // A row that was not filled yet has no owner, and its tap does nothing.
  if (!owner) return;
  owner->ClickSetdataitem(idCar, battle, die, kill, support, win);
  // Lit after the owner call, which dims the current row: a second tap on the same row would
  // otherwise leave it dark.
  SetActiveClick();
  owner->curentitemfavority = this;
}

void ItemFavority::SetActiveClick() {
  if (eng::ui::Image* bg = imgBgItem.get()) bg->color = coloractive;
}

void ItemFavority::SetDisable() {
  if (eng::ui::Image* bg = imgBgItem.get()) bg->color = colorDisable;
}
