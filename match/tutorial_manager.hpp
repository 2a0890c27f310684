#pragma once
// The tutorial's step runner. Binds `Instance` while it lives; the tutorial
// flow fills in the steps and their actions.
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"

class TutorialManager : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<TutorialManager>> Instance;

  int currentStep = 0;
  int beginCount = 0;  // how many times the tutorial began

  void Awake() override { Instance = this; }

  // Reads the stored step ("Step", default 0) and begins there.
  void BeginTutorial() {
    currentStep = eng::PlayerPrefs::GetInt("Step", 0);
    ++beginCount;
  }
};
