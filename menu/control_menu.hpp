#pragma once
// The menu's tab bar: each tab button moves the selection image onto itself.
// Which screen a tab also opens is wired in the scene.
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"

class ControlMenu : public eng::Component {
 public:
  eng::Ref<eng::ui::Button> btnTabMisson, btnTabCar, btnTabRank, btnTabHome, btnTabFriend, btnTabShop;
  eng::Ref<eng::ui::Image> imgSelect;

  // Binds each set button's click to its tab.
  void Awake() override;

  void TabMisson() { Select(btnTabMisson); }
  void TabCar() { Select(btnTabCar); }
  void TabRank() { Select(btnTabRank); }
  void TabHome() { Select(btnTabHome); }
  void TabFriend() { Select(btnTabFriend); }
  void TabShop() { Select(btnTabShop); }
  void TabStartGame() { Select(btnTabMisson); }

 private:
  void Select(const eng::Ref<eng::ui::Button>& button);
};
