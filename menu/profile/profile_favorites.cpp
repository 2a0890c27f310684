// The profile's favourite cars: the "favorite" reply decoded into entries
// and shown in the 30 rows, and the selected car's statistics and model.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/screen_widgets.hpp"
#include "data/json_reader.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/text/date_format.hpp"
#include "menu/profile/car_sprite.hpp"
#include "menu/profile/profile_records.hpp"
#include "menu/profile/profile_texts.hpp"
#include "menu/tab_menu_profile.hpp"
#include "menu/ui_control.hpp"

namespace R = RovarkGenericInfor;

namespace {

// One favourite, or nothing (with the reason in `why`) when the element is no
// object or its last-use date is missing or does not parse.
std::optional<R::ItemfavorityInfor> ReadFavorite(const jr::Json& element, std::string& why) {
  if (!jr::IsObject(element)) {
    why = "it is not an object";
    return std::nullopt;
  }
  // The date is the one field an entry cannot do without, as the row shows the time since last
  // use, so it is checked before the rest is read.
  const auto lastUse = eng::text::ParseDateTime(rec::TextView(jr::Str(element, "lasteduseDate")));
  if (!lastUse) {
    why = "its \"lasteduseDate\" is missing or does not parse";
    return std::nullopt;
  }
  R::ItemfavorityInfor car;
  car.carid = jr::Int(element, "carId");
  car.playingTime = rec::TextString(jr::Str(element, "playingTime"));
  car.kill = jr::Int(element, "kill");
  car.battle = jr::Int(element, "battle");
  car.die = jr::Int(element, "die");
  car.support = jr::Int(element, "support");
  car.win = jr::Int(element, "winNumber");
  car.lasttime = *lastUse;
  return car;
}

}  // namespace

// Shows a reply in three steps: an empty one hides the rows, otherwise DecodeFavority rebuilds the
// entries and the loop refills the rows. An exception for a bad current date leaves here before
// any row is touched.
void TabMenuProfile::initFavorite(const std::string& curentdate, const std::string& favorite) {
  if (profile_records::NoEntries(favorite)) {
    for (const auto& row : listitemfavority)
      if (ItemFavority* item = row.get()) item->gameObject().SetActive(false);
    // Cleared as well, so that SelectFirstFavorite finds no entry and shows zeros.
    listitemfavorityinfo.clear();
    return;
  }
  DecodeFavority(curentdate, favorite);
  const UIcontrol* ui = UIcontrol::_uiControl.get();
  // Stands in for the picture table when there is no shell; CarSprite then gives an empty picture
  // for any id.
  const std::vector<eng::ui::Sprite> none;
  const auto& backgrounds = ui ? ui->listLongSpriteCars : none;
  for (std::size_t i = 0; i < listitemfavority.size(); ++i) {
    ItemFavority* row = listitemfavority[i].get();
    if (!row) continue;
    // Row i shows entry i. Entries beyond the last row stay in the list without being shown.
    const bool shown = i < listitemfavorityinfo.size();
    row->gameObject().SetActive(shown);
    if (!shown) continue;
    const R::ItemfavorityInfor& car = listitemfavorityinfo[i];
    // The age is measured from the current date that came with the reply, not from the device's
    // clock.
    row->setDataItem(car.carid, profile::CarSprite(backgrounds, car.carid),
                     (curentTimeFavotite - car.lasttime).ToText(), car.playingTime, car.battle, car.die, car.kill,
                     car.support, car.win, this);
  }
}

