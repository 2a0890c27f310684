#include "engine/ui/scroll_rect.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform_utility.hpp"

namespace eng::ui {

namespace {
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
bool SameRect(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
float RubberDelta(float over, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - (1 / ((std::fabs(over) * 0.55f / viewSize) + 1))) * viewSize * (over < 0 ? -1.0f : 1.0f);
}
}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  if ((target - current > 0) == (output > target)) {  // do not overshoot
    output = target;
    velocity = deltaTime > 0 ? (output - target) / deltaTime : 0;
  }
  return output;
}

RectTransform& ScrollRect::viewRect() {
  if (auto* v = viewport.get()) return *v;
  return RequireRect(gameObject());
}

void ScrollRect::UpdateBounds() {
  RectTransform& view = viewRect();
  view_ = view.rect();
  auto* c = content.get();
  if (!c) {
    content_ = Rect{};
    return;
  }
  auto corners = c->GetWorldCorners();
  Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (auto& w : corners) {
    Vector3 p = view.transform().InverseTransformPoint(w);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Content smaller than the view counts as view-sized, placed by its pivot.
  Vector2 size = hi - lo, center = (lo + hi) * 0.5f;
  const Vector2 pivot = c->pivot();
  for (int a = 0; a < 2; ++a) {
    const float excess = Get(view_.size(), a) - Get(size, a);
    if (excess > 0) {
      At(center, a) -= excess * (Get(pivot, a) - 0.5f);
      At(size, a) = Get(view_.size(), a);
    }
  }
  content_ = {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
}

Rect ScrollRect::viewBounds() {
  UpdateBounds();
  return view_;
}
Rect ScrollRect::contentBounds() {
  UpdateBounds();
  return content_;
}

namespace {
float NormalizedAxis(const Rect& view, const Rect& content, int axis) {
  const float cs = Get(content.size(), axis), vs = Get(view.size(), axis);
  const float cmin = Get(content.min(), axis), vmin = Get(view.min(), axis);
  if (cs <= vs || std::fabs(cs - vs) < 1e-5f) return vmin > cmin ? 1.0f : 0.0f;
  return (vmin - cmin) / (cs - vs);
}
}  // namespace

float ScrollRect::horizontalNormalizedPosition() {
  UpdateBounds();
  return NormalizedAxis(view_, content_, 0);
}
float ScrollRect::verticalNormalizedPosition() {
  UpdateBounds();
  return NormalizedAxis(view_, content_, 1);
}
Vector2 ScrollRect::normalizedPosition() { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }

void ScrollRect::SetNormalizedPosition(Vector2 v) {
  SetNormalizedPositionAxis(v.x, 0);
  SetNormalizedPositionAxis(v.y, 1);
}

void ScrollRect::SetNormalizedPositionAxis(float value, int axis) {
  auto* c = content.get();
  if (!c || !std::isfinite(value)) return;
  UpdateBounds();
  const float hidden = Get(content_.size(), axis) - Get(view_.size(), axis);
  const float contentMin = Get(view_.min(), axis) - value * hidden;
  Vector2 pos = c->anchoredPosition();
  const float target = Get(pos, axis) + contentMin - Get(content_.min(), axis);
  if (std::fabs(Get(pos, axis) - target) > 0.01f) {
    At(pos, axis) = target;
    c->SetAnchoredPosition(pos);
    At(velocity_, axis) = 0;
    UpdateBounds();
  }
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Vector2 lo = content_.min() + delta, hi = content_.max() + delta;
  if (horizontal) {
    const float maxOffset = view_.xMax() - hi.x, minOffset = view_.xMin() - lo.x;
    if (minOffset < -0.001f)
      offset.x = minOffset;
    else if (maxOffset > 0.001f)
      offset.x = maxOffset;
  }
  if (vertical) {
    const float maxOffset = view_.yMax() - hi.y, minOffset = view_.yMin() - lo.y;
    if (maxOffset > 0.001f)
      offset.y = maxOffset;
    else if (minOffset < -0.001f)
      offset.y = minOffset;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
  auto* c = content.get();
  if (!c) return;
  Vector2 cur = c->anchoredPosition();
  if (!horizontal) p.x = cur.x;
  if (!vertical) p.y = cur.y;
  if (p.x != cur.x || p.y != cur.y) {
    c->SetAnchoredPosition(p);
    UpdateBounds();
  }
}

void ScrollRect::OnEnable() { world().service<UiSystem>().AddLateUpdater(this); }

void ScrollRect::OnDisable() {
  if (auto* ui = world().findService<UiSystem>()) ui->RemoveLateUpdater(this);
  dragging_ = false;
  velocity_ = Vector2::zero();
}

void ScrollRect::UiLateUpdate(float dt) {
  auto* c = content.get();
  if (!c) return;
  UpdateBounds();
  Vector2 offset = CalculateOffset(Vector2::zero());
  if (!dragging_ && dt > 0 && (offset.sqrMagnitude() > 0 || velocity_.sqrMagnitude() > 0)) {
    Vector2 pos = c->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
      if (movementType == MovementType::Elastic && Get(offset, a) != 0) {
        float speed = Get(velocity_, a);
        At(pos, a) = SmoothDamp(Get(pos, a), Get(pos, a) + Get(offset, a), speed, elasticity, dt);
        if (std::fabs(speed) < 1) speed = 0;
        At(velocity_, a) = speed;
      } else if (inertia) {
        At(velocity_, a) *= std::pow(decelerationRate, dt);
        if (std::fabs(Get(velocity_, a)) < 1) At(velocity_, a) = 0;
        At(pos, a) += Get(velocity_, a) * dt;
      } else {
        At(velocity_, a) = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      offset = CalculateOffset(pos - c->anchoredPosition());
      pos += offset;
    }
    SetContentAnchoredPosition(pos);
  }
  if (dragging_ && inertia && dt > 0) {
    Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
    velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10);
  }
  const Vector2 position = c->anchoredPosition();
  if (!hasPrev_ || !SameRect(view_, prevView_) || !SameRect(content_, prevContent_) || position.x != prevPosition_.x ||
      position.y != prevPosition_.y) {
    UpdateScrollbars(offset);
    if (hasPrev_) onValueChanged.Invoke(normalizedPosition());
    UpdateBounds();
    prevView_ = view_;
    prevContent_ = content_;
    prevPosition_ = c->anchoredPosition();
    hasPrev_ = true;
  }
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
  if (auto* h = hBar_.get()) {
    h->SetSize(content_.width > 0 ? std::clamp((view_.width - std::fabs(offset.x)) / content_.width, 0.0f, 1.0f) : 1);
    h->SetValueWithoutNotify(horizontalNormalizedPosition());
  }
  if (auto* v = vBar_.get()) {
    v->SetSize(content_.height > 0 ? std::clamp((view_.height - std::fabs(offset.y)) / content_.height, 0.0f, 1.0f)
                                   : 1);
    v->SetValueWithoutNotify(verticalNormalizedPosition());
  }
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) {
  if (auto* old = hBar_.get()) old->onValueChanged.RemoveListener(hBarListener_);
  hBar_ = bar;
  if (bar) {
    Ref<ScrollRect> self(this);
    hBarListener_ = bar->onValueChanged.AddListener([self](float v) {
      if (self) self->SetHorizontalNormalizedPosition(v);
    });
  }
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
  if (auto* old = vBar_.get()) old->onValueChanged.RemoveListener(vBarListener_);
  vBar_ = bar;
  if (bar) {
    Ref<ScrollRect> self(this);
    vBarListener_ = bar->onValueChanged.AddListener([self](float v) {
      if (self) self->SetVerticalNormalizedPosition(v);
    });
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
  if (e.button == InputButton::Left) velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (e.button != InputButton::Left || !isActiveAndEnabled() || !content) return;
  UpdateBounds();
  auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position);
  if (!local) return;
  pointerStart_ = *local;
  contentStart_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || e.button != InputButton::Left || !isActiveAndEnabled() || !content) return;
  auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position);
  if (!local) return;
  UpdateBounds();
  Vector2 pos = contentStart_ + (*local - pointerStart_);
  Vector2 offset = CalculateOffset(pos - content->anchoredPosition());
  pos += offset;
  if (movementType == MovementType::Elastic) {
    if (offset.x != 0) pos.x -= RubberDelta(offset.x, view_.width);
    if (offset.y != 0) pos.y -= RubberDelta(offset.y, view_.height);
  }
  SetContentAnchoredPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (e.button == InputButton::Left) dragging_ = false;
}

}  // namespace eng::ui
