#pragma once
// The in-match skill panel: the four skill slots, the three skill aim
// joysticks, the move joystick and the skill buttons. It binds to the own
// car's weapons, limits presses to one control at a time, masks the controls
// while the car is stunned or silenced, and shows buff and second-use timers.
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class SkillPlayerInGame : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<SkillPlayerInGame>> _instance;

  eng::Ref<eng::GameObject> exitControl;  // the drop zone that cancels an aim
  bool isSetActived = false;

  void SetActivePlayer(eng::GameObject* playerObj);
  void ShowControls(bool isShow);
  void ShowBuffEffect(int skillIndex, float time);
  void StunEffect(int skillIndex);
  bool CanUseSKill(int skillIndex);
  void PointerUp();
};