void TabMenuProfile::DecodeFavority(const std::string& time, const std::string& jsonfavority) {
  // The current date first: one that does not parse refuses the reply and
  // the shown favourites stay.
  const auto now = eng::text::ParseDateTime(time);
  if (!now) throw MenuDecodeError("favourites: the current date does not parse");
  listitemfavorityinfo.clear();
  curentTimeFavotite = *now;
  const auto parsed = jr::Parse(std::string_view(jsonfavority));
  // The old entries are already gone here, so text that does not parse ends with an empty list and
  // initFavorite hides the rows.
  if (!parsed) return;
  std::size_t index = 0;
  for (const jr::Json& element : jr::Elements(*parsed)) {
    std::string why;
    // One bad entry does not refuse the reply. If entry 1 of 3 is bad, entry 2 moves up to row 1,
    // while the index in the warning still counts positions in the reply.
    if (auto car = ReadFavorite(element, why))
      listitemfavorityinfo.push_back(std::move(*car));
    else
      eng::Log::Warning("favourites: entry " + std::to_string(index) + " skipped: " + why);
    ++index;
  }
}

void TabMenuProfile::HideShownCar() { screen::Show(curentCarItem, false); }

// Selects the first row as a tap would, or shows zeros and no car when there is no entry or no
// first row. initFavorite has to run before it, since the row's car id and owner come from there.
void TabMenuProfile::SelectFirstFavorite() {
  if (listitemfavorityinfo.empty() || listitemfavority.empty() || !listitemfavority.front()) {
    ShowFavoriteStats("0", "0", "0", "0", "0%");
    if (ItemFavority* current = curentitemfavority.get()) current->SetDisable();
    HideShownCar();
    return;
  }
  HideShownCar();
  if (ItemFavority* current = curentitemfavority.get()) current->SetDisable();
  ItemFavority& first = *listitemfavority.front();
  first.SetActiveClick();
  // Set before ClickItem, so that the dimming inside the tap hits this row and not an older one.
  curentitemfavority = &first;
  if (UIcontrol* ui = UIcontrol::_uiControl.get()) curentCarItem = ui->GetPlayerObject(first.idCar);
  ShowCarModels(true);
  // Fills the statistics and shows the model. On the way ClickSetdataitem dims this row, and
  // ClickItem lights it again, so it ends lit.
  first.ClickItem();
}

void TabMenuProfile::ShowFavoriteStats(const std::string& kill, const std::string& die, const std::string& battle,
                                       const std::string& support, const std::string& winrate) {
  screen::ShowText(txtKillFavorite, kill);
  screen::ShowText(txtDieFavorite, die);
  screen::ShowText(txtBattleFavorite, battle);
  screen::ShowText(txtSupportFavorite, support);
  screen::ShowText(txtWinrateFavorite, winrate);
}

void TabMenuProfile::ClickSetdataitem(int idcar, int battle, int die, int kill, int support, int win) {
  // The order changes here from battle, die, kill to kill, die, battle. The values share one type,
  // so the compiler would not notice a swap.
  ShowFavoriteStats(std::to_string(kill), std::to_string(die), std::to_string(battle), std::to_string(support),
                    profile::FavoriteWinRateText(win, battle));
  // Dims the row selected until now; ItemFavority::ClickItem lights the new one after this call
  // returns.
  if (ItemFavority* current = curentitemfavority.get()) current->SetDisable();
  EnableCarObj(idcar);
}

void TabMenuProfile::EnableCarObj(int carID) {
  // The previous model is hidden first, while curentCarItem still points to it. Without a shell no
  // other model replaces it.
  HideShownCar();
  UIcontrol* ui = UIcontrol::_uiControl.get();
  if (!ui) return;
  ui->ShowPlayerObject(carID);
  if (MenuData::_menuData) {
    const auto& cars = MenuData::_menuData->listUserCarsDetails;
    const auto owned = std::find_if(cars.begin(), cars.end(), [carID](const auto& c) { return c.car_id == carID; });
    // A car the user does not own, or one without skins, gets no skin or level set here.
    if (owned != cars.end() && owned->skins && !owned->skins->empty()) {
      // Integer division: 4 stars give level 0, 5 give level 1 and 12 give level 2.
      const int level = owned->star / 5;
      ui->SetPlayerObjectSkin(carID, owned->skins->front(), level);
      ui->SetPlayerObjectLevel(carID, level);
    }
  }
  // Remembered so that the next HideShownCar can find this model.
  curentCarItem = ui->GetPlayerObject(carID);
  screen::Show(curentCarItem, true);
}
