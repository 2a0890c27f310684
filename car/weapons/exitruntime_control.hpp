#pragma once
// The drop zone of the skill panel: a release over it cancels an aim. It
// grows while a pointer is over it; the first zone of a world registers
// itself as `exit_control`.
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"
#include "engine/math/vector.hpp"
#include "engine/ui/event_handlers.hpp"

class CooldownButton;
class Joystick_GunRotate_direction;

class ExitruntimeControl : public eng::Component,
                           public eng::ui::IPointerEnterHandler,
                           public eng::ui::IPointerExitHandler,
                           public eng::ui::IDropHandler {
 public:
  static inline eng::PerWorld<eng::Ref<ExitruntimeControl>> exit_control;

  eng::Ref<Joystick_GunRotate_direction> joystick;  // the control that opened the zone
  eng::Ref<CooldownButton> cooldownBtn;
  bool isEnterExitControl = false;  // a pointer is over the zone

  // Registers the zone when none is yet (at creation, so a zone hidden
  // before its first frame still cancels).
  void Awake() override;
  void OnDisable() override { PoExit(); }
  void OnPointerEnter(eng::ui::PointerEventData&) override { PoEnter(); }
  void OnPointerExit(eng::ui::PointerEventData&) override { PoExit(); }
  void OnDrop(eng::ui::PointerEventData&) override { PoDrop(); }

  void PoEnter();
  void PoExit();
  void PoDrop() {}

 private:
  eng::Vector2 scaleUp{1.2f, 1.2f};
  eng::Vector2 defaultScale{1, 1};
};
