#pragma once
// The animated "LOADING" caption of loading panels: after 0.3 s, cycles
// "LOADING" to "LOADING....." one step every 0.3 s while enabled.
#include "engine/core/world.hpp"

class LoadingAnimScript : public eng::Component {
 public:
  static constexpr float kStepSeconds = 0.3f;

  void OnEnable() override;
  void OnDisable() override;

 private:
  eng::Routine Caption();
  eng::RoutineHandle caption_;
};
