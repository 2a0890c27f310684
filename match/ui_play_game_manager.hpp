#pragma once
// The match HUD. Binds `Instance` while it lives. This holds what the match
// manager and the connection manager call on it; the HUD screen fills in the
// rest.
#include <string>

#include "common/screen_widgets.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class UIPlayGameManager : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<UIPlayGameManager>> Instance;

  // Scene-supplied: the notice panel and its text.
  eng::Ref<eng::GameObject> panelNotify;
  eng::Ref<eng::ui::Text> txtNotify;

  void Awake() override { Instance = this; }

  // A notice from the game server, shown over the match.
  void ShowNotify(const std::string& message) {
    screen::ShowText(txtNotify, message);
    screen::Show(panelNotify, true);
  }
};
