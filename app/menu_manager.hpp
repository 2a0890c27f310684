#pragma once
// A pair of player-choice buttons: each stores its slot and, a second
// later, loads the network scene.
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class MenuManager : public eng::Component {
 public:
  static inline eng::PerWorld<int> sttPlayer{0};
  static constexpr const char* kNextScene = "NetworkScene";

  void ChoosePlayer1() { Choose(0); }
  void ChoosePlayer2() { Choose(1); }

 private:
  void Choose(int slot) {
    sttPlayer = slot;
    Invoke([this] { world().LoadScene(kNextScene); }, 1.0f);
  }
};
