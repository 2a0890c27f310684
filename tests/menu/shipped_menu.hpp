#pragma once
// A test on the shipped menu: the shell's piece built (its canvas with every
// screen), the store beside it, the tutorial finished, the menu open on its
// home. Paths of the menu canvas are read with InMenuCanvas.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/prefs_keys.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "menu/ui_control.hpp"
#include "tests/support/screens.hpp"

namespace cbtest {

inline constexpr const char* kMenuCanvas = "CanvasMenu/CanvasMainMenu";

// The path of an object of the menu canvas.
inline std::string InMenuCanvas(std::string_view name) {
  std::string path(kMenuCanvas);
  path.append("/").append(name);
  return path;
}

struct ShippedMenu : ::testing::Test {
  eng::World world;
  UIcontrol* ui = nullptr;

  void SetUp() override { OpenMenu(); }
  void TearDown() override { eng::Log::SetEnabled(true); }

  // The shell's piece with every screen; a test of a menu with more overrides it.
  virtual void BuildMenu() { AddScreen(world, "menu/ui_control.json"); }
  // Builds the menu; `beforeHome` runs once the shell is up, before the home opens.
  void OpenMenu(const std::function<void(UIcontrol&)>& beforeHome = {}) {
    eng::Log::SetEnabled(false);
    eng::PlayerPrefs::SetInt("FinishTut", 1);
    BuildMenu();
    world.CreateObject("MenuData")->AddComponent<MenuData>();
    ui = UIcontrol::_uiControl.get();
    ASSERT_TRUE(ui);
    if (beforeHome) beforeHome(*ui);
    ui->ActiveMainMenu();
    ui->ButtonShowHome();
    Run(0.1);
  }
  void Run(double seconds, float dt = 0.05f) {
    for (double t = 0; t < seconds - 1e-9; t += dt) world.Step(dt);
  }
  // The screens showing, in the shell's table order.
  std::vector<std::string> ShowingScreens() {
    std::vector<std::string> shown;
    for (const auto& screen : ui->screenMenu)
      if (screen && ScreenShown(world, InMenuCanvas(screen->name()))) shown.push_back(screen->name());
    return shown;
  }
  std::string Stored() { return eng::PlayerPrefs::GetString(PrefsKeys::activeMenu, "<none>"); }
  bool Top(const char* flag) { return ui->animBtnTopMenu->GetBool(flag); }
};

}  // namespace cbtest
