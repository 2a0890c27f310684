#pragma once
// What the leaderboards and their rows ask of the menu shell: the avatar
// picture loader (addresses checked, size bounded, a failed picture leaves
// the default), the player's own avatar and level as the header shows them,
// and the short lock of a pressed button. The menu registers it at
// composition; `Current()` is null while the shell is not up.
#include <string>

#include "common/view_link.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"

class RankMenu : public ViewLink<RankMenu> {
 public:
  virtual ~RankMenu() = default;
  virtual bool Up() const { return false; }
  virtual void SetAvatarImg(const std::string& /*avatarURL*/, eng::Ref<eng::ui::Image> /*image*/) {}
  virtual eng::ui::Sprite AvatarSprite() const { return {}; }
  virtual int UserLevel() const { return 0; }
  virtual void DeactiveButtonForSeconds(eng::ui::Button* /*button*/) {}
  virtual void ClickButton() {}
};
