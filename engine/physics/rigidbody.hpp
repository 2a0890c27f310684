#pragma once
// A rigid body moved by the physics world. The solid colliders on its object
// and on its children (down to the next rigid body) form its shape; triggers
// below it move with it. A dynamic body is simulated and its pose written
// back to the transform after each fixed step; a kinematic body follows its
// transform (moved by code, tweens or navigation) and pushes dynamic ones.
// Moving the transform of a dynamic body by hand teleports it.
//
// Values are kept here and handed to the simulation at the next fixed step,
// so they can be set before the body first steps. Setters refuse NaN and
// infinite values with a logged error.
#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/math/vector.hpp"

namespace eng {

namespace physics_detail {
struct BodyEntry;
}

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Bit flags: freeze movement or turning along world axes.
enum RigidbodyConstraints : std::uint32_t {
  kFreezeNone = 0,
  kFreezePositionX = 1u << 1,
  kFreezePositionY = 1u << 2,
  kFreezePositionZ = 1u << 3,
  kFreezeRotationX = 1u << 4,
  kFreezeRotationY = 1u << 5,
  kFreezeRotationZ = 1u << 6,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

class Rigidbody : public Component {
 public:
  Vector3 velocity() const { return velocity_; }
  void SetVelocity(Vector3 v);
  Vector3 angularVelocity() const { return angularVelocity_; }  // radians per second
  void SetAngularVelocity(Vector3 w);
  // Applied at the next fixed step (Force and Acceleration over that step).
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

  bool isKinematic() const { return isKinematic_; }
  void SetKinematic(bool kinematic);
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  float mass() const { return mass_; }
  void SetMass(float mass);  // above 0
  float drag() const { return drag_; }
  void SetDrag(float drag);  // 0 or more; velocity shrinks by 1 / (1 + drag * dt) each step
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  std::uint32_t constraints() const { return constraints_; }
  void SetConstraints(std::uint32_t flags);
  bool freezeRotation() const { return (constraints_ & kFreezeRotation) == kFreezeRotation; }
  void SetFreezeRotation(bool freeze);

  // Counts changes of the settings above (not of velocity or forces).
  std::uint64_t revision() const { return revision_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  Vector3 velocity_;
  Vector3 angularVelocity_;
  bool velocityChanged_ = false;  // set by code since the last step
  bool angularChanged_ = false;
  Vector3 pendingAcceleration_;  // from Force / Acceleration, for the next step
  Vector3 pendingVelocity_;      // from Impulse / VelocityChange
  bool isKinematic_ = false;
  bool useGravity_ = true;
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  std::uint32_t constraints_ = kFreezeNone;
  std::uint64_t revision_ = 0;
  physics_detail::BodyEntry* entry_ = nullptr;  // owned by the physics world
};

}  // namespace eng
