/*
 * Sizes are pulled up and positions are pushed down. LayoutUtility asks an object's live layout
 * elements for a size; a group among them answers by measuring its own children in CalculateAxis,
 * so one question can recurse through nested groups, and nothing is cached here. LayoutAxis walks
 * down from the root, where each group reads its rectangle's current size and writes its
 * children's places. Width gets a full walk before height, because a flexible grid counts its rows
 * from a width that must already be settled.
 */
#include "engine/ui/layout.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_system.hpp"

namespace eng::ui {

namespace {
float Get(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// A component on an object already marked for destruction counts as gone.
bool Live(const Component* c) { return c->isActiveAndEnabled() && !c->gameObject().destroyPending(); }

// The winning value of one property over the object's layout elements.
template <class Prop>
float LayoutProperty(const RectTransform& rect, Prop prop, float fallback) {
  // The fallback is what comes back when no live element sets the property.
  float value = fallback;
  int best = INT_MIN;
  for (auto& c : rect.gameObject().components()) {
    auto* e = ComponentAs<const ILayoutElement>(c.get());
    if (!e || !Live(c.get())) continue;
    const int p = e->layoutPriority();
    if (p < best) continue;
    const float v = prop(*e);
    // Skipped before best is raised, so an element that leaves a property unset does not hide
    // lower priorities: a LayoutElement at priority 1 with preferredW -1 leaves the value of a
    // group at priority 0 in force.
    if (v < 0 || std::isnan(v)) continue;
    if (p > best) {
      value = v;
      best = p;
    } else if (v > value) {
      value = v;
    }
  }
  return value;
}

template <class T>
T* LiveComponent(const GameObject& go) {
  for (auto* c : go.GetComponents<T>())
    if (Live(c)) return c;
  return nullptr;
}
}  // namespace

namespace LayoutUtility {
float GetMinSize(const RectTransform& rect, int axis) {
  return axis == 0 ? LayoutProperty(
                         rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0)
                   : LayoutProperty(
                         rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}
float GetPreferredSize(const RectTransform& rect, int axis) {
  const float pref = axis == 0 ? LayoutProperty(
                                     rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0)
                               : LayoutProperty(
                                     rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0);
  // The two values may come from different elements, so preferred is lifted to the minimum here:
  // minimum 80 and preferred 50 give 80. The groups count on this order when they interpolate
  // between them.
  return std::max(GetMinSize(rect, axis), pref);
}
float GetFlexibleSize(const RectTransform& rect, int axis) {
  // The result is a weight, not a length: a group shares its spare space in proportion to it.
  return axis == 0 ? LayoutProperty(
                         rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                   : LayoutProperty(
                         rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}
}  // namespace LayoutUtility

// ---- LayoutGroup -----------------------------------------------------------

void LayoutGroup::Awake() { world().service<UiSystem>(); }
void ContentSizeFitter::Awake() { world().service<UiSystem>(); }

namespace {
// The UI system is handed a raw pointer, so OnEnable and OnDisable must stay paired for each
// watched type. In a world without that service both helpers do nothing.
void WatchSettings(Component& c) {
  if (auto* ui = c.world().findService<UiSystem>()) ui->Watch(&c);
}
void UnwatchSettings(Component& c) {
  if (auto* ui = c.world().findService<UiSystem>()) ui->Unwatch(&c);
}
}  // namespace

void LayoutElement::OnEnable() { WatchSettings(*this); }
void LayoutElement::OnDisable() { UnwatchSettings(*this); }
void LayoutGroup::OnEnable() { WatchSettings(*this); }
void LayoutGroup::OnDisable() { UnwatchSettings(*this); }
void ContentSizeFitter::OnEnable() { WatchSettings(*this); }
void ContentSizeFitter::OnDisable() { UnwatchSettings(*this); }

RectTransform& LayoutGroup::rectTransform() const { return RequireRect(gameObject()); }

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
  std::vector<RectTransform*> out;
  for (auto* child : transform().children()) {
    GameObject& go = child->gameObject();
    if (!go.activeInHierarchy() || go.destroyPending()) continue;
    auto* rt = RectTransform::Of(go);
    if (!rt) continue;
    bool ignored = false;
    // The object is known to be active at this point, so only the component's own enabled flag is
    // tested; disabling the ignorer puts the object back into the layout.
    for (auto& c : go.components())
      if (auto* ig = ComponentAs<ILayoutIgnorer>(c.get()); ig && c->enabled() && ig->ignoreLayout()) ignored = true;
    if (!ignored) out.push_back(rt);
  }
  return out;
}

// Each of the size getters runs a full CalculateAxis and keeps one of its three results (0
// minimum, 1 preferred, 2 flexible), so deep nesting of groups multiplies the measuring work.
float LayoutGroup::Total(int axis, int which) const {
  float min = 0, preferred = 0, flexible = 0;
  CalculateAxis(axis, min, preferred, flexible);
  return which == 0 ? min : which == 1 ? preferred : flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  // Relies on the anchor values running row by row, three to a row. Value 5 gives 5 % 3 = 2, so
  // 1.0 horizontally (right), and 5 / 3 = 1, so 0.5 vertically (middle).
  const int a = static_cast<int>(childAlignment);
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float required =
      requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  const float available = Get(rectTransform().rect().size(), axis);
  // The spare space is split by the alignment. With width 200, padding 10 on both sides and 100
  // required, the surplus is 80 and a centred block starts at 10 + 40 = 50. When the content is
  // too large the surplus is negative, and a centred block sticks out on both sides.
  const float surplus = available - required;
  return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
  child.SetAnchors({0, 1}, {0, 1});
  Vector2 p = child.anchoredPosition();
  const float size = Get(child.sizeDelta(), axis), pivot = Get(child.pivot(), axis);
  // pos runs from the group's left or top edge to the child's near edge, while the anchored
  // position refers to the pivot, and y grows upward. Size 40, pivot 0.5 and pos 10 give x = 30 or
  // y = -30.
  At(p, axis) = axis == 0 ? pos + size * pivot : -pos - size * (1 - pivot);
  child.SetAnchoredPosition(p);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  child.SetAnchors({0, 1}, {0, 1});
  Vector2 s = child.sizeDelta();
  At(s, axis) = size;
  child.SetSizeDelta(s);
  Vector2 p = child.anchoredPosition();
  const float pivot = Get(child.pivot(), axis);
  At(p, axis) = axis == 0 ? pos + size * pivot : -pos - size * (1 - pivot);
  child.SetAnchoredPosition(p);
}

// ---- Horizontal and vertical -------------------------------------------------

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis, bool control, bool forceExpand,
                                                 float& min, float& preferred, float& flexible) const {
  // On an axis the group does not control, the child's present size is both minimum and preferred,
  // and its layout elements are not asked.
  if (!control) {
    min = Get(child.sizeDelta(), axis);
    preferred = min;
    flexible = 0;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  // Lifts a smaller weight to 1 and keeps a larger one. For a child that is not controlled, the
  // extra space widens its cell, not its rectangle.
  if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalculateAxis(int axis, float& totalMin, float& totalPreferred,
                                                    float& totalFlexible) const {
  const float padding = static_cast<float>(axis == 0 ? this->padding.horizontal() : this->padding.vertical());
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  // True when the axis runs across the stacking direction: axis 0 of a vertical group or axis 1 of
  // a horizontal one. Across it the largest child decides the size; along it the children and gaps
  // add up.
  const bool alongOther = vertical_ ^ (axis == 1);
  totalMin = totalPreferred = padding;
  totalFlexible = 0;
  auto children = rectChildren();
  for (auto* child : children) {
    float min, preferred, flexible;
    ChildSizes(*child, axis, control, expand, min, preferred, flexible);
    if (alongOther) {
      totalMin = std::max(min + padding, totalMin);
      totalPreferred = std::max(preferred + padding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing;
      totalPreferred += preferred + spacing;
      totalFlexible += flexible;
    }
  }
  // The loop added a gap after each child, one too many: three children of 50 with spacing 10 sum
  // to 180, and 170 is right. An empty group has no gap to take back.
  if (!alongOther && !children.empty()) {
    totalMin -= spacing;
    totalPreferred -= spacing;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
}

void HorizontalOrVerticalLayoutGroup::SetLayoutAlongAxis(int axis) {
  const float size = Get(rectTransform().rect().size(), axis);
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  const float alignment = AlignmentOnAxis(axis);
  const bool alongOther = vertical_ ^ (axis == 1);
  const float paddingSum = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  const float inner = size - paddingSum;
  auto children = rectChildren();
  // Turns round this local list only; the sibling order in the hierarchy stays as it is.
  if (reverseArrangement) std::reverse(children.begin(), children.end());

  if (alongOther) {
    for (auto* child : children) {
      float min, preferred, flexible;
      ChildSizes(*child, axis, control, expand, min, preferred, flexible);
      // A flexible child may fill the inner space, others stop at preferred, and the minimum wins
      // even if it overflows. With inner 180, minimum 50 and preferred 100 the cell is 100, or 180
      // when flexible is above 0. The inner max keeps the upper bound from falling below the lower
      // one, which std::clamp requires.
      const float required = std::clamp(inner, min, std::max(min, flexible > 0 ? size : preferred));
      const float start = StartOffset(axis, required);
      if (control) {
        SetChildAlongAxis(*child, axis, start, required);
      } else {
        // The child keeps its own size and is aligned within its cell: a child of 60 in a cell of
        // 100, centred, moves in by 20.
        const float offsetInCell = (required - Get(child->sizeDelta(), axis)) * alignment;
        SetChildAlongAxis(*child, axis, start + offsetInCell);
      }
    }
    return;
  }

  float totalMin, totalPreferred, totalFlexible;
  CalculateAxis(axis, totalMin, totalPreferred, totalFlexible);
  float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
  float flexMultiplier = 0;
  const float surplus = size - totalPreferred;
  // Space beyond the preferred total is used in one of two ways. Without flexible weights the
  // whole block is shifted by the alignment; the padding is taken off first because StartOffset
  // adds it again. With weights the children grow instead: a surplus of 60 over weights 1 and 2
  // gives a multiplier of 20, so they gain 20 and 40.
  if (surplus > 0) {
    if (totalFlexible == 0)
      pos = StartOffset(axis, totalPreferred - paddingSum);
    else if (totalFlexible > 0)
      flexMultiplier = surplus / totalFlexible;
  }
  float minMaxLerp = 0;
  // When the space lies between the two totals, each child gets the same fraction of its own
  // range: totals 100 and 200 in a size of 150 give 0.5, so a child with minimum 40 and preferred
  // 100 gets 70. Below the total minimum the fraction stays 0 and the children overflow. Equal
  // totals would divide by zero and leave nothing to interpolate.
  if (totalMin != totalPreferred) minMaxLerp = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
  for (auto* child : children) {
    float min, preferred, flexible;
    ChildSizes(*child, axis, control, expand, min, preferred, flexible);
    float childSize = min + (preferred - min) * minMaxLerp + flexible * flexMultiplier;
    if (control) {
      SetChildAlongAxis(*child, axis, pos, childSize);
    } else {
      const float offsetInCell = (childSize - Get(child->sizeDelta(), axis)) * alignment;
      SetChildAlongAxis(*child, axis, pos + offsetInCell);
    }
    // Advances by the cell, not by the child's rectangle, so children that keep their own size
    // still take up their share of the space.
    pos += childSize + spacing;
  }
}

// ---- Grid ------------------------------------------------------------------

namespace {
// Rounds up, so 7 children in rows of 3 need 3 rows. A divisor of 0 or less acts as 1.
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }
}  // namespace

void GridLayoutGroup::CalculateAxis(int axis, float& min, float& preferred, float& flexible) const {
  const int count = static_cast<int>(rectChildren().size());
  const int k = std::max(1, constraintCount);
  // Negative means not set, so a grid claims no flexible share, and another element on the object
  // can still supply one.
  flexible = -1;
  if (axis == 0) {
    int minColumns = 1, preferredColumns = 1;
    if (constraint == Constraint::FixedColumnCount) {
      minColumns = preferredColumns = k;
    } else if (constraint == Constraint::FixedRowCount) {
      minColumns = preferredColumns = CeilDiv(count, k);
    } else {
      minColumns = 1;
      // Prefers a nearly square block: 10 children give ceil(3.16) = 4 columns. The minimum stays
      // at a single column.
      preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float pad = static_cast<float>(padding.horizontal());
    // Each cell brings a gap and the last one is taken back: 3 columns of 100 with spacing 10 need
    // 330 - 10 = 320.
    min = pad + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x;
    preferred = pad + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x;
  } else {
    int minRows = 1;
    if (constraint == Constraint::FixedColumnCount) {
      minRows = CeilDiv(count, k);
    } else if (constraint == Constraint::FixedRowCount) {
      minRows = k;
    } else {
      // Reads the width set by the horizontal walk. Width 320 without padding, cells of 100 and
      // spacing 10 give 330.001 / 110, so 3 columns; the 0.001 keeps a rounding error from losing
      // a column that fits exactly. A step of 0 or less cannot be divided by, so all children
      // count as one row.
      const float width = rectTransform().rect().width;
      const float step = cellSize.x + spacing.x;
      const int columns =
          step <= 0 ? std::max(1, count)
                    : std::max(1, static_cast<int>(std::floor(
                                      (width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) / step)));
      minRows = CeilDiv(count, columns);
    }
    const float pad = static_cast<float>(padding.vertical());
    min = preferred = pad + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
  }
}

void GridLayoutGroup::SetLayoutAlongAxis(int axis) {
  auto children = rectChildren();
  const int count = static_cast<int>(children.size());
  // Must come before the clamps below, whose upper bound would be 0 and lie under their lower
  // bound of 1.
  if (count == 0) return;
  const Rect r = rectTransform().rect();
  const int k = std::max(1, constraintCount);
  constexpr int kMaxCells = 1 << 20;

  int cellsX = 1, cellsY = 1;
  if (constraint == Constraint::FixedColumnCount) {
    cellsX = k;
    if (count > cellsX) cellsY = CeilDiv(count, cellsX);
  } else if (constraint == Constraint::FixedRowCount) {
    cellsY = k;
    if (count > cellsY) cellsX = CeilDiv(count, cellsY);
  } else {
    auto fit = [](float space, float cell, float gap) {
      // Cells that take up no room would fit without end; this cap stands in and is clamped to the
      // child count below.
      if (cell + gap <= 0) return kMaxCells;
      return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
    };
    cellsX = fit(r.width - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
    cellsY = fit(r.height - static_cast<float>(padding.vertical()), cellSize.y, spacing.y);
  }

  // Reads the corner as two bits: odd values start at the right, values from 2 up start at the
  // bottom.
  const int cornerX = static_cast<int>(startCorner) % 2;
  const int cornerY = static_cast<int>(startCorner) / 2;
  int perMain, actualX, actualY;
  if (startAxis == StartAxis::Horizontal) {
    perMain = cellsX;
    // Only the cells in use count for the alignment: 2 children in a grid with 5 columns are
    // aligned as a block 2 columns wide. perMain keeps the full 5, as it decides where a line
    // wraps.
    actualX = std::clamp(cellsX, 1, count);
    actualY = std::clamp(cellsY, 1, CeilDiv(count, perMain));
  } else {
    perMain = cellsY;
    actualY = std::clamp(cellsY, 1, count);
    actualX = std::clamp(cellsX, 1, CeilDiv(count, perMain));
  }
  const Vector2 required{static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                         static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
  const float start = StartOffset(axis, Get(required, axis));

  for (int i = 0; i < count; ++i) {
    int px, py;
    if (startAxis == StartAxis::Horizontal) {
      px = i % perMain;
      py = i / perMain;
    } else {
      px = i / perMain;
      py = i % perMain;
    }
    // Mirrors the index within the used cells. With 3 columns in use, child 5 is at column 2, row
    // 1; starting from the right it lands in column 0.
    if (cornerX == 1) px = actualX - 1 - px;
    if (cornerY == 1) py = actualY - 1 - py;
    const int p = axis == 0 ? px : py;
    SetChildAlongAxis(*children[i], axis, start + (Get(cellSize, axis) + Get(spacing, axis)) * static_cast<float>(p),
                      Get(cellSize, axis));
  }
}

// ---- ContentSizeFitter -------------------------------------------------------

void ContentSizeFitter::SetLayoutAlongAxis(int axis) {
  const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
  if (fit == FitMode::Unconstrained) return;
  RectTransform& rt = RequireRect(gameObject());
  // Asks the layout elements on this same object, such as a group that measures its children. The
  // group must place them afterwards, since it reads the size written here.
  const float size =
      fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
  rt.SetSizeWithCurrentAnchors(axis == 0 ? Axis::Horizontal : Axis::Vertical, size);
}

// ---- the pass ----------------------------------------------------------------

namespace {
void LayoutAxis(RectTransform& rt, int axis) {
  GameObject& go = rt.gameObject();
  // Ends the walk for the whole subtree, which keeps the layout it had.
  if (!go.activeInHierarchy() || go.destroyPending()) return;
  if (auto* fitter = LiveComponent<ContentSizeFitter>(go)) fitter->SetLayoutAlongAxis(axis);
  if (auto* group = LiveComponent<LayoutGroup>(go)) group->SetLayoutAlongAxis(axis);
  auto children = rt.transform().children();
  // The walk goes on below objects that have no group, but a child without a rectangle cuts off
  // everything under it.
  for (auto* child : children)
    if (auto* c = RectTransform::Of(*child)) LayoutAxis(*c, axis);
}
}  // namespace

namespace LayoutRebuilder {
void ForceRebuildLayoutImmediate(RectTransform& root) {
  LayoutAxis(root, 0);
  LayoutAxis(root, 1);
}
}  // namespace LayoutRebuilder

}  // namespace eng::ui
