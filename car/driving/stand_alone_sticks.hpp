#pragma once
// Stand-alone sticks a scene may place. Each reads a touch as a point inside
// its background image and turns it into a direction (x, 0, z) no longer
// than 1; the gun sticks accept input only when charged (fill 1).
#include <optional>

#include "engine/core/world.hpp"
#include "engine/math/vector.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/graphic.hpp"

// The direction of a touch on a background image; nothing when the touch
// cannot be projected onto the image's plane or the image has no size.
std::optional<eng::Vector3> StickDirection(eng::ui::Image& background, eng::Vector2 screenPoint);

class JoyStick_Control : public eng::Component,
                         public eng::ui::IPointerDownHandler,
                         public eng::ui::IDragHandler,
                         public eng::ui::IPointerUpHandler {
 public:
  eng::Ref<eng::ui::Image> bgIMG;
  eng::Ref<eng::ui::Image> joystickIMG;
  eng::Vector3 direction;
  eng::Vector2 pos;

  void Start() override;
  void OnPointerDown(eng::ui::PointerEventData& e) override { OnDrag(e); }
  void OnDrag(eng::ui::PointerEventData& e) override;
  void OnPointerUp(eng::ui::PointerEventData& e) override;
};

class Joystick_GunRotate : public eng::Component,
                           public eng::ui::IPointerDownHandler,
                           public eng::ui::IDragHandler,
                           public eng::ui::IPointerUpHandler {
 public:
  eng::Ref<eng::ui::Image> bgIMG;
  eng::Ref<eng::ui::Image> joystickIMG;  // child 1
  eng::Ref<eng::ui::Image> regionIMG;    // child 0
  eng::Vector3 direction;
  int numberPointer = 0;  // 2 down, 1 drag, 3 up, 0 after each physics step
  float coolTime = 1;     // seconds to charge again after a release

  void Start() override;
  void FixedUpdate() override;
  void OnPointerDown(eng::ui::PointerEventData& e) override;
  void OnDrag(eng::ui::PointerEventData& e) override;
  void OnPointerUp(eng::ui::PointerEventData& e) override;

 private:
  bool Charged() const { return bgIMG && bgIMG->fillAmount() >= 1; }
  void Tint(eng::Color color);
};

class Joystick_GunRotate_Region : public Joystick_GunRotate {
 public:
  Joystick_GunRotate_Region() { coolTime = 5; }
};
