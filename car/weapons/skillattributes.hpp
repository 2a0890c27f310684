#pragma once
// One skill slot of the skill panel, by skill index: the values copied from
// the car when the panel binds, the slot's control type and icon, and its
// buff and second-use timers. Children: 0 the icon holder, 1 to 3 the three
// control kinds (a tap button, a direction stick, an area stick); the one
// that matches the skill's control type is shown.
#include <cstdint>
#include <string>

#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"

class Joystick_GunRotate_direction;

class Skillattributes : public eng::Component {
 public:
  float cooldown = 0;  // 0 until the panel binds
  float cooldownTwice = 0;
  bool isCoolDownTwice = false;
  std::string bulletName;
  std::int32_t skillType = 0;  // 1, 2 or 3: which control child is shown
  bool canShowBuff = false;
  eng::ui::Sprite icon;
  std::int32_t index = 0;
  eng::Ref<eng::GameObject> buffEffect;
  eng::Ref<eng::ui::Image> imgBuff;
  eng::Ref<eng::ui::Image> imgCoolDownTwice;  // optional

  // Shows the control of `skillType` and puts the icon on it.
  void IESetIcon();
  void SetIcon() { IESetIcon(); }
  // Shows control child k (1..nberSkilltypes) exactly when k is skillType.
  void SetActiveSkill(int skillType, int nberSkilltypes);
  void ShowBuffEffect(float time);
  void ResetBuffEffect();
  void ShowCoolDownTwice(float time);
  void ResetCooldownTwice();
  // Forwarded to the slot's aim stick; nothing for a button slot.
  void ResetJoystick();
  void StunEffect();
  // Writes a debug line: the car types call it from their cast.
  void Attack(int skillIndex);

  Joystick_GunRotate_direction* joyStick() const { return joyStick_.get(); }

 private:
  eng::Routine RunFill(eng::Ref<eng::ui::Image> image, float time, bool isBuff);

  eng::Ref<Joystick_GunRotate_direction> joyStick_;
  eng::RoutineHandle corouBuffEffect;
  eng::RoutineHandle corouCoolDownTwice;
};
