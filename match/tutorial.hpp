#pragma once
// The demo match's tutorial. Binds `instance` while it lives; the tutorial
// flow fills in its steps.
#include <cstdint>
#include <string>

#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class Tutorial : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<Tutorial>> instance;

  std::string box;
  std::int64_t coin = 0;

  void Awake() override { instance = this; }
  // The demo battle's reward: the chest text and the coins.
  void DecodeBox(const std::string& boxText, std::int64_t coins) {
    box = boxText;
    coin = coins;
  }
};
