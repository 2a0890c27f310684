#pragma once
// The on-screen control of one skill (skills 1 to 3). A short press without
// movement is a tap, which casts at the automatically chosen target; holding
// longer than 0.2 s or dragging farther than 10 pixels turns the press into a
// manual aim, and the release casts in that direction. Releasing over the
// drop zone cancels. The control runs the skill's cooldown and the optional
// second use, gates presses through the HUD's press lock, and talks to the
// car only through IPlayerShooter.
#include <cstdint>

#include "engine/core/world.hpp"
#include "platform/kits/joystick/joystick.hpp"

class IPlayerShooter;

class Joystick_GunRotate_direction : public plat::kits::Joystick {
 public:
  // 3 at rest, 2 while pressed and aiming, 4 after a cancel over the drop zone.
  std::int32_t numberPointer = 3;
  float coolTime = 1;

  void SetShootCharacter(eng::GameObject* _shootplayer, int _typeSkill);
  // The full reset: no cooldown, no press, no second use, input at zero.
  void resetStatusJoystick();
  // Ends a running cooldown on its next frame.
  void StunEffect();
  void SetClickDownTwice();
  void SetDirection();
};
