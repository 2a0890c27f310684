#pragma once
// What the tutorial's step machine asks of the auto-bonus panel, which lives
// in the shop above the match: lower the canvases its tour raised. The shop
// registers its implementation at composition; with none, or no panel up,
// nothing is lowered.
#include "common/view_link.hpp"

class AutoBonusTour : public ViewLink<AutoBonusTour> {
 public:
  virtual ~AutoBonusTour() = default;
  static AutoBonusTour& Get() { return RegisteredOrEmpty(); }

  virtual void HideAllCanvas() {}
};
