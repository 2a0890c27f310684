#pragma once
// Contact callbacks. A component that also derives from PhysicsListener hears
// the contacts of the colliders on its object, and of every collider attached
// to the rigid body on its object. Callbacks reach listeners on objects that
// are active in the hierarchy, also when the listening component itself is
// disabled (so it can enable itself in response).
#include <vector>

#include "engine/math/vector.hpp"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
  Vector3 point;
  Vector3 normal;  // points from the other collider towards this one
  float separation = 0;
};

// A contact between two solid colliders, seen from one of them.
struct Collision {
  Collider* collider = nullptr;    // the other collider
  Rigidbody* rigidbody = nullptr;  // the rigid body it is attached to, if any
  Vector3 relativeVelocity;        // other's velocity minus this one's
  std::vector<ContactPoint> contacts;
  GameObject* gameObject() const;
};

class PhysicsListener {
 public:
  virtual ~PhysicsListener() = default;
  // A collider entered, stays in (once every fixed step) or left a trigger
  // that this object owns, or this object's collider touches another trigger.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  // Two solid colliders began or stopped touching; at least one of them
  // belongs to a non-kinematic rigid body.
  virtual void OnCollisionEnter(Collision& /*collision*/) {}
  virtual void OnCollisionExit(Collision& /*collision*/) {}
};

}  // namespace eng
