#pragma once
// The match HUD's driving stick. It jumps under the finger on touch-down,
// reaches full input at a drag of a tenth of its background's width, gives
// mirrored input to team 1, no input while the car carries the flag, looks
// dim while untouched, and holds the car's start-ramp and glide timers.
#include <functional>

#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"
#include "engine/math/vector.hpp"
#include "platform/kits/joystick/joystick.hpp"

class FixedJoystick : public plat::kits::Joystick {
 public:
  // Whether a car carries the flag; the combat layer sets it. Unset: none does.
  static inline eng::PerWorld<std::function<bool(const eng::GameObject&)>> carriesFlag;
  static constexpr eng::Vector3 kRestLocalPosition{-459, -195, 0};
  static constexpr eng::Vector3 kDisabledWorldPosition{240, 235, 0};
  static constexpr float kIdleAlpha = 0.2f;
  // The message every touch-down sends to the tutorial's object.
  static constexpr const char* kTutorialTouch = "DownJoystick";

  float timeStart = 1;  // the car's start ramp; 0.5 after every release
  float timeStop = 1;   // the car's glide; 0.5 after every release
  eng::Vector3 dirSop;  // the last drive direction, for the glide
  eng::Vector2 joystickPosition;
  eng::Ref<eng::GameObject> gTarget;  // the direction marker the car turns
  eng::Ref<eng::GameObject> gPlayer;  // the car this stick steers

  void SetMoveCharacter(eng::GameObject* car) { gPlayer = car; }

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnPointerDown(eng::ui::PointerEventData& e) override;
  void OnDrag(eng::ui::PointerEventData& e) override;
  void OnPointerUp(eng::ui::PointerEventData& e) override;

 private:
  void SetAlpha(float alpha);
  void Release();
};
