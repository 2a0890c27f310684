#pragma once
// How the skill controls drive a car's weapons: the HUD hands the car its
// three skill joysticks, a control casts a skill (a tap aims automatically,
// an aimed release follows the stick), shows or hides a skill's aim, and
// tells the car when a press has turned into a manual aim.
class Joystick_GunRotate_direction;

class IPlayerShooter {
 public:
  virtual ~IPlayerShooter() = default;

  virtual Joystick_GunRotate_direction* joySkill01() const = 0;
  virtual void joySkill01(Joystick_GunRotate_direction* joystick) = 0;
  virtual Joystick_GunRotate_direction* joySkill02() const = 0;
  virtual void joySkill02(Joystick_GunRotate_direction* joystick) = 0;
  virtual Joystick_GunRotate_direction* joySkill03() const = 0;
  virtual void joySkill03(Joystick_GunRotate_direction* joystick) = 0;

  // Casts the skill; isClick tells a tap (automatic aim) from an aimed release.
  virtual void AttackSk(int _skillIndex, bool isClick) = 0;
  // The skill's joystick was pressed, or its aim was cancelled: show or hide that skill's aim.
  virtual void FindTarget(int _skill) = 0;
  // The HUD has bound the joysticks; take them over.
  virtual void SetDataSkill() = 0;
  // The press has turned into a manual aim (called with false).
  virtual void SetClick(bool isClick) = 0;
};
