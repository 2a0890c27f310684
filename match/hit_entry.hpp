#pragma once
// The one way a projectile reaches a car: the car's hit entry, a component on
// the car's object (or above the collider that was touched). It decides which
// client applies the hit; the projectile calls it on every client.
#include <string>

class Bullet;

class HitEntry {
 public:
  virtual ~HitEntry() = default;
  // A hit by `bullet`, showing `tagEffect` on the car (none when empty).
  // `isFirst`: the first contact of this projectile with this car.
  virtual void TakeDamage(Bullet& bullet, const std::string& tagEffect, bool isCrane, bool isPoison, bool isCrane3,
                          bool isFirst) = 0;
  // The tutorial's hit; nothing for player cars.
  virtual void TakeDameTut(Bullet& /*bullet*/, const std::string& /*tagEffect*/) {}
  // The car's team (0 team A, 1 team B).
  virtual int GetTeamID() const = 0;
};
