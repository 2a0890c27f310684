#pragma once
// What the object pool reads of a pooled projectile: the car that fired it,
// so that it can find the flying crane hook of a shooter. The projectile
// component of the combat layer provides it.
namespace eng {
class GameObject;
}

class PooledShot {
 public:
  virtual ~PooledShot() = default;
  // The car that fired the projectile; nullptr when none was set or it is gone.
  virtual eng::GameObject* ShotOwner() const = 0;
};
