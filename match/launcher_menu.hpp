#pragma once
// What the launcher and the mode choice ask of the menu shell: the
// match-loading panel, the tutorial panel, the car showcase and the start of
// a free fight. The menu implements it and registers it
// at composition; `Current()` is null while the menu shell is not up.
#include "common/view_link.hpp"

class LauncherMenu : public ViewLink<LauncherMenu> {
 public:
  virtual ~LauncherMenu() = default;
  virtual bool Up() const { return false; }

  virtual void ShowPanelLoading(bool /*isShow*/) {}
  virtual void HidePanelTutorial() {}
  virtual void HideListPlayersObjects() {}
  virtual void SellectPlayers(int /*carID*/, int /*star*/) {}
};
