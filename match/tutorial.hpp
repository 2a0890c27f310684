#pragma once
// The demo match's tutorial. Binds `instance` while it lives; the tutorial
// flow fills in its steps.
#include <string>

#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class Tutorial : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<Tutorial>> instance;

  std::string box;
  int coin = 0;

  void Awake() override { instance = this; }
  // The demo battle's reward: the chest text and the coins.
  void DecodeBox(const std::string& boxText, int coins) {
    box = boxText;
    coin = coins;
  }
};
