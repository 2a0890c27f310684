// The arena room built alone: its objects are switched for the launcher's
// mode when the scene is made; only a tutorial match hides what the tutorial
// does not use and brings up its panel and targets.
#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "match/arena/objects_manager.hpp"
#include "match/manager/launcher.hpp"

namespace objects_manager_test {

TEST(ArenaObjects, TheModeChoosesWhatTheArenaShows) {
  struct Case {
    ModeType mode;
    bool hiddenShown, tutorialShown;
  };
  const Case cases[] = {
      {ModeType::IO, true, false},
      {ModeType::TEAM, true, false},
      {ModeType::DEMO, true, false},
      {ModeType::TUTORIAL, false, true},
  };
  for (const Case& c : cases) {
    eng::World world;
    Launcher::modeGame = c.mode;
    eng::GameObject* shown = world.CreateObject("Shown");
    shown->SetActive(false);
    eng::GameObject* hidden = world.CreateObject("Hidden");
    eng::GameObject* panel = world.CreateObject("PanelTutorial");
    panel->SetActive(false);
    eng::GameObject* targets = world.CreateObject("Targets");
    targets->SetActive(false);
    eng::GameObject* holder = world.CreateObject("Objects");
    holder->SetActive(false);
    auto* objects = holder->AddComponent<ObjectsManager>();
    objects->objs = {shown};
    objects->hidenObjs = {hidden};
    objects->panelTutorial = panel;
    objects->TargetTutSets = targets;
    holder->SetActive(true);
    EXPECT_TRUE(shown->activeSelf()) << static_cast<int>(c.mode);
    EXPECT_EQ(hidden->activeSelf(), c.hiddenShown) << static_cast<int>(c.mode);
    EXPECT_EQ(panel->activeSelf(), c.tutorialShown) << static_cast<int>(c.mode);
    EXPECT_EQ(targets->activeSelf(), c.tutorialShown) << static_cast<int>(c.mode);
  }
}

}  // namespace objects_manager_test
