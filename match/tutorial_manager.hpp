#pragma once
// The tutorial's step runner. Binds `Instance` while it lives; the tutorial
// flow fills in the steps and their actions.
#include "common/screen_widgets.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"

class TutorialManager : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<TutorialManager>> Instance;

  int currentStep = 0;
  // Scene-supplied: the panel of the tutorial's steps.
  eng::Ref<eng::GameObject> panelTutorial;

  void Awake() override { Instance = this; }

  // Whether the tutorial has ended ("FinishTut" stored as 1).
  static bool FinishTutStored() { return eng::PlayerPrefs::GetInt("FinishTut", 0) == 1; }
  bool CheckFinishTut() const { return FinishTutStored(); }
  // Whether the tutorial stands at its garage steps (stored "Step" 18 to 21);
  // the step is recorded.
  bool CheckShowGarage() {
    currentStep = eng::PlayerPrefs::GetInt("Step", 0);
    return currentStep >= 18 && currentStep <= 21;
  }

  // Reads the stored step ("Step", default 0) and begins there: the step
  // panel shows.
  void BeginTutorial() {
    currentStep = eng::PlayerPrefs::GetInt("Step", 0);
    screen::Show(panelTutorial, true);
  }
};
