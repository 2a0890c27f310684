#pragma once
// What the connection manager asks of the leaderboard screen: to reload its
// boards when they are stale. The social folder implements it and registers it
// at composition; `Current()` is null while the screen is not up.
#include "common/view_link.hpp"

class RankScreen : public ViewLink<RankScreen> {
 public:
  virtual ~RankScreen() = default;
  virtual bool Up() const { return false; }
  virtual void CheckReload() {}
};
