/*
 * Plays one reward of the fly-out from the moment it is filled until it deletes itself. InitInfor
 * picks the picture and text for the reward type and works out every rate of the animation once;
 * Update only multiplies those rates by the time passed. Until InitInfor has run, isAnim is false
 * and Update returns at once. timeMove and timeLive therefore have to hold their final values
 * before InitInfor is called.
 */
#include "shop/garage/auto_reward_item.hpp"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "common/menu_sprites.hpp"
#include "common/screen_widgets.hpp"
#include "engine/core/game_object.hpp"
#include "match/lobby/auto_bonus_car_select.hpp"

namespace {

void RewardShowGraphic(const eng::ui::Graphic* graphic, bool shown) {
  if (graphic) graphic->gameObject().SetActive(shown);
}

// a / b, or 0 when b is 0.
float RewardPer(float a, float b) { return b == 0 ? 0.0f : a / b; }

}  // namespace

void AutoRewardItem::HideObject() {
  RewardShowGraphic(imgBorder.get(), false);
  RewardShowGraphic(txtQuantity.get(), false);
}

// Bounds are inclusive: 500 takes picture 0, 501 picture 1 and 5001 picture 4. A list too short
// for the tier leaves the picture as it was.
void AutoRewardItem::SetSprite(int number, const std::vector<eng::ui::Sprite>& list) {
  if (number <= 0) return;
  const std::size_t tier = number <= 500 ? 0 : number <= 1000 ? 1 : number <= 2000 ? 2 : number <= 5000 ? 3 : 4;
  if (eng::ui::Image* item = imgItem.get(); item && tier < list.size()) item->SetSprite(list[tier]);
}

void AutoRewardItem::InitInfor(int type, int number, int carID, eng::Vector3 _target) {
  const MenuSprites* sprites = MenuSprites::Current();
  if (type == 3) {
    RewardShowGraphic(imgBorder.get(), true);
    RewardShowGraphic(txtQuantity.get(), true);
    screen::ShowText(txtQuantity, std::to_string(number));
    RewardShowGraphic(txtCoins.get(), false);
    RewardShowGraphic(txtExps.get(), false);
    const auto* pictures = sprites ? &sprites->Tables().listCarsSprites : nullptr;
    // Car ids start at 1, so id 1 shows entry 0 of the table. An id outside the table keeps the
    // old picture and name.
    if (pictures && carID >= 1 && static_cast<std::size_t>(carID) <= pictures->size()) {
      if (eng::ui::Image* item = imgItem.get()) item->SetSprite((*pictures)[static_cast<std::size_t>(carID) - 1]);
      screen::ShowText(txtValue, AutoBonusCarSelect::CarName(carID));
    }
  } else if (type == 2) {
    // Border and quantity belong to car cards only, so the other two types hide them.
    HideObject();
    screen::ShowText(txtValue, std::to_string(number));
    if (eng::ui::Image* item = imgItem.get()) item->SetSprite(expSprite);
    RewardShowGraphic(txtCoins.get(), false);
    RewardShowGraphic(txtExps.get(), true);
  } else if (type == 1) {
    HideObject();
    screen::ShowText(txtValue, std::to_string(number));
    RewardShowGraphic(txtCoins.get(), true);
    RewardShowGraphic(txtExps.get(), false);
    SetSprite(number, listCoins);
  }
  target = _target;
  const auto* rect = GetComponent<eng::ui::RectTransform>();
  originPos = rect ? rect->anchoredPosition().y : 0.0f;
  // With the default lifetime of 1.5 s this is about 0.667 per second, so the opacity reaches 0
  // just as the object is removed.
  alpha = RewardPer(1, timeLive);
  const eng::ui::Text* value = txtValue.get();
  color = value ? value->color : eng::Color::white();
  // Units per second: a target 120 above the start with timeMove 1 gives 120. A timeMove of 0
  // gives no movement instead of a division by zero.
  pace = RewardPer(target.y - originPos, timeMove);
  valueFont_ = value ? static_cast<float>(value->fontSize()) : 0.0f;
  quantityFont_ = txtQuantity ? static_cast<float>(txtQuantity->fontSize()) : 0.0f;
  fontPace = RewardPer(valueFont_, timeLive - timeMove + 0.2f);
  time = 0;
  isAnim = true;
  isStop = false;
}

void AutoRewardItem::Update() {
  if (!isAnim) return;
  time += world().clock().deltaTime;
  // Each position is computed from originPos and the total time, not added to the last one, so
  // rounding does not build up.
  if (!isStop)
    if (auto* rect = GetComponent<eng::ui::RectTransform>()) rect->SetAnchoredPosition({0, originPos + time * pace});
  if (time >= timeMove - 0.2f) {
    const eng::Color faded{color.r, color.g, color.b, std::max(0.0f, 1 - time * alpha)};
    for (eng::ui::Graphic* graphic : std::initializer_list<eng::ui::Graphic*>{
             imgPanel.get(), imgItem.get(), imgBorder.get(), txtQuantity.get(), txtValue.get()})
      if (graphic) graphic->color = faded;
    for (eng::ui::RectTransform* r : {rectPanel.get(), rectBorder.get(), rectItem.get()}) {
      if (!r) continue;
      const eng::Vector2 size = r->sizeDelta();
      // MinusOffest is taken off once per frame, not per second, and a size stops at 0.
      r->SetSizeDelta({std::max(0.0f, size.x - MinusOffest.x), std::max(0.0f, size.y - MinusOffest.y)});
    }
    // Font sizes never go below 0.
    if (auto* quantity = txtQuantity.get())
      quantity->SetFontSize(std::max(0, static_cast<int>(quantityFont_ - time * fontPace)));
    if (auto* value = txtValue.get()) value->SetFontSize(std::max(0, static_cast<int>(valueFont_ - time * fontPace)));
  }
  if (time >= timeMove) isStop = true;
  if (time >= timeLive) {
    // Cleared before the removal, so a further Update would return at once.
    isAnim = false;
    world().Destroy(&gameObject());
  }
}
