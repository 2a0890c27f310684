/*
 * Turns pointer positions into values, and values into anchors, for a slider and a scrollbar. A
 * press or drag is projected into the track's rectangle, made a 0..1 fraction along the axis and
 * passed to Set, which limits it, stores it, redraws and then notifies. Redrawing comes first, so
 * listeners find the handle already moved. A value equal to the stored one ends Set early, which
 * also stops a listener that writes the same value back from looping.
 */
#include "engine/ui/slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform_utility.hpp"

namespace eng::ui {

namespace {
int AxisOf(SliderDirection d) { return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft ? 0 : 1; }
bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

// Fraction along the axis of a pointer inside a rectangle; nothing when the
// point cannot be projected.
std::optional<float> PointerFraction(RectTransform& area, const PointerEventData& e, int axis, bool reversed) {
  auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position);
  if (!local) return std::nullopt;
  Rect r = area.rect();
  float span = Get(r.size(), axis);
  if (span <= 0) return std::nullopt;
  // Subtracting the rectangle's minimum makes the position relative to its edge: in an area from
  // -80 to 80, a local 40 gives (40 + 80) / 160 = 0.75, or 0.25 when reversed.
  float f = std::clamp((Get(*local, axis) - Get(r.min(), axis)) / span, 0.0f, 1.0f);
  return reversed ? 1 - f : f;
}

// The handle's anchors are relative to its parent, so the pointer is measured there too; with no
// handle or no parent, the widget's own rectangle serves.
RectTransform& DragArea(Selectable& s, const Ref<RectTransform>& handle) {
  if (auto* h = handle.get())
    if (auto* p = h->parentRect()) return *p;
  return s.rectTransform();
}
}  // namespace

float Slider::Clamp(float v) const {
  // NaN equals nothing, so it would get past the equality check in Set and raise the event on each
  // call.
  if (std::isnan(v)) v = min_;
  // std::clamp needs its bounds in order, and min_ may be above max_, for instance after
  // SetMinValue(5) while max_ is still 1.
  v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
  if (whole_) v = std::round(v);
  return v;
}

void Slider::Set(float v, bool notify) {
  float n = Clamp(v);
  if (n == value_) return;
  value_ = n;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
  min_ = v;
  Set(value_, true);
  // Set does nothing when the value survives the new range, yet its fraction changes: 5 in 0..10
  // sits at 0.5, but in 4..10 at about 0.17.
  UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
  max_ = v;
  Set(value_, true);
  UpdateVisuals();
}
void Slider::SetWholeNumbers(bool v) {
  whole_ = v;
  Set(value_, true);
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  // Guards the division below when both ends are equal or nearly so.
  if (std::fabs(max_ - min_) < 1e-6f) return 0;
  return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) { SetValue(min_ + (max_ - min_) * std::clamp(v, 0.0f, 1.0f)); }

void Slider::UpdateVisuals() {
  const int axis = AxisOf(direction);
  const bool rev = Reversed(direction);
  const float n = normalizedValue();
  if (auto* fill = fillRect.get()) {
    Vector2 lo = fill->anchorMin(), hi = fill->anchorMax();
    // The fill reaches from the starting edge to the value: n = 0.3 gives anchors 0..0.3, or
    // 0.7..1 when reversed. The other axis keeps its anchors.
    At(lo, axis) = rev ? 1 - n : 0;
    At(hi, axis) = rev ? 1 : n;
    fill->SetAnchors(lo, hi);
  }
  if (auto* handle = handleRect.get()) {
    Vector2 lo = handle->anchorMin(), hi = handle->anchorMax();
    // Both anchors meet in one point, so the handle's length along the axis comes from its size
    // delta alone.
    At(lo, axis) = At(hi, axis) = rev ? 1 - n : n;
    handle->SetAnchors(lo, hi);
  }
}

void Slider::UpdateDrag(const PointerEventData& e) {
  RectTransform* area = handleRect && handleRect->parentRect() ? handleRect->parentRect()
                        : fillRect && fillRect->parentRect()   ? fillRect->parentRect()
                                                               : &rectTransform();
  if (auto f = PointerFraction(*area, e, AxisOf(direction), Reversed(direction))) SetNormalizedValue(*f);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsActive() && IsInteractable() && e.button == InputButton::Left) UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsActive() && IsInteractable() && e.button == InputButton::Left) UpdateDrag(e);
}

void Scrollbar::Set(float v, bool notify) {
  if (std::isnan(v)) v = 0;
  v = std::clamp(v, 0.0f, 1.0f);
  // n steps leave n - 1 gaps: with 5 steps, 0.6 * 4 = 2.4 rounds to 2 and gives 0.5. A count of 0
  // or 1 keeps the value continuous and avoids dividing by zero.
  if (steps_ > 1) v = std::round(v * static_cast<float>(steps_ - 1)) / static_cast<float>(steps_ - 1);
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

void Scrollbar::SetSize(float v) {
  size_ = std::isnan(v) ? 0 : std::clamp(v, 0.0f, 1.0f);
  UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int n) {
  steps_ = std::max(n, 0);
  Set(value_, true);
  UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
  auto* handle = handleRect.get();
  if (!handle) return;
  const int axis = AxisOf(direction);
  // The handle covers size_ of the track and travels over the rest: value 0.5 at size 0.2 gives
  // movement 0.4 and anchors 0.4..0.6.
  const float movement = value_ * (1 - size_);
  Vector2 lo = handle->anchorMin(), hi = handle->anchorMax();
  if (Reversed(direction)) {
    At(lo, axis) = 1 - movement - size_;
    At(hi, axis) = 1 - movement;
  } else {
    At(lo, axis) = movement;
    At(hi, axis) = movement + size_;
  }
  handle->SetAnchors(lo, hi);
}

void Scrollbar::UpdateDrag(const PointerEventData& e) {
  RectTransform& area = DragArea(*this, handleRect);
  const int axis = AxisOf(direction);
  auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position);
  if (!local) return;
  Rect r = area.rect();
  // Only the free part of the track counts. On a 100 long track with size 0.2, a pointer 50 from
  // the edge gives (50 - 10) / 80 = 0.5. A handle that fills the track leaves no span, and the
  // value stays.
  const float span = Get(r.size(), axis) * (1 - size_);
  if (span <= 0) return;
  // The handle's centre follows the pointer.
  float f = (Get(*local, axis) - Get(r.min(), axis) - Get(r.size(), axis) * size_ * 0.5f) / span;
  f = std::clamp(f, 0.0f, 1.0f);
  SetValue(Reversed(direction) ? 1 - f : f);
}

void Scrollbar::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsActive() && IsInteractable() && e.button == InputButton::Left) UpdateDrag(e);
}

void Scrollbar::OnDrag(PointerEventData& e) {
  if (IsActive() && IsInteractable() && e.button == InputButton::Left) UpdateDrag(e);
}

}  // namespace eng::ui
