#pragma once
// What the launcher, the mode choice, the team lobby and the invitation list
// ask of the menu shell: the match-loading panel, the tutorial panel, the car
// showcase, the start of a free fight, the way home, the avatar loader
// (addresses checked, size bounded), the click sound and the short lock of a
// pressed button. The menu implements it and registers it
// at composition; `Current()` is null while the menu shell is not up.
#include <string>

#include "common/view_link.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"

class LauncherMenu : public ViewLink<LauncherMenu> {
 public:
  virtual ~LauncherMenu() = default;
  virtual bool Up() const { return false; }

  virtual void ShowPanelLoading(bool /*isShow*/) {}
  virtual void HidePanelTutorial() {}
  virtual void HideListPlayersObjects() {}
  virtual void SellectPlayers(int /*carID*/, int /*star*/) {}
  virtual void ShowListPlayersObjects() {}
  // The home screen, with menu index 0 stored.
  virtual void ButtonShowHome() {}
  virtual void ButtonBackClicked() {}
  // Whether the menu controller's own object is active.
  virtual bool MenuControllerActive() const { return true; }
  virtual void ClickButton() {}
  virtual void DeactiveButtonForSeconds(eng::ui::Button* /*button*/) {}
  virtual void SetAvatarImg(const std::string& /*avatarURL*/, eng::Ref<eng::ui::Image> /*image*/) {}
  // The picture of the user's own avatar image.
  virtual eng::ui::Sprite OwnAvatarSprite() const { return {}; }
};
