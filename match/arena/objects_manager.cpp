/*
 * Applies the mode's visibility in Awake, beginning the tutorial only after its panel, targets and
 * manager are switched on.
 */
#include "match/arena/objects_manager.hpp"

#include "common/screen_widgets.hpp"
#include "match/manager/launcher.hpp"
#include "match/tutorial/tutorial_manager.hpp"

void ObjectsManager::Awake() {
  if (*Launcher::modeGame == ModeType::TUTORIAL) {
    for (const auto& o : hidenObjs) screen::Show(o, false);
    screen::Show(panelTutorial, true);
    screen::Show(TargetTutSets, true);
    screen::Show(tutorialManager, true);
    if (eng::GameObject* holder = tutorialManager.get())
      if (auto* manager = holder->GetComponent<TutorialManager>()) manager->BeginTutorial();
  }
  // Runs after the hiding above, so an object in both lists ends up shown.
  for (const auto& o : objs) screen::Show(o, true);
}
