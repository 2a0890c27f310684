#pragma once
// A persistent holder of the wallet totals; binds its instance when created.
#include <cstdint>

#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class DataG : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<DataG>> Instance;
  std::int64_t gems = 0;
  std::int64_t coins = 0;

  void Awake() override {
    world().DontDestroyOnLoad(&gameObject());
    Instance = this;
  }
};
