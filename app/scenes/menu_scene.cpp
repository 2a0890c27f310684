// The menu scene as far as the start-up road needs it: the menu shell, the
// menu data store and the home screen. The screens of the menu add their
// objects here as they are built.
#include "app/scenes/game_scenes.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/ui_factory.hpp"
#include "menu/main_menu.hpp"
#include "menu/ui_control.hpp"

void BuildMenuScene(eng::World& world) {
  eng::GameObject* canvas = eng::ui::CreateCanvas(world, "CanvasMenu");
  eng::ui::CreateRect(world, "UIcontrol", &canvas->transform())->AddComponent<UIcontrol>();
  eng::ui::CreateRect(world, "MainMenu", &canvas->transform())->AddComponent<MainMenu>();
  world.CreateObject("MenuData")->AddComponent<MenuData>();
}
