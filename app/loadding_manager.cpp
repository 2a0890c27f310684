/*
 * Carries a scene change across two scenes through per-world state, since the static entry points
 * run before the loading scene's own component exists. LoadScene stores the target and opens the
 * loading scene, whose Start picks the target up and loads it held back. Whichever of LoadTarget
 * and ActiveScene comes second releases it.
 */
#include "app/loadding_manager.hpp"

#include <algorithm>

void LoaddingManager::LoadScene(std::string sceneToLoad) {
  _sceneToLoad = std::move(sceneToLoad);
  // The engine has a single loading queue: there is no background priority to raise.
  eng::World* world = eng::World::Current();
  if (!world) return;
  stateLoadScene = StateLoadScene::StartLoad;
  world->LoadScene(LoadingScreenSceneName);
}

void LoaddingManager::ActiveScene() {
  if (*stateLoadScene == StateLoadScene::Pending && *_asyncOperation) {
    (*_asyncOperation)->allowSceneActivation = true;
    stateLoadScene = StateLoadScene::LoadDone;
  } else {
    stateLoadScene = StateLoadScene::CallMiss;
  }
}

// From 0.5 toward 0.9 by 0.25 gives 0.75, and the next step stops at 0.9.
float LoaddingManager::Approach(float from, float to, float amount) {
  return from < to ? std::min(from + amount, to) : std::max(from - amount, to);
}

void LoaddingManager::Start() {
  if (!_sceneToLoad->empty()) StartCoroutine(LoadTarget(*_sceneToLoad));
}

eng::Routine LoaddingManager::LoadTarget(std::string target) {
  eng::AsyncOp op = world().LoadSceneAsync(target);
  _asyncOperation = op;
  if (!op) co_return;
  op->allowSceneActivation = false;
  while (op->progress() < kReadyProgress && !op->isDone()) co_await eng::NextFrame();
  // CallMiss means ActiveScene came first, so no further call is awaited.
  if (*stateLoadScene == StateLoadScene::CallMiss) {
    op->allowSceneActivation = true;
    stateLoadScene = StateLoadScene::LoadDone;
  } else {
    stateLoadScene = StateLoadScene::Pending;
  }
}
