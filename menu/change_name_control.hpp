#pragma once
// The rename dialog. Binds `instance` while it lives; the dialog flow fills
// it in.
#include <optional>
#include <utility>

#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class ChangeNameControl : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<ChangeNameControl>> instance;

  // (success, typeError) of the last answer.
  std::optional<std::pair<bool, int>> lastResult;

  void Awake() override { instance = this; }
  void ChangeNameFinished(bool isSuccess, int typeError) { lastResult = {isSuccess, typeError}; }
};
