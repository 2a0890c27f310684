#include "engine/ui/rect_transform.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/ui/ui_system.hpp"

namespace eng::ui {

namespace {
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

void RectTransform::Awake() {
  Refresh();
  MarkForLayout(*this);
}
void RectTransform::OnEnable() { MarkForLayout(*this); }
void RectTransform::OnDisable() { MarkForLayout(*this); }

RectTransform* RectTransform::parentRect() const {
  if (driven_) return nullptr;
  const Transform* p = transform().parent();
  return p ? Of(*p) : nullptr;
}

Rect RectTransform::rect() const {
  Vector2 parentSize;
  if (auto* pr = parentRect()) parentSize = pr->rect().size();
  Vector2 size = Mul(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
  Rect p;
  if (auto* pr = parentRect()) p = pr->rect();
  Vector2 aMin{p.x + anchorMin_.x * p.width, p.y + anchorMin_.y * p.height};
  Vector2 aMax{p.x + anchorMax_.x * p.width, p.y + anchorMax_.y * p.height};
  return aMin + Mul(aMax - aMin, pivot_);
}

void RectTransform::Refresh() const {
  const Transform& t = transform();
  const Transform* parent = t.parent();
  const bool first = syncedVersion_ == std::numeric_limits<unsigned long long>::max();
  if (!first && t.version() == syncedVersion_ && parent == syncedParent_) return;
  const Vector3 lp = t.localPosition();
  const bool localKept = lp.x == lastLocal_.x && lp.y == lastLocal_.y;
  if (!first && parent != syncedParent_ && localKept) {
    WriteLocal();  // re-parented keeping local values: the anchored position holds in the new parent
    return;
  }
  // Code placed the Transform: its local position is the truth.
  if (first || parent != syncedParent_) reference_ = AnchorReference();
  anchored_ = Vector2{lp.x, lp.y} - reference_;
  lastLocal_ = {lp.x, lp.y};
  syncedVersion_ = t.version();
  syncedParent_ = parent;
}

void RectTransform::WriteLocal() const {
  Transform& t = transform();
  reference_ = AnchorReference();
  Vector3 lp = t.localPosition();
  const float x = reference_.x + anchored_.x, y = reference_.y + anchored_.y;
  if (lp.x != x || lp.y != y) t.SetLocalPosition({x, y, lp.z});
  lastLocal_ = {x, y};
  syncedVersion_ = t.version();
  syncedParent_ = t.parent();
}

void RectTransform::RefreshChain() const {
  std::vector<const RectTransform*> chain;
  for (const Transform* t = &transform(); t; t = t->parent())
    if (auto* rt = Of(*t)) chain.push_back(rt);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Refresh();
}

void RectTransform::PropagateToChildren() const {
  for (const Transform* child : transform().children()) {
    auto* rt = Of(*child);
    if (!rt) continue;
    rt->Refresh();
    rt->WriteLocal();
    if (rt->anchorMin_.x != rt->anchorMax_.x || rt->anchorMin_.y != rt->anchorMax_.y) rt->PropagateToChildren();
  }
}

template <class Fn>
void RectTransform::Change(Fn&& fn) {
  if (driven_) return;  // the canvas owns a root rectangle
  Refresh();
  const Rect before = rect();
  const Vector2 saved[] = {anchorMin_, anchorMax_, pivot_, sizeDelta_, anchored_};
  fn();
  auto finite = [](Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); };
  if (!finite(anchorMin_) || !finite(anchorMax_) || !finite(pivot_) || !finite(sizeDelta_) || !finite(anchored_)) {
    anchorMin_ = saved[0], anchorMax_ = saved[1], pivot_ = saved[2], sizeDelta_ = saved[3], anchored_ = saved[4];
    Log::Error("rect \"" + gameObject().name() + "\": a NaN or infinite value was refused");
    return;
  }
  WriteLocal();
  const Rect after = rect();
  if (before.x != after.x || before.y != after.y || before.width != after.width || before.height != after.height)
    PropagateToChildren();
  auto same = [](Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; };
  if (!same(anchorMin_, saved[0]) || !same(anchorMax_, saved[1]) || !same(pivot_, saved[2]) ||
      !same(sizeDelta_, saved[3]) || !same(anchored_, saved[4]))
    MarkForLayout(*this);
}

Vector2 RectTransform::anchoredPosition() const {
  Refresh();
  return anchored_;
}

void RectTransform::SetAnchorMin(Vector2 v) {
  Change([&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
  Change([&] { anchorMax_ = v; });
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  Change([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}
void RectTransform::SetPivot(Vector2 v) {
  Change([&] { pivot_ = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
  Change([&] { sizeDelta_ = v; });
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
  Change([&] { anchored_ = v; });
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }
Vector2 RectTransform::offsetMax() const { return anchoredPosition() + Mul(sizeDelta_, Vector2::one() - pivot_); }

void RectTransform::SetOffsetMin(Vector2 v) {
  Change([&] {
    Vector2 offset = v - (anchored_ - Mul(sizeDelta_, pivot_));
    sizeDelta_ -= offset;
    anchored_ += Mul(offset, Vector2::one() - pivot_);
  });
}
void RectTransform::SetOffsetMax(Vector2 v) {
  Change([&] {
    Vector2 offset = v - (anchored_ + Mul(sizeDelta_, Vector2::one() - pivot_));
    sizeDelta_ += offset;
    anchored_ += Mul(offset, pivot_);
  });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int a = static_cast<int>(axis);
  Change([&] {
    Vector2 parentSize;
    if (auto* pr = parentRect()) parentSize = pr->rect().size();
    At(sizeDelta_, a) = size - Get(parentSize, a) * (Get(anchorMax_, a) - Get(anchorMin_, a));
  });
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int a = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  const bool end = edge == Edge::Top || edge == Edge::Right;
  Change([&] {
    At(anchorMin_, a) = end ? 1.0f : 0.0f;
    At(anchorMax_, a) = end ? 1.0f : 0.0f;
    At(sizeDelta_, a) = size;
    At(anchored_, a) = end ? -inset - size * (1 - Get(pivot_, a)) : inset + size * Get(pivot_, a);
  });
}

void RectTransform::DriveAsScreen(Vector2 screenSize) {
  driven_ = false;
  Change([&] {
    anchorMin_ = anchorMax_ = Vector2::zero();
    pivot_ = {0.5f, 0.5f};
    sizeDelta_ = screenSize;
    anchored_ = screenSize * 0.5f;
  });
  transform().SetLocalScale(Vector3::one());
  transform().SetLocalRotation(Quaternion::identity());
  syncedVersion_ = transform().version();
  driven_ = true;
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  Rect r = rect();
  return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
          Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  RefreshChain();
  auto c = GetLocalCorners();
  for (auto& p : c) p = transform().TransformPoint(p);
  return c;
}

Rect RectTransform::worldRect() const {
  auto c = GetWorldCorners();
  Vector2 lo{c[0].x, c[0].y}, hi = lo;
  for (auto& p : c) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return Rect::MinMax(lo, hi);
}

}  // namespace eng::ui
