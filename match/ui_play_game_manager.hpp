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
  // Scene-supplied: the object of the driving stick that steers the own car.
  eng::Ref<eng::GameObject> joystick;
  // The own car and its driving component, set by SetActivePlayer.
  eng::Ref<eng::GameObject> PlayerCar;
  eng::Ref<eng::Component> playerControl;
  // Paid revivals left in the current free-for-all run.
  int iNumberRespawnIO = 3;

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
  // Binds the HUD's driving stick to the own car; a free-for-all run gets
  // its full allowance of paid revivals.
  void SetActivePlayer(eng::GameObject* objPlayer, int sttPlayer);
  void ShowEndDemo() {
    screen::Show(panelDemoTimer, false);
    screen::Show(panelEndDemo, true);
  }
};
