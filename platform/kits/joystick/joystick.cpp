/*
 * Turns pointer drags into an input vector and moves the handle to match. A press counts as a
 * drag, and a release puts vector and handle back to zero. The vector is measured in background
 * radii from the centre, then limited to the chosen axis, then checked against the dead zone and
 * the unit circle.
 */
#include "platform/kits/joystick/joystick.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/ui/rect_transform_utility.hpp"

namespace plat::kits {

using eng::Vector2;
using eng::ui::RectTransform;

// Without an assigned background, the joystick's own rectangle is used and kept.
RectTransform* Joystick::backgroundRect() {
  if (!background) background = RectTransform::Of(gameObject());
  return background.get();
}

RectTransform* Joystick::handleRect() {
  // Falls back to the first child. The result can be null, so callers test it.
  if (!handle) {
    if (auto* first = transform().GetChild(0)) handle = RectTransform::Of(*first);
  }
  return handle.get();
}

void Joystick::Awake() {
  if (auto* h = handleRect()) {
    // With anchors and pivot centred, an anchored position of zero means the middle, which OnDrag
    // and ResetInput rely on.
    h->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    h->SetPivot({0.5f, 0.5f});
    h->SetAnchoredPosition(Vector2::zero());
  }
}

Vector2 Joystick::BackgroundScreenPosition() {
  RectTransform* bg = backgroundRect();
  if (!bg) return {};
  auto c = bg->GetWorldCorners();
  return eng::ui::RectTransformUtility::WorldToScreenPoint((c[0] + c[2]) * 0.5f);
}

std::optional<Vector2> Joystick::ScreenToBackgroundLocal(Vector2 screenPoint) {
  RectTransform* bg = backgroundRect();
  if (!bg) return std::nullopt;
  return eng::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*bg, screenPoint);
}

void Joystick::ApplyAxisClamp() {
  if (axisOptions == AxisOptions::Horizontal) inputVector.y = 0;
  if (axisOptions == AxisOptions::Vertical) inputVector.x = 0;
}

void Joystick::ResetInput() {
  inputVector = Vector2::zero();
  if (auto* h = handleRect()) h->SetAnchoredPosition(Vector2::zero());
}

// Expects inputVector to be set already. With a dead zone below 0.5, (0.3, 0.4) stays as it is,
// while (3, 4) has length 5 and becomes (0.6, 0.8).
void Joystick::HandleInput(float magnitude, Vector2 normalised) {
  if (magnitude > deadZone) {
    if (magnitude > 1) inputVector = normalised;
  } else {
    inputVector = Vector2::zero();
  }
}

void Joystick::OnPointerDown(eng::ui::PointerEventData& e) { OnDrag(e); }

void Joystick::OnDrag(eng::ui::PointerEventData& e) {
  RectTransform* bg = backgroundRect();
  if (!bg) return;
  const Vector2 radius = bg->rect().size() * 0.5f;
  // An empty background would mean dividing by zero; such a drag is ignored and the last input
  // stays.
  if (radius.x <= 0 || radius.y <= 0 || !std::isfinite(e.position.x) || !std::isfinite(e.position.y)) return;
  const Vector2 d = e.position - BackgroundScreenPosition();
  inputVector = {d.x / radius.x, d.y / radius.y};
  // Clamping first keeps off-axis movement out of the length: horizontally, (0.3, 2) counts as
  // 0.3.
  ApplyAxisClamp();
  HandleInput(inputVector.magnitude(), inputVector.normalized());
  if (auto* h = handleRect())
    h->SetAnchoredPosition({inputVector.x * radius.x * handleRange, inputVector.y * radius.y * handleRange});
}

void Joystick::OnPointerUp(eng::ui::PointerEventData&) { ResetInput(); }

}  // namespace plat::kits
