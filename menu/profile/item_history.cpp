/*
 * Writes one finished battle into a history row, reusing the row's objects, so each fill sets or
 * hides what the last one left.
 */
#include "menu/profile/item_history.hpp"

#include "common/screen_widgets.hpp"
#include "engine/core/game_object.hpp"

void ItemHistory::SetDataItem(const eng::ui::Sprite& spBg, int typeResult, const std::string& time, int numberkill,
                              int numberDie, int numberSuppot, const std::vector<eng::ui::Sprite>& listiconcar) {
  if (eng::ui::Image* bg = imgBg.get()) bg->SetSprite(spBg);
  screen::ShowText(txtTime, time);
  screen::ShowText(txtKill, std::to_string(numberkill));
  screen::ShowText(txtDie, std::to_string(numberDie));
  screen::ShowText(txtSupport, std::to_string(numberSuppot));
  screen::Show(typeItemLoss, typeResult == 0);
  // Any result other than 0 counts as a win.
  screen::Show(typeItemWin, typeResult != 0);
  for (std::size_t i = 0; i < listimgCar.size(); ++i) {
    eng::ui::Image* icon = listimgCar[i].get();
    if (!icon) continue;
    // With 5 slots and 3 pictures, slots 0 to 2 show and 3 and 4 hide; pictures beyond the last
    // slot are dropped.
    const bool shown = i < listiconcar.size();
    if (shown) icon->SetSprite(listiconcar[i]);
    icon->gameObject().SetActive(shown);
  }
}
