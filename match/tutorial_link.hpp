#pragma once
// What the match manager asks of the tutorial room: leaving a tutorial match
// presses the tutorial's main button, which ends its steps. The match's
// composition registers the tutorial's implementation; with none registered
// nothing happens.
#include "common/view_link.hpp"

class TutorialLink : public ViewLink<TutorialLink> {
 public:
  virtual ~TutorialLink() = default;
  static TutorialLink& Get() { return RegisteredOrEmpty(); }

  virtual void MainButtonPress() {}
};
