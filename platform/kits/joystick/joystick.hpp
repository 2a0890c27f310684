#pragma once
// The on-screen joystick base: a background rectangle and a handle inside
// it. A press or drag at screen point p gives the input vector
// (p - background centre) / (background size / 2), cut to the axis option,
// zeroed inside the dead zone and normalised beyond length 1; the handle sits
// at input x radius x handleRange. Release returns both to zero.
//
// Subclasses extend the three pointer handlers (all virtual) and may set
// inputVector and the handle themselves. The stick lives on a screen-space
// overlay canvas: a world point's screen point is its x and y.
#include <optional>

#include "engine/core/component.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/rect_transform.hpp"

namespace plat::kits {

enum class AxisOptions { Both, Horizontal, Vertical };

class Joystick : public eng::Component,
                 public eng::ui::IPointerDownHandler,
                 public eng::ui::IDragHandler,
                 public eng::ui::IPointerUpHandler,
                 public eng::ui::IInitializePotentialDragHandler {
 public:
  eng::Ref<eng::ui::RectTransform> background;  // empty: this object's rectangle
  eng::Ref<eng::ui::RectTransform> handle;      // empty: the first child's rectangle
  eng::Vector2 inputVector;                     // the output: x horizontal, y vertical
  float handleRange = 0.46f;                    // handle travel as a fraction of the radius
  float deadZone = 0;                           // input length below which the input is zero
  AxisOptions axisOptions = AxisOptions::Both;

  float Horizontal() const { return inputVector.x; }
  float Vertical() const { return inputVector.y; }
  eng::Vector2 Direction() const { return inputVector; }
  // Cuts the input to the axis option (horizontal: y = 0, vertical: x = 0).
  void ApplyAxisClamp();
  void ResetInput();

  // The background's centre on the screen.
  eng::Vector2 BackgroundScreenPosition();
  // A screen point in the background's local space; nothing when the point
  // cannot be projected onto its plane.
  std::optional<eng::Vector2> ScreenToBackgroundLocal(eng::Vector2 screenPoint);

  void Awake() override;
  void OnPointerDown(eng::ui::PointerEventData& e) override;
  void OnDrag(eng::ui::PointerEventData& e) override;
  void OnPointerUp(eng::ui::PointerEventData& e) override;
  // A stick follows the finger from the first pixel.
  void OnInitializePotentialDrag(eng::ui::PointerEventData& e) override { e.useDragThreshold = false; }

 protected:
  // Dead zone and normalisation, given the raw input's length and direction.
  virtual void HandleInput(float magnitude, eng::Vector2 normalised);
  eng::ui::RectTransform* backgroundRect();
  eng::ui::RectTransform* handleRect();
};

}  // namespace plat::kits
