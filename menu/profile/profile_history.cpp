// The profile's battle history: the "battle_history" reply decoded into
// entries and shown in the 30 rows.
#include <string>
#include <utility>
#include <vector>

#include "data/json_reader.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/text/date_format.hpp"
#include "menu/profile/car_sprite.hpp"
#include "menu/profile/profile_records.hpp"
#include "menu/profile/profile_texts.hpp"
#include "menu/tab_menu_profile.hpp"
#include "menu/ui_control.hpp"

namespace R = RovarkGenericInfor;

namespace {

// Turns a failed parse into an exception that names the date at fault; callers therefore work with
// a valid date and need no check.
eng::text::DateTime DateOrRefuse(std::string_view text, const char* what) {
  const auto date = eng::text::ParseDateTime(text);
  if (!date) throw MenuDecodeError(std::string("battle history: ") + what + " does not parse");
  return *date;
}

}  // namespace

// Hides the rows for a reply without entries, otherwise decodes and then redraws. If decoding
// throws, ShowHistoryRows is not reached and the rows stay untouched.
void TabMenuProfile::initHistory(const std::string& curentdate, const std::string& history) {
  if (profile_records::NoEntries(history)) {
    for (const auto& row : listItemhistory)
      if (ItemHistory* item = row.get()) item->gameObject().SetActive(false);
    return;
  }
  DecodeHistory(curentdate, history);
  ShowHistoryRows();
}

void TabMenuProfile::DecodeHistory(const std::string& time, const std::string& jsonhistorty) {
  // Everything is read before anything is kept: a date that does not parse
  // refuses the whole reply and the shown history stays.
  const eng::text::DateTime now = DateOrRefuse(time, "the current date");
  const auto parsed = jr::Parse(std::string_view(jsonhistorty));
  // Here the earlier entries stay and only the current date moves on, so the redraw that follows
  // shows the same battles with newer ages.
  if (!parsed || jr::Count(jr::Elements(*parsed)) == 0) {
    curentTime = now;
    return;
  }
  std::vector<R::ItemHistoryInfor> decoded;
  for (const jr::Json& element : jr::Elements(*parsed)) {
    R::ItemHistoryInfor battle;
    battle.result = jr::Int(element, "result");
    // Unlike the favourites, where a bad entry is skipped, one bad battle date drops the battles
    // decoded so far and refuses the reply.
    battle.createDate = DateOrRefuse(rec::TextView(jr::Str(element, "createDate")), "a battle's \"createDate\"");
    for (const jr::Json& car : jr::Elements(element, "carList"))
      battle.listCarPlay.push_back({jr::Int(car, "carId"), jr::Int(car, "kill"), jr::Int(car, "die"),
                                    jr::Int(car, "support"), jr::Int(car, "score")});
    decoded.push_back(std::move(battle));
  }
  // The date and the entries are replaced together once the loop is through, so ages are not
  // worked out from a mix of two replies.
  curentTime = now;
  listitemhistoryinfo = std::move(decoded);
}

// Draws from the stored entries and date alone. Row i takes battle i, and rows without a battle
// hide.
void TabMenuProfile::ShowHistoryRows() {
  const UIcontrol* ui = UIcontrol::_uiControl.get();
  const std::vector<eng::ui::Sprite> none;
  const auto& icons = ui ? ui->listCarsSprites1 : none;
  const auto& backgrounds = ui ? ui->listLongSpriteCars : none;
  for (std::size_t i = 0; i < listItemhistory.size(); ++i) {
    ItemHistory* row = listItemhistory[i].get();
    if (!row) continue;
    const bool shown = i < listitemhistoryinfo.size();
    row->gameObject().SetActive(shown);
    if (!shown) continue;
    const R::ItemHistoryInfor& battle = listitemhistoryinfo[i];
    int kills = 0, deaths = 0, supports = 0;
    std::vector<eng::ui::Sprite> carIcons;
    for (const R::carList& car : battle.listCarPlay) {
      // A car id outside the table still adds an empty picture, which keeps icon i in step with
      // car i.
      carIcons.push_back(profile::CarSprite(icons, car.carId));
      // The row shows sums over the battle's cars: kills of 2 and 3 give 5, and deaths of 1 and 0
      // give 1.
      kills += car.kill;
      deaths += car.die;
      supports += car.support;
    }
    // The background comes from the long pictures and follows the best car, while the icons use
    // the other table.
    row->SetDataItem(profile::CarSprite(backgrounds, profile::BestCarId(battle.listCarPlay)), battle.result,
                     profile::HoursAgoText(curentTime - battle.createDate), kills, deaths, supports, carIcons);
  }
}
