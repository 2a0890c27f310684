// The field tables of the tutorial's step machine and screens, and the
// controls their scenes bind.
#include "engine/scene/describe.hpp"
#include "match/match_components.hpp"
#include "match/tutorial/tutorial.hpp"
#include "match/tutorial/tutorial_manager.hpp"

// Unlike the tables that pass just a member pointer, these entries spell out each key as text. The
// compiler does not compare the text with the member, so a renamed member needs a decision about
// its key: keep the old text for existing scenes, or change both together.
void RegisterTutorialComponents() {
  using M = TutorialManager;
  // Fields alone, with no Method entries: the scene supplies the machine's objects, prefab and
  // spawn positions, and binds no control to it through this table.
  eng::scene::Describe<M>("TutorialManager")
      .Field("status", &M::status)
      .Field("panelTutorial", &M::panelTutorial)
      .Field("listPlayersObjects", &M::listPlayersObjects)
      .Field("botTutPrefab", &M::botTutPrefab)
      .Field("posSpawnPlayerTut", &M::posSpawnPlayerTut)
      .Field("posSpawnBotTut", &M::posSpawnBotTut);
  using T = Tutorial;
  // Reward and progress values such as coin, typeBox and TotalDame are not listed, so they start
  // at 0 and change as the match runs. DownJoystick and the Press methods for the skills are
  // absent as well, because Awake connects those by message. MainButtonPress and ButtonMainMenu
  // are separate entries: the first just advances the step to PRESSMAIN and does not leave the
  // match.
  eng::scene::Describe<T>("Tutorial")
      .Field("panelBackground", &T::panelBackground)
      .Field("panelRight", &T::panelRight)
      .Field("panelLeft", &T::panelLeft)
      .Field("canvasMainMenu", &T::canvasMainMenu)
      .Field("canvasBtnPopup", &T::canvasBtnPopup)
      .Field("canvasAuto", &T::canvasAuto)
      .Field("panelImageBackground", &T::panelImageBackground)
      .Field("panelBox", &T::panelBox)
      .Field("panelPopup", &T::panelPopup)
      .Field("panelCar", &T::panelCar)
      .Field("panelGarage", &T::panelGarage)
      .Field("panelPopUnlock", &T::panelPopUnlock)
      .Field("txtContentLongRight", &T::txtContentLongRight)
      .Field("txtContentShortRight", &T::txtContentShortRight)
      .Field("txtContenShortRightHigh", &T::txtContenShortRightHigh)
      .Field("txtContentLongLeft", &T::txtContentLongLeft)
      .Field("txtContentAutoGet", &T::txtContentAutoGet)
      .Field("panelLongLeft", &T::panelLongLeft)
      .Field("panelLongRight", &T::panelLongRight)
      .Field("panelShortRight", &T::panelShortRight)
      .Field("panelAuto", &T::panelAuto)
      .Field("panelShortHighRight", &T::panelShortHighRight)
      .Field("arrowAuto", &T::arrowAuto)
      .Field("arrowAutoCar", &T::arrowAutoCar)
      .Field("arrowAutoSave", &T::arrowAutoSave)
      .Field("arrowAutoGet", &T::arrowAutoGet)
      .Field("arrowAutoClose", &T::arrowAutoClose)
      .Field("btnSkipLeft", &T::btnSkipLeft)
      .Field("btnSkipRight", &T::btnSkipRight)
      .Field("canvasVictory", &T::canvasVictory)
      .Field("canvasBtnMain", &T::canvasBtnMain)
      .Field("btnMainMenu", &T::btnMainMenu)
      .Field("controlMainMenu", &T::controlMainMenu)
      .Field("btnSkip", &T::btnSkip)
      .Field("controlJoystick", &T::controlJoystick)
      .Field("controlSkill1", &T::controlSkill1)
      .Field("controlSkill2", &T::controlSkill2)
      .Field("controlSkill3", &T::controlSkill3)
      .Field("txtContentRight", &T::txtContentRight)
      .Field("txtContentLeft", &T::txtContentLeft)
      .Method("StartGame", &T::StartGame)
      .Method("ButtonSkipIG", &T::ButtonSkipIG)
      .Method("ButtonSkipUI", &T::ButtonSkipUI)
      .Method("ButtonPressSkipAll", &T::ButtonPressSkipAll)
      .Method("ButtonPress", &T::ButtonPress)
      .Method("MainButtonPress", &T::MainButtonPress)
      .Method("ButtonMainMenu", &T::ButtonMainMenu);
}
