/*
 * Turns a click on a tab button into a move of the one shared selection image to that button's
 * position.
 */
#include "menu/control_menu.hpp"

#include "engine/core/game_object.hpp"

void ControlMenu::Awake() {
  // The listeners capture this reference instead of a bare pointer, so a click that outlives the
  // bar finds null and does nothing.
  const eng::Ref<ControlMenu> self(this);
  const auto bind = [&self](const eng::Ref<eng::ui::Button>& button, void (ControlMenu::*tab)()) {
    if (eng::ui::Button* b = button.get())
      b->onClick.AddListener([self, tab] {
        if (ControlMenu* bar = self.get()) (bar->*tab)();
      });
  };
  bind(btnTabMisson, &ControlMenu::TabMisson);
  bind(btnTabCar, &ControlMenu::TabCar);
  bind(btnTabRank, &ControlMenu::TabRank);
  bind(btnTabHome, &ControlMenu::TabHome);
  bind(btnTabFriend, &ControlMenu::TabFriend);
  bind(btnTabShop, &ControlMenu::TabShop);
}

void ControlMenu::Select(const eng::Ref<eng::ui::Button>& button) {
  eng::ui::Image* selection = imgSelect.get();
  eng::ui::Button* target = button.get();
  // With the image or the button unset, the selection stays where it was.
  if (!selection || !target) return;
  selection->transform().SetPosition(target->transform().position());
}
