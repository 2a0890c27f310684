#pragma once
// Objects that hide themselves a while after they are shown.
#include "engine/core/routine.hpp"
#include "engine/core/world.hpp"

// Hides its object `timerOff` seconds after each showing (next frame for 0).
class OffObject : public eng::Component {
 public:
  float timerOff = 0;

  void OnEnable() override { StartCoroutine(Despawn(timerOff)); }
  eng::Routine Despawn(float timer);
};

// Hides its object after `timerOff` seconds of showing, as soon as `parent`
// is no longer shown, or when other code sets `isStop`; each showing starts
// a new count.
class HideObjByParent : public eng::Component {
 public:
  eng::Ref<eng::GameObject> parent;  // an absent parent counts as hidden
  float timerOff = 0;
  bool isStop = false;
  float timeCount = 0;

  void OnEnable() override;
  eng::Routine Despawn();
};
