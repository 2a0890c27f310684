#pragma once
// The demo match's tutorial. Binds `instance` while it lives; the tutorial
// flow fills in its steps.
#include <cstdint>
#include <string>

#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class PlayerController;

class Tutorial : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<Tutorial>> instance;

  std::string box;
  std::int64_t coin = 0;
  // The player's car the tutorial guides, kept from the last target reached.
  eng::Ref<PlayerController> control;

  // Binds `instance` and subscribes to the demo battle's end reply.
  void Awake() override;
  // The demo battle's reward: the chest text and the coins.
  void DecodeBox(const std::string& boxText, std::int64_t coins) {
    box = boxText;
    coin = coins;
  }
  // The player's car reached tutorial target `TargetID` (the steps react to
  // 1, 2 and 3); `car` may be null. The target keeps `control` up to date
  // before it calls this.
  virtual void ArrivalTarget(int /*TargetID*/, PlayerController* /*car*/) {}
  // The guide's next steps after the Acher car's basic shot and arrows.
  virtual void ShowSKill2() {}
  virtual void ShowSkill3() {}
  virtual void ShowOnlyNPC() {}
};
