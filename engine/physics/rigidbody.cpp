/*
 * Buffers what game code asks of a rigid body until the physics world takes it up at the next
 * fixed step. Velocities are stored with a changed flag, forces add up in two pending sums, and
 * settings bump a revision counter. Refused values are logged and leave the body as it was.
 */
#include "engine/physics/rigidbody.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/detail/placement.hpp"
#include "engine/physics/physics_world.hpp"

namespace eng {
namespace {
bool Accept(Vector3 v, const char* what) {
  if (physics_detail::Usable(v)) return true;
  Log::Error(std::string("physics: refused a non-finite or out-of-range rigid body ") + what);
  return false;
}
// The bound is inclusive: a drag of 0 passes, and so does a mass of exactly 1e-6.
bool Accept(float v, const char* what, float least) {
  if (physics_detail::Usable(v) && v >= least) return true;
  Log::Error(std::string("physics: refused a bad rigid body ") + what);
  return false;
}
}  // namespace

void Rigidbody::SetVelocity(Vector3 v) {
  if (!Accept(v, "velocity")) return;
  velocity_ = v;
  velocityChanged_ = true;
}

void Rigidbody::SetAngularVelocity(Vector3 w) {
  if (!Accept(w, "angular velocity")) return;
  angularVelocity_ = w;
  angularChanged_ = true;
}

// Mass is divided out here, at the call: an Impulse of 10 on mass 2 adds 5 to the pending
// velocity, and a later SetMass does not rescale it.
void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
  if (!Accept(force, "force")) return;
  switch (mode) {
    case ForceMode::Force: pendingAcceleration_ += force / mass_; break;
    case ForceMode::Acceleration: pendingAcceleration_ += force; break;
    case ForceMode::Impulse: pendingVelocity_ += force / mass_; break;
    case ForceMode::VelocityChange: pendingVelocity_ += force; break;
  }
}

void Rigidbody::SetKinematic(bool kinematic) {
  if (isKinematic_ == kinematic) return;
  isKinematic_ = kinematic;
  ++revision_;
}

void Rigidbody::SetUseGravity(bool use) {
  if (useGravity_ == use) return;
  useGravity_ = use;
  ++revision_;
}

void Rigidbody::SetMass(float mass) {
  if (!Accept(mass, "mass", 1e-6f)) return;
  mass_ = mass;
  ++revision_;
}

void Rigidbody::SetDrag(float drag) {
  if (!Accept(drag, "drag", 0)) return;
  drag_ = drag;
  ++revision_;
}

void Rigidbody::SetAngularDrag(float drag) {
  if (!Accept(drag, "angular drag", 0)) return;
  angularDrag_ = drag;
  ++revision_;
}

void Rigidbody::SetConstraints(std::uint32_t flags) {
  // Masked before the comparison, so unknown bits alone never count as a change.
  flags &= kFreezeAll;
  if (constraints_ == flags) return;
  constraints_ = flags;
  ++revision_;
}

void Rigidbody::SetFreezeRotation(bool freeze) {
  // Position bits survive: 4 (Y position) becomes 116 when freezing and 4 again after.
  SetConstraints(freeze ? constraints_ | kFreezeRotation : constraints_ & ~kFreezeRotation);
}

void Rigidbody::OnEnable() { world().service<PhysicsWorld>().Add(*this); }
void Rigidbody::OnDisable() {
  // Looks the service up without creating it, unlike OnEnable.
  if (auto* physics = world().findService<PhysicsWorld>()) physics->Remove(*this);
}

}  // namespace eng
