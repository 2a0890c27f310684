#pragma once
// The cars' weapon and engine sounds, which the match's sound manager of the
// application layer plays: a car names its family and the sound's number
// (0 the engine or idle loop, 1 the basic attack, 2 to 4 skills 1 to 3).
// With no sound manager in the scene nothing plays.
#include <cstdint>

#include "common/view_link.hpp"
#include "engine/core/transform.hpp"

class CarSoundLink : public ViewLink<CarSoundLink> {
 public:
  // In the order of the sound manager's car table.
  enum class Family : std::uint8_t {
    Archer,
    Fire,
    Ice,
    Lightning,
    Rocket,
    Health,
    Sword,
    Crane,
    Panther,
    Poison,
    Rhino
  };
  virtual ~CarSoundLink() = default;
  static CarSoundLink& Get() { return RegisteredOrEmpty(); }
  virtual void Play(Family /*family*/, int /*number*/, eng::Transform& /*at*/) {}
  // The multi-kill announcement of a kill notice type (2 double kill to 6
  // mega kill); other types play nothing.
  virtual void PlayKill(int /*type*/, eng::Transform& /*at*/) {}
  // The blast of the Panther car's charges.
  virtual void PlayPantherExplose(eng::Transform& /*at*/) {}
  // The car-hit sound at a car that took a heavy hit and survived.
  virtual void PlayHit(eng::Transform& /*at*/) {}
  // Whether the match's sound manager is in the scene.
  virtual bool KillSoundsPresent() { return false; }
};
