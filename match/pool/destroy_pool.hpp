#pragma once
// The timers that end the life of pooled objects: each time its object is
// switched on it waits its template's `timerOff` seconds, then switches the
// object off, which hands it back to the pool.
#include "engine/core/world.hpp"

// Pooled effects. On the clients of team B's player the effect first turns
// 180 degrees about the vertical axis, each time it is switched on.
class DestroyPool : public eng::Component {
 public:
  float timerOff = 0;
  eng::Ref<eng::GameObject> parentTrans;  // the pool's own object; set by the pool

  void OnEnable() override;
  virtual void DisableObj();

 protected:
  eng::Routine IEDisable();
};

// An effect that was attached to a car while it played: at the end of its
// time it goes back under the pool before switching off.
class CtrlImpactCraneSkill2 : public DestroyPool {
 public:
  void DisableObj() override;

 private:
  eng::Routine IEDisableHome();
};

// Pooled sounds.
class DestroySound : public eng::Component {
 public:
  float timerOff = 0;

  void OnEnable() override;

 private:
  eng::Routine IEDisable();
};
