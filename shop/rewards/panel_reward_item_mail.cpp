/*
 * Runs a floating reward label. `InitInfor` picks the texts and picture for the reward type, then
 * works out the speeds from the two durations and starts the clock; `Update` moves the label,
 * calls `Fade` near the end of the rise and destroys the object when its time is up. The durations
 * must be set before `InitInfor`, since the speeds are not worked out again.
 */
#include "shop/rewards/panel_reward_item_mail.hpp"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "common/screen_widgets.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "shop/rewards/reward_sprites.hpp"

namespace {

void ShowGraphic(const eng::ui::Graphic* graphic, bool shown) {
  if (graphic) graphic->gameObject().SetActive(shown);
}

// a / b, or 0 when b is 0 (a label with no time to move or live stays put).
float Per(float a, float b) { return b == 0 ? 0.0f : a / b; }

// Gives the first car with this id, or an empty name when the menu data is not loaded, the id is
// unknown or the car has no name.
std::string CarName(int carID) {
  if (!MenuData::_menuData) return {};
  for (const auto& car : MenuData::_menuData->listGenericCarsDescriptions)
    if (car.car_id == carID) return car.name.value_or(std::string());
  return {};
}

}  // namespace

void PanelRewardItemMail::HideObject() {
  ShowGraphic(imgBorder.get(), false);
  ShowGraphic(txtQuantity.get(), false);
}

void PanelRewardItemMail::SetSprite(std::int64_t number, const std::vector<eng::ui::Sprite>& list) {
  const int tier = number <= 0 ? 4 : reward_sprites::FivePileTier(number);
  eng::ui::Image* item = imgItem.get();
  if (const eng::ui::Sprite* sprite = reward_sprites::At(list, tier); item && sprite) item->SetSprite(*sprite);
}

void PanelRewardItemMail::InitInfor(int type, std::int64_t number, int carID, eng::Vector3 targetPos) {
  const MenuSpriteTables* tables = reward_sprites::MenuTables();
  if (type == 3) {
    ShowGraphic(imgBorder.get(), false);
    ShowGraphic(txtQuantity.get(), true);
    screen::ShowText(txtQuantity, std::to_string(number));
    ShowGraphic(txtCoins.get(), false);
    ShowGraphic(txtGems.get(), false);
    // Only a car that both the card table and the picture table know.
    if (tables && carID > 0 && static_cast<std::size_t>(carID) < tables->listCarSpecialSprites.size()) {
      const eng::ui::Sprite* picture = reward_sprites::ById(tables->listCarsSprites, carID);
      if (eng::ui::Image* item = imgItem.get(); item && picture) item->SetSprite(*picture);
      screen::ShowText(txtValue, CarName(carID));
    }
  } else if (type == 1 || type == 2) {
    HideObject();
    screen::ShowText(txtValue, std::to_string(number));
    ShowGraphic(txtCoins.get(), type == 1);
    ShowGraphic(txtGems.get(), type == 2);
    if (tables) SetSprite(number, type == 1 ? tables->listCoins : tables->listGems);
  } else {
    // The code below still runs, so a label of unknown type times out and is removed like the
    // others.
    eng::Log::Warning("PanelRewardItemMail: a reward of unknown type " + std::to_string(type) + " is not shown");
  }

  target = targetPos;
  const auto* rect = GetComponent<eng::ui::RectTransform>();
  originPos = rect ? rect->anchoredPosition().y : 0.0f;
  alpha = Per(1, timeLive);
  const eng::ui::Text* value = txtValue.get();
  // Taken from the value text alone; `Fade` later paints the panel, pictures and texts with this
  // one colour.
  color = value ? value->color : eng::Color::white();
  pace = Per(target.y - originPos, timeMove);
  // Spreads the value text's size over the fade, which starts 0.2 s before the rise ends. With the
  // default times that is 1.5 - 1 + 0.2 = 0.7 s, so a size of 28 shrinks by 40 a second and is
  // used up as the label goes.
  fontPace = Per(value ? static_cast<float>(value->fontSize()) : 0.0f, timeLive - timeMove + 0.2f);
  quantityFont_ = txtQuantity ? static_cast<float>(txtQuantity->fontSize()) : 0.0f;
  valueFont_ = value ? static_cast<float>(value->fontSize()) : 0.0f;
  time = 0;
  isAnim = true;
  isStop = false;
}

void PanelRewardItemMail::Update() {
  if (!isAnim) return;
  const float frameTime = world().clock().deltaTime;
  time += frameTime;
  if (!isStop) {
    // The label takes the target's x at once and only its height is animated. A rise time of zero
    // or less puts it straight at the target height, as `pace` may then be 0.
    if (auto* rect = GetComponent<eng::ui::RectTransform>())
      rect->SetAnchoredPosition({target.x, timeMove <= 0 ? target.y : originPos + time * pace});
  }
  if (time >= timeMove - 0.2f) Fade(frameTime);
  // Set after the move, so the frame that reaches `timeMove` still moves the label.
  if (time >= timeMove) isStop = true;
  if (time >= timeLive) {
    isAnim = false;
    world().Destroy(&gameObject());
  }
}

void PanelRewardItemMail::Fade(float frameTime) {
  // Opacity follows the whole life, not the start of the fade: with `timeLive` 1.5 it is about
  // 0.47 at 0.8 s and 0 at 1.5 s.
  const eng::Color faded{color.r, color.g, color.b, std::max(0.0f, 1 - time * alpha)};
  using Graphic = eng::ui::Graphic;
  for (Graphic* graphic : std::initializer_list<Graphic*>{imgPanel.get(), imgItem.get(), imgBorder.get(),
                                                          txtQuantity.get(), txtValue.get()})
    if (graphic) graphic->color = faded;
  for (eng::ui::RectTransform* rect : {rectPanel.get(), rectBorder.get(), rectItem.get()}) {
    if (!rect) continue;
    const eng::Vector2 size = rect->sizeDelta();
    rect->SetSizeDelta({std::max(0.0f, size.x - MinusOffest.x), std::max(0.0f, size.y - MinusOffest.y)});
  }
  // Both texts lose size at the value text's pace, so the card count stays as it is when there is
  // no value text.
  const float shrink = frameTime * fontPace;
  quantityFont_ = std::max(0.0f, quantityFont_ - shrink);
  valueFont_ = std::max(0.0f, valueFont_ - shrink);
  if (auto* quantity = txtQuantity.get()) quantity->SetFontSize(static_cast<int>(std::lround(quantityFont_)));
  if (auto* value = txtValue.get()) value->SetFontSize(static_cast<int>(std::lround(valueFont_)));
}
