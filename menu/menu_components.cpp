#include "menu/menu_components.hpp"

#include "engine/scene/describe.hpp"
#include "menu/main_menu.hpp"
#include "menu/ui_control.hpp"

void RegisterMenuComponents() {
  eng::scene::Describe<UIcontrol>("UIcontrol").Method("ButtonShowHome", &UIcontrol::ButtonShowHome);
  eng::scene::Describe<MainMenu>("MainMenu");
}
