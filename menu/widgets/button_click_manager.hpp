#pragma once
// Logs every press of the button on its object to analytics ("button_click")
// with the button's name and its screen's name.
#include <string>
#include <string_view>

#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "menu/widgets/screen_name.hpp"

class ButtonClickManager : public eng::Component {
 public:
  std::string name;
  ScreenName screen = ScreenName::menu_main;
  eng::Ref<eng::ui::Button> btn;  // the button on this object, found at start

  void Start() override;
  void OnDestroy() override;
  // Logs one press, when the analytics log can be reached.
  static void SendButtonClick(std::string_view name, std::string_view screen);

 private:
  void Pressed() const;
  int listener_ = 0;
};
