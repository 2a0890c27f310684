#pragma once
// The match HUD. Binds `Instance` while it lives. This holds what the match
// manager and the connection manager call on it; the HUD screen fills in the
// rest.
#include <cmath>
#include <cstdio>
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
  // Scene-supplied: the demo clock with its text, and the demo end panel.
  eng::Ref<eng::GameObject> panelDemoTimer;
  eng::Ref<eng::ui::Text> txtDemoTimer;
  eng::Ref<eng::GameObject> panelEndDemo;
  // The car the joystick and the HUD drive.
  eng::Ref<eng::GameObject> activePlayer;

  void Awake() override { Instance = this; }

  // A notice from the game server, shown over the match.
  void ShowNotify(const std::string& message) {
    screen::ShowText(txtNotify, message);
    screen::Show(panelNotify, true);
  }

  void EnableDemoGameTimeCounter(bool show) { screen::Show(panelDemoTimer, show); }
  // The remaining demo time as minutes and seconds ("2:05").
  void SetDemoTimer(float seconds) {
    const int whole = seconds > 0 ? static_cast<int>(std::floor(seconds)) : 0;
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", whole / 60, whole % 60);
    screen::ShowText(txtDemoTimer, text);
  }
  void SetActivePlayer(eng::GameObject* car, int /*carID*/) { activePlayer = car; }
  void ShowEndDemo() {
    screen::Show(panelDemoTimer, false);
    screen::Show(panelEndDemo, true);
  }
};
