// The start watchdog, a one-second counter that clears the lobby room and
// returns to the menu at its limit, and the way back to the menu.
#include "engine/core/log.hpp"
#include "match/manager/launcher.hpp"
#include "match/team_lobby_link.hpp"

void Launcher::WaitStartingGame(float timeWait) {
  DestroyWaitRoutine();
  routineWaitStartingGame = StartCoroutine(IEWaitStartingGame(timeWait));
}

void Launcher::DestroyWaitRoutine() {
  if (routineWaitStartingGame) StopCoroutine(routineWaitStartingGame);
  routineWaitStartingGame = {};
}

eng::Routine Launcher::IEWaitStartingGame(float timeWait) {
  timeStartingGameCounter = 0;
  timeWaitStartingGameMax = timeWait;
  while (timeStartingGameCounter < timeWaitStartingGameMax) {
    timeStartingGameCounter += 1;
    co_await eng::WaitSeconds(1);
  }
  eng::Log::Info("launcher: the match did not start in time; back to the menu");
  TeamLobbyLink::Get().ClearRoom();
  BackToMenuScene();
}

void Launcher::BackToMenuScene() {
  DestroyWaitRoutine();
  world().LoadScene(kSceneMenu);
  if (aop && aop->allowSceneActivation) aop->allowSceneActivation = false;
}
