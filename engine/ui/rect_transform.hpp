#pragma once
// The rectangle of a UI object, placed in its parent's rectangle by anchors.
//
// anchorMin/anchorMax are fractions of the parent rectangle; the object's size
// is the span between them plus sizeDelta. anchoredPosition is the offset of
// the pivot from the anchor reference point (the anchors' span at the pivot's
// fraction). The object's Transform local position is kept equal to
// reference + anchoredPosition, so code may use either: a local position set
// on the Transform by code is read back as an anchored position.
//
// A root canvas's rectangle is the screen (1920 x 1080 by default) with its
// pivot at the centre, placed at (960, 540): screen space and world space are
// the same for screen-space overlay canvases.
#include <array>
#include <limits>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/rect.hpp"

namespace eng::ui {

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class Edge { Left, Right, Top, Bottom };

class RectTransform : public Component {
 public:
  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  Vector2 anchoredPosition() const;
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 v);
  void SetSizeDelta(Vector2 v);
  void SetAnchoredPosition(Vector2 v);
  // Distances of the lower-left and upper-right corners from their anchors.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);

  // The rectangle in local space (relative to the pivot).
  Rect rect() const;
  float width() const { return rect().width; }
  float height() const { return rect().height; }
  // Corners in world space: lower-left, upper-left, upper-right, lower-right.
  std::array<Vector3, 4> GetWorldCorners() const;
  std::array<Vector3, 4> GetLocalCorners() const;
  // The world-space rectangle spanned by the corners (screen space for overlay canvases).
  Rect worldRect() const;

  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors both ends of an axis to one parent edge, inset from it, with a size.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // The parent's RectTransform, or nullptr.
  RectTransform* parentRect() const;
  // True while a root canvas sizes this rectangle to the screen.
  bool drivenByCanvas() const { return driven_; }
  void DriveAsScreen(Vector2 screenSize);
  void ReleaseDrive() { driven_ = false; }

  // Re-reads a local position that code set on the Transform and rewrites the
  // local position after a re-parenting that kept local values. Getters call it.
  void Refresh() const;

  // Every RectTransform of the object, or nullptr.
  static RectTransform* Of(const GameObject& object) { return object.GetComponent<RectTransform>(); }
  static RectTransform* Of(const Transform& t) { return t.gameObject().GetComponent<RectTransform>(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector2 AnchorReference() const;
  void WriteLocal() const;
  void RefreshChain() const;
  // Parent size changed: children's local positions (and sizes that stretch) follow.
  void PropagateToChildren() const;
  template <class Fn>
  void Change(Fn&& fn);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  mutable Vector2 anchored_;
  mutable Vector2 reference_;
  mutable Vector2 lastLocal_;  // local x, y after the last sync  // anchor reference used for the last local position
                               // written or read
  mutable unsigned long long syncedVersion_ = std::numeric_limits<unsigned long long>::max();
  mutable const Transform* syncedParent_ = nullptr;
  bool driven_ = false;
};

}  // namespace eng::ui
