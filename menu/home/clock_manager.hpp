#pragma once
// The home screen's row of decorative clocks. Its animation fires
// "UpdateClock"; a clock whose chest slot is counting down turns its hour
// hand a quarter (three hours) per step.
#include <vector>

#include "engine/core/world.hpp"

// Clock i (child i, its "Timer" child) follows entry i of the home screen's
// decoded slot list (by list position).
class ClockManager : public eng::Component {
 public:
  void Awake() override;
  void Start() override;
  void UpdateClock();
  const std::vector<int>& hours() const { return hours_; }

 private:
  std::vector<eng::Ref<eng::GameObject>> clocks_;
  std::vector<int> hours_;
};
