#pragma once
// A collectible that flies in three legs (up and aside, a small drop, then to
// its target) each time it is enabled, and destroys itself after the flight.
#include "engine/core/routine.hpp"
#include "engine/core/world.hpp"
#include "engine/math/vector.hpp"
#include "engine/tween/tween.hpp"

class CollectItem : public eng::Component {
 public:
  eng::Vector3 target;  // world position to fly to
  float timeCase1 = 0.4f, timeCase2 = 0.2f, timeCase3 = 0.5f;
  bool isCoin = false;
  float point = 0;  // kept for the caller; the flight does not use it

  void SetTarget(bool _isCoin, eng::Vector3 targetPos, float _point);
  void OnEnable() override { StartCoroutine(Fly()); }
  void OnDisable() override { leg_.Kill(); }
  eng::Routine Fly();

 private:
  // One leg: a Catmull-Rom path from the current position, created paused,
  // given its ease and restarted from its beginning.
  void Leg(eng::Vector3 to, float duration, eng::tween::Ease ease);
  eng::tween::Tween leg_;
};
