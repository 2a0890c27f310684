/*
 * Gives the leaderboards the menu shell's services through the RankMenu interface: the adapter
 * keeps no state and looks the shell up again at each call, so it holds no pointer that could
 * outlive a shell.
 */
#include "menu/rank_menu_link.hpp"

#include "menu/ui_control.hpp"
#include "social/rank_menu.hpp"

namespace {

// Forwards to the menu shell of the current world; called only while `Up()`.
class UIcontrolRankMenu final : public RankMenu {
 public:
  bool Up() const override { return UIcontrol::_uiControl.get() != nullptr; }
  void SetAvatarImg(const std::string& avatarURL, eng::Ref<eng::ui::Image> image) override {
    Ui().SetAvatarImg(avatarURL, std::move(image));
  }
  eng::ui::Sprite AvatarSprite() const override {
    const eng::ui::Image* avatar = Ui().imgAvatar.get();
    // Without an avatar image the caller gets an empty sprite, not a null dereference.
    return avatar ? avatar->sprite() : eng::ui::Sprite{};
  }
  int UserLevel() const override { return Ui().UserLevel(); }
  void DeactiveButtonForSeconds(eng::ui::Button* button) override { Ui().DeactiveButtonForSeconds(button); }
  void ClickButton() override { Ui().ClickButton(); }

 private:
  static UIcontrol& Ui() { return *UIcontrol::_uiControl; }
};

}  // namespace

void RegisterRankMenuLink() { RankMenu::Provide<UIcontrolRankMenu>(); }
