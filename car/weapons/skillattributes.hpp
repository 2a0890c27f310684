#pragma once
// One skill slot of the skill panel, by skill index: the values copied from
// the car when the panel binds, the slot's control type and icon, and its
// buff and second-use timers.
#include <cstdint>
#include <string>

#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"

class Skillattributes : public eng::Component {
 public:
  float cooldown = 0;
  float cooldownTwice = 0;
  bool isCoolDownTwice = false;
  std::string bulletName;
  std::int32_t skillType = 0;
  bool canShowBuff = false;
  eng::ui::Sprite icon;
  std::int32_t index = 0;

  void IESetIcon();
  // Writes a debug line: the car types call it from their cast.
  void Attack(int skillIndex);
};
