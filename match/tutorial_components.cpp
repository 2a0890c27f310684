// The field tables of the tutorial's step machine and screens, and the
// controls their scenes bind.
#include "engine/scene/describe.hpp"
#include "match/match_components.hpp"
#include "match/tutorial.hpp"
#include "match/tutorial_manager.hpp"

void RegisterTutorialComponents() {
  using M = TutorialManager;
  // One table serves both scenes: `status` selects the role, the panel and car models belong to
  // the menu, and the template and spawn points to the match. currentStep and pPlayer stay out
  // because they are set at run time, from the stored step and by the spawn.
  eng::scene::Describe<M>("TutorialManager")
      .Field<&M::status>()
      .Field<&M::panelTutorial>()
      .Field<&M::listPlayersObjects>()
      .Field<&M::botTutPrefab>()
      .Field<&M::posSpawnPlayerTut>()
      .Field<&M::posSpawnBotTut>();
  using T = Tutorial;
  // The methods listed are the button handlers that scene controls bind. The Show methods of the
  // auto-battle tour are absent because TutorialManager calls them from code. isSendEndBattle is
  // left out too, being run-time state and not scene data. Entries are member pointers, so
  // renaming a member in the class requires the same change here.
  eng::scene::Describe<T>("Tutorial")
      .Field<&T::panelBackground>()
      .Field<&T::panelRight>()
      .Field<&T::panelLeft>()
      .Field<&T::canvasMainMenu>()
      .Field<&T::canvasBtnPopup>()
      .Field<&T::canvasAuto>()
      .Field<&T::panelImageBackground>()
      .Field<&T::panelBox>()
      .Field<&T::panelPopup>()
      .Field<&T::panelCar>()
      .Field<&T::panelGarage>()
      .Field<&T::panelPopUnlock>()
      .Field<&T::txtContentLongRight>()
      .Field<&T::txtContentShortRight>()
      .Field<&T::txtContenShortRightHigh>()
      .Field<&T::txtContentLongLeft>()
      .Field<&T::txtContentAutoGet>()
      .Field<&T::panelLongLeft>()
      .Field<&T::panelLongRight>()
      .Field<&T::panelShortRight>()
      .Field<&T::panelAuto>()
      .Field<&T::panelShortHighRight>()
      .Field<&T::arrowAuto>()
      .Field<&T::arrowAutoCar>()
      .Field<&T::arrowAutoSave>()
      .Field<&T::arrowAutoGet>()
      .Field<&T::arrowAutoClose>()
      .Field<&T::btnSkipLeft>()
      .Field<&T::btnSkipRight>()
      .Field<&T::canvasVictory>()
      .Field<&T::canvasBtnMain>()
      .Field<&T::btnMainMenu>()
      .Field<&T::controlMainMenu>()
      .Field<&T::btnSkip>()
      .Field<&T::controlJoystick>()
      .Field<&T::controlSkill1>()
      .Field<&T::controlSkill2>()
      .Field<&T::controlSkill3>()
      .Field<&T::txtContentRight>()
      .Field<&T::txtContentLeft>()
      .Method<&T::StartGame>()
      .Method<&T::ButtonSkipIG>()
      .Method<&T::ButtonSkipUI>()
      .Method<&T::ButtonPressSkipAll>()
      .Method<&T::ButtonPress>()
      .Method<&T::MainButtonPress>()
      .Method<&T::ButtonMainMenu>();
}
