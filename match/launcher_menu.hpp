#pragma once
// What the launcher asks of the menu shell: the match-loading panel, the
// tutorial panel and the car showcase. The menu implements it and registers it
// at composition; `Current()` is null while the menu shell is not up.
#include "common/view_link.hpp"

class LauncherMenu : public ViewLink<LauncherMenu> {
 public:
  virtual ~LauncherMenu() = default;
  virtual bool Up() const { return false; }

  virtual void ShowPanelLoading(bool /*isShow*/) {}
  virtual void HidePanelTutorial() {}
  virtual void HideListPlayersObjects() {}
};
