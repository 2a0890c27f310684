#pragma once
// The on-screen control of one skill (skills 1 to 3). A short press without
// movement is a tap, which casts at the automatically chosen target; holding
// longer than 0.2 s or dragging farther than 10 pixels turns the press into a
// manual aim, and the release casts in that direction. Releasing over the
// drop zone cancels. The control runs the skill's cooldown and the optional
// second use, gates presses through the HUD's press lock, and talks to the
// car only through IPlayerShooter.
#include <chrono>
#include <cstdint>

#include "engine/core/world.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/graphic.hpp"
#include "platform/kits/joystick/joystick.hpp"

class ExitruntimeControl;
class IPlayerShooter;
class Skillattributes;

class Joystick_GunRotate_direction : public plat::kits::Joystick {
 public:
  static constexpr float kCooldownAlpha = 0.6f;

  eng::Ref<eng::GameObject> imgCover;  // shown while the skill cools down
  eng::Ref<eng::ui::Text> txtTime;     // countdown on the cover
  eng::Ref<eng::ui::RectTransform> panelRegion;
  eng::Ref<eng::ui::Image> bgIMG;        // the control's own image
  eng::Ref<eng::ui::Image> joystickIMG;  // the base's image
  eng::Ref<eng::ui::Image> regionIMG;    // the knob's image
  // 3 at rest, 2 while pressed and aiming, 4 after a cancel over the drop zone.
  std::int32_t numberPointer = 3;
  float coolTime = 1;

  void SetShootCharacter(eng::GameObject* _shootplayer, int _typeSkill);
  // Cancels an unfinished press (aim hidden, nothing cast).
  void ResetJoystick();
  void PoEnter();
  void PointerUp();
  void SetAttack(bool isClick);
  // The full reset: no cooldown, no press, no second use, input at zero.
  void resetStatusJoystick();
  // Ends a running cooldown on its next frame.
  void StunEffect() { timeCount = 0; }
  void SetClickDownTwice() { CheckDownTwice(); }
  void SetDirection();
  void SetTextTime();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override { resetStatusJoystick(); }
  void OnDrag(eng::ui::PointerEventData& e) override;
  void OnPointerDown(eng::ui::PointerEventData& e) override;
  void OnPointerUp(eng::ui::PointerEventData& e) override;

  // Read-outs for the panel and tests.
  int typeSkill() const { return typeskill; }
  float remaining() const { return timeCount; }
  bool pressDown() const { return isDown; }
  bool stillTap() const { return isClick; }
  bool secondUseOpen() const { return isClickDownTwice; }

 private:
  void CheckDownTwice();
  void StartCoolDown();
  void SetColors(eng::Color color);
  void SetBgAlpha(float alpha);
  void HideExitZone();
  IPlayerShooter* shooter() const;
  eng::Routine RunUntilHold();
  eng::Routine RunCoolDownTwice(float window);
  eng::Routine IERunCoolDownTime();
  eng::Routine WaitForCooldown();

  eng::Vector2 joystickPosition;
  eng::Ref<eng::GameObject> objExitcontrol;
  eng::Ref<ExitruntimeControl> exitControl;
  eng::Ref<Skillattributes> skillattributes;
  eng::Ref<eng::GameObject> gPlayer;
  eng::Ref<eng::Component> Shoot;  // the bound car's weapon component
  std::int32_t typeskill = 0;
  bool isUp = true;
  bool isDown = false;
  eng::Color colorUp{0, 0, 0, 0};
  eng::Color colorDown{1, 1, 1, 1};
  float timeCount = 0;
  double timeDown = 0;  // the engine's unscaled time of the press
  double timeSpan = 0;  // seconds held
  float magnitude = 0;
  bool isClick = false;
  bool isClickDownTwice = false;
  eng::RoutineHandle holdRoutine_, coolDownRoutine_, twiceRoutine_;
};
