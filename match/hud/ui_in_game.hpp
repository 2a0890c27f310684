#pragma once
// The match's in-game settings: the settings panel with its resume button,
// the shadow switch, and a team mode end panel. Binds `_uiInGame` while it
// lives; the settings panel starts hidden.
#include "common/screen_widgets.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class UIInGame : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<UIInGame>> _uiInGame;

  eng::Ref<eng::GameObject> panelSettingInGame, panelEndGameTeamMode, shawdowObj;
  eng::Ref<eng::ui::Text> txtBtnShadow;

  void Awake() override {
    _uiInGame = this;
    screen::Show(panelSettingInGame, false);
  }
  void OnDestroy() override {
    if (_uiInGame.get() == this) _uiInGame = nullptr;
  }
  void BtnSettingInGame() { screen::Show(panelSettingInGame, true); }
  void BtnContinueInGame() { screen::Show(panelSettingInGame, false); }
  void ShowEndGameTeamMode() { screen::Show(panelEndGameTeamMode, true); }
  void BtnShadow() {
    eng::GameObject* shadows = shawdowObj.get();
    if (!shadows) return;
    const bool on = !shadows->activeSelf();
    shadows->SetActive(on);
    screen::ShowText(txtBtnShadow, on ? "Shadow On" : "Shadow Off");
  }
};
