#pragma once
// The component of pooled projectiles and of the cars' skill effect objects:
// what the shooting car hands it before activating it, and the skill values
// the cars read back after activation. Flight, hits, despawn and loading the
// skill's statistics on activation are the combat flow's work still to come;
// until then the read-back values keep their defaults of 0.
#include <string>

#include "engine/core/world.hpp"
#include "engine/math/vector.hpp"

class Bullet : public eng::Component {
 public:
  enum TypeTurret : int { Rote = 0, Region = 1, None = 2 };
  static constexpr float distance_unit = 2.5f;  // world units per range unit

  // Set by the shooting car before activation.
  eng::Ref<eng::GameObject> owner;
  bool isBot = false;
  int star = 0;
  std::string userID;
  int teamID = 0;  // set only in team matches
  float offset = 0;
  float alpha = 0;
  int typeTurret = Rote;
  float percentBuffDame = 0;
  float addRange = 0;
  eng::Vector3 vectorStart;
  int skillIndex = 0;  // the skill whose statistics it loads; set on the template

  // Read by the hit entry: the shot's damage and the status-effect durations.
  int damageSkill = 0;
  float slow_timeSkill = 0, stun_timeSkill = 0, silent_timeSkill = 0;

  // Read by the cars after activation.
  float active_timeSkill = 0;
  float dame_increase = 0;
  float def_increase = 0;
  float speed_increase = 0;
  float health_increase = 0;
  float active_dameSkill = 0;
  float rankSkill = 0;
};
