#pragma once
// A scroll view: a content rectangle moved inside a viewport by drags, by
// inertia and elastic return, or by setting its normalised position (0 at the
// left/bottom, 1 at the right/top). onValueChanged reports the normalised
// position once per frame after the content, the view or their sizes moved
// (whoever moved them: a drag, code, a tween).
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/rect.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_event.hpp"
#include "engine/ui/ui_system.hpp"

namespace eng::ui {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public UiLateUpdater,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  UiEvent<Vector2> onValueChanged;
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // empty: the scroll view's own rectangle
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;

  Vector2 normalizedPosition();
  void SetNormalizedPosition(Vector2 v);
  float horizontalNormalizedPosition();
  float verticalNormalizedPosition();
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 0); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPositionAxis(v, 1); }
  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = Vector2::zero(); }
  bool dragging() const { return dragging_; }

  Scrollbar* horizontalScrollbar() const { return hBar_.get(); }
  Scrollbar* verticalScrollbar() const { return vBar_.get(); }
  void SetHorizontalScrollbar(Scrollbar* bar);
  void SetVerticalScrollbar(Scrollbar* bar);

  RectTransform& viewRect();
  // Bounds of the view and of the content in the view's local space.
  Rect viewBounds();
  Rect contentBounds();

  void OnEnable() override;
  void OnDisable() override;
  void UiLateUpdate(float dt) override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

 protected:
  void SetContentAnchoredPosition(Vector2 p);
  Vector2 CalculateOffset(Vector2 delta);

 private:
  void UpdateBounds();
  void SetNormalizedPositionAxis(float v, int axis);
  void UpdateScrollbars(Vector2 offset);
  Rect view_, content_;
  Rect prevView_, prevContent_;
  Vector2 prevPosition_;
  bool hasPrev_ = false;
  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointerStart_, contentStart_;
  Ref<Scrollbar> hBar_, vBar_;
  int hBarListener_ = 0, vBarListener_ = 0;
};

// A critically damped spring toward the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace eng::ui
