#pragma once
// Automatic layout: LayoutElement (size wishes, or out of the layout),
// layout groups (horizontal, vertical, grid) that place their active
// children, and ContentSizeFitter (sizes its own rectangle to its content).
//
// The pass (LayoutRebuilder, run by the UI step each frame after LateUpdate,
// or at once on request) goes axis by axis, width first: on each object the
// fitter sizes it, then its group places its children, then the children
// follow. Sizes are plain floats computed in a fixed order, so results are
// the same on every run. Children placed by a group are anchored to the
// group's upper-left corner.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout_element.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_system.hpp"

namespace eng::ui {

class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer, public LayoutSettingsWatch {
 public:
  bool ignore = false;
  float minW = -1, minH = -1, preferredW = -1, preferredH = -1, flexibleW = -1, flexibleH = -1;
  int priority = 1;

  void OnEnable() override;
  void OnDisable() override;
  std::uint64_t LayoutSettingsDigest() const override {
    return DigestOf(ignore, minW, minH, preferredW, preferredH, flexibleW, flexibleH, priority);
  }

  bool ignoreLayout() const override { return ignore; }
  float minWidth() const override { return minW; }
  float preferredWidth() const override { return preferredW; }
  float flexibleWidth() const override { return flexibleW; }
  float minHeight() const override { return minH; }
  float preferredHeight() const override { return preferredH; }
  float flexibleHeight() const override { return flexibleH; }
  int layoutPriority() const override { return priority; }
};

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
};

class LayoutGroup : public Component, public ILayoutElement, public LayoutSettingsWatch {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Active children with a rectangle that are not ignored, in sibling order.
  std::vector<RectTransform*> rectChildren() const;
  RectTransform& rectTransform() const;
  // Places the children along one axis (0 horizontal, 1 vertical).
  virtual void SetLayoutAlongAxis(int axis) = 0;
  // Sizes the group asks for along an axis, from its children.
  virtual void CalculateAxis(int axis, float& min, float& preferred, float& flexible) const = 0;

  void Awake() override;  // makes sure the frame's UI step runs
  void OnEnable() override;
  void OnDisable() override;
  std::uint64_t LayoutSettingsDigest() const override {
    return DigestOf(padding.left, padding.right, padding.top, padding.bottom, childAlignment);
  }

  float minWidth() const override { return Total(0, 0); }
  float preferredWidth() const override { return Total(0, 1); }
  float flexibleWidth() const override { return Total(0, 2); }
  float minHeight() const override { return Total(1, 0); }
  float preferredHeight() const override { return Total(1, 1); }
  float flexibleHeight() const override { return Total(1, 2); }

 protected:
  float AlignmentOnAxis(int axis) const;
  float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);

 private:
  float Total(int axis, int which) const;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;
  bool reverseArrangement = false;

  void SetLayoutAlongAxis(int axis) override;
  void CalculateAxis(int axis, float& min, float& preferred, float& flexible) const override;
  std::uint64_t LayoutSettingsDigest() const override {
    return DigestOf(LayoutGroup::LayoutSettingsDigest(), spacing, childControlWidth, childControlHeight,
                    childForceExpandWidth, childForceExpandHeight, reverseArrangement);
  }

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  void ChildSizes(RectTransform& child, int axis, bool control, bool forceExpand, float& min, float& preferred,
                  float& flexible) const;
  bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class StartAxis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize{100, 100};
  Vector2 spacing;
  Corner startCorner = Corner::UpperLeft;
  StartAxis startAxis = StartAxis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;  // below 1 counts as 1

  void SetLayoutAlongAxis(int axis) override;
  void CalculateAxis(int axis, float& min, float& preferred, float& flexible) const override;
  std::uint64_t LayoutSettingsDigest() const override {
    return DigestOf(LayoutGroup::LayoutSettingsDigest(), cellSize.x, cellSize.y, spacing.x, spacing.y, startCorner,
                    startAxis, constraint, constraintCount);
  }
};

class ContentSizeFitter : public Component, public LayoutSettingsWatch {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayoutAlongAxis(int axis);
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  std::uint64_t LayoutSettingsDigest() const override { return DigestOf(horizontalFit, verticalFit); }
};

namespace LayoutUtility {
float GetMinSize(const RectTransform& rect, int axis);
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);
}  // namespace LayoutUtility

namespace LayoutRebuilder {
// Runs the layout pass over the rectangle and everything below it now.
void ForceRebuildLayoutImmediate(RectTransform& root);
}  // namespace LayoutRebuilder

}  // namespace eng::ui
