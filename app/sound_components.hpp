#pragma once
// The parts of pooled loop sounds: SoundLoop keeps its object at its owner;
// SoundEngine mutes its owner car's engine loop while the car is dead and its
// model hidden.
#include <functional>
#include <optional>

#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class SoundLoop : public eng::Component {
 public:
  eng::Ref<eng::GameObject> owner;
  void Update() override;
};

class SoundEngine : public eng::Component {
 public:
  eng::Ref<eng::GameObject> owner;

  // Whether an owner with a player controller reports its car dead; nothing
  // for an owner without one (a bot). The car's controller installs it.
  using DeadQuery = std::function<std::optional<bool>(const eng::GameObject& owner)>;
  static inline eng::PerWorld<DeadQuery> ownerDead;

  void Update() override;
};
