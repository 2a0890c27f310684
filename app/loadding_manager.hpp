#pragma once
// A scene change through the loading screen: shows the "Loading" scene,
// loads the target in the background and shows it once both the load has
// gone as far as it goes before activation and the caller has asked for it
// (ActiveScene), in either order.
#include <string>

#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

enum class StateLoadScene { StartLoad = 0, Pending = 1, LoadDone = 2, CallMiss = 3 };

class LoaddingManager : public eng::Component {
 public:
  static constexpr const char* LoadingScreenSceneName = "Loading";
  static constexpr float kReadyProgress = 0.9f;

  // Shared by the static entry points and the scene object, per client.
  static inline eng::PerWorld<std::string> _sceneToLoad;
  static inline eng::PerWorld<eng::AsyncOp> _asyncOperation;
  static inline eng::PerWorld<StateLoadScene> stateLoadScene{StateLoadScene::StartLoad};

  static void LoadScene(std::string sceneToLoad);
  static void ActiveScene();
  // Moves `from` toward `to` by `amount` without passing it.
  static float Approach(float from, float to, float amount);

  void Start() override;

 private:
  eng::Routine LoadTarget(std::string target);
};
