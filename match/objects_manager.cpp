/*
 * Shows the match scene's objects when it wakes; in tutorial mode it first hides one group, shows
 * the tutorial's objects and starts the tutorial.
 */
#include "match/objects_manager.hpp"

#include "common/screen_widgets.hpp"
#include "match/launcher.hpp"
#include "match/tutorial_manager.hpp"

void ObjectsManager::Awake() {
  if (*Launcher::modeGame == ModeType::TUTORIAL) {
    for (const auto& o : hidenObjs) screen::Show(o, false);
    screen::Show(panelTutorial, true);
    screen::Show(TargetTutSets, true);
    screen::Show(tutorialManager, true);
    if (eng::GameObject* holder = tutorialManager.get())
      if (auto* manager = holder->GetComponent<TutorialManager>()) manager->BeginTutorial();
  }
  // Runs in every mode and last, so an object also listed in hidenObjs ends up shown.
  for (const auto& o : objs) screen::Show(o, true);
}
