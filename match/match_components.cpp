#include "match/match_components.hpp"

#include "engine/scene/describe.hpp"
#include "match/choose_play_mode.hpp"
#include "match/matches.hpp"
#include "match/tutorial_manager.hpp"

void RegisterMatchComponents() {
  eng::scene::Describe<ChoosePlayMode>("ChoosePlayMode").Field("popupAccessFailed", &ChoosePlayMode::popupAccessFailed);
  eng::scene::Describe<Matches>("Matches").Field("btnReady", &Matches::btnReady).Field("imgReady", &Matches::imgReady);
  eng::scene::Describe<TutorialManager>("TutorialManager").Field("panelTutorial", &TutorialManager::panelTutorial);
}
