/*
 * Drives the notice from its elapsed time: InitInfo captures the starting values and works out
 * rates per second, and Update applies them until the life runs out.
 */
#include "menu/change_name_item.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"

namespace {

// A rate over a span the scene set to zero or less: no change at all.
float Over(float amount, float span) { return span > 0 ? amount / span : 0.0f; }

}  // namespace

void ChangeNameItem::InitInfo(eng::Vector3 targetPosition) {
  target = targetPosition;
  time = 0;
  isStop = false;
  const eng::ui::RectTransform* rect = Rect();
  originPos = rect ? rect->anchoredPosition().y : 0.0f;
  // With a timeLive of 1.5 this is about 0.67 a second, so the opacity reaches 0 just as the life
  // ends.
  alpha = Over(1, timeLive);
  const eng::ui::Text* text = txtValue.get();
  color = text ? text->color : eng::Color::white();
  // Rising from height 100 to 250 with a timeMove of 1 gives 150 units a second.
  pace = Over(target.y - originPos, timeMove);
  // The divisor is the length of the fade: 1.5 - 1 + 0.2 = 0.7 seconds with the default times.
  fontPace = Over(text ? float(text->fontSize()) : 0.0f, timeLive - timeMove + kFadeLead);
  isAnim = true;
}

void ChangeNameItem::Update() {
  if (!isAnim) return;
  time += world().clock().deltaTime;
  if (!isStop)
    if (eng::ui::RectTransform* rect = Rect()) rect->SetAnchoredPosition({0, originPos + time * pace});
  if (time >= timeMove - kFadeLead) {
    if (eng::ui::Text* text = txtValue.get()) {
      text->color = {color.r, color.g, color.b, 1 - time * alpha};
      // Truncated to whole points, never below 0.
      text->SetFontSize(int(std::max(0.0f, float(text->fontSize()) - time * fontPace)));
    }
    if (eng::ui::RectTransform* panel = rectPanel.get()) {
      const eng::Vector2 size = panel->sizeDelta();
      panel->SetSizeDelta({size.x - MinusOffest.x, size.y - MinusOffest.y});
    }
  }
  // Set after the move above, so the frame that crosses timeMove still moves the notice and later
  // frames hold it there.
  if (time >= timeMove) isStop = true;
  if (time >= timeLive) {
    isAnim = false;
    world().Destroy(&gameObject());
  }
}
