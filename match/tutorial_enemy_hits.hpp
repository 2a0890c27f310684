#pragma once
// What a bot car's hit entry hands on in the tutorial match: every hit goes
// to the tutorial enemy's damage count instead of the normal damage path. The
// bots register their implementation at composition; with none the hit is
// dropped.
#include <string>

#include "common/view_link.hpp"
#include "engine/core/game_object.hpp"

class Bullet;

class TutorialEnemyHits : public ViewLink<TutorialEnemyHits> {
 public:
  virtual ~TutorialEnemyHits() = default;
  static TutorialEnemyHits& Get() { return RegisteredOrEmpty(); }

  virtual void CalculateDameTut(eng::GameObject& /*bot*/, Bullet* /*bullet*/, const std::string& /*tag*/) {}
};
