#pragma once
// Switches the arena's objects for the mode when the scene is created: a
// tutorial match hides what the tutorial does not use, brings up the
// tutorial panel, targets and manager, and begins the tutorial; every mode
// switches on `objs`.
#include <vector>

#include "engine/core/world.hpp"

class ObjectsManager : public eng::Component {
 public:
  std::vector<eng::Ref<eng::GameObject>> objs;
  std::vector<eng::Ref<eng::GameObject>> hidenObjs;
  eng::Ref<eng::GameObject> tutorialManager;
  eng::Ref<eng::GameObject> panelTutorial;
  eng::Ref<eng::GameObject> TargetTutSets;

  void Awake() override;
};
