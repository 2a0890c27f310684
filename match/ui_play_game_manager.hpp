#pragma once
// The match HUD. Binds `Instance` while it lives. This holds what the match
// manager and the connection manager call on it; the HUD screen fills in the
// rest.
#include <cmath>
#include <cstdint>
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
  // Set by the victory panel's revival and replay buttons, cleared when the panel opens.
  bool isRePlay = false;

  // What the free-for-all victory panel shows: the run's figures and the
  // battle reply's chest, coins and revival price (coins and gems 64-bit).
  struct VictoryFigures {
    std::string kill;
    float timeSurvive = 0;
    int doubleKill = 0, tripleKill = 0, quadraKill = 0, pentaKill = 0, megaKill = 0;
    int damageDeal = 0, typeBox = 0;
    std::int64_t gifCoin = 0, respawnGem = 0;
    bool operator==(const VictoryFigures&) const = default;
  };
  // Scene-supplied: the victory panel, its texts and its revival button.
  eng::Ref<eng::GameObject> panelVictory;
  eng::Ref<eng::ui::Text> txtKillVictory, txtTimeSurvive, txtMultiKill, txtDamageDeal, txtCoinVictory, txtRespawnGem;
  eng::Ref<eng::GameObject> btnRevival;
  VictoryFigures victory;  // the figures the panel shows now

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
  // Fills and opens the victory panel; the revival button is offered while
  // paid revivals remain and the gem balance covers the price.
  void ShowVictory(const VictoryFigures& figures);
  void HiddenVictory() { screen::Show(panelVictory, false); }
  // The victory panel's buttons: the paid instant revival, the replay (a free
  // respawn and the run's end report) and home (the run's end report).
  void Revial();
  void Continue();
  void HomeButtonIOEndgame();

  void ShowEndDemo() {
    screen::Show(panelDemoTimer, false);
    screen::Show(panelEndDemo, true);
  }
};
