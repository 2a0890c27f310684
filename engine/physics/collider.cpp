/*
 * Holds the validated setters of the colliders and ties their enabled state to membership in the
 * physics world. A setter checks its value, stores it and raises the revision through Touch; no
 * Bullet object changes here, because the physics world reads the stored values when it next syncs
 * the scene.
 */
#include "engine/physics/collider.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/detail/placement.hpp"
#include "engine/physics/physics_world.hpp"

namespace eng {

bool Collider::Accept(float v, const char* what) {
  if (physics_detail::Usable(v)) return true;
  Log::Error(std::string("physics: refused a non-finite or out-of-range ") + what);
  return false;
}

bool Collider::Accept(Vector3 v, const char* what) {
  if (physics_detail::Usable(v)) return true;
  Log::Error(std::string("physics: refused a non-finite or out-of-range ") + what);
  return false;
}

void Collider::SetTrigger(bool trigger) {
  // Setting the same flag again leaves the revision as it was.
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  Touch();
}

void Collider::SetCenter(Vector3 center) {
  if (!Accept(center, "collider centre")) return;
  center_ = center;
  Touch();
}

Rigidbody* Collider::attachedRigidbody() const { return gameObject().GetComponentInParent<Rigidbody>(); }

void Collider::OnEnable() { world().service<PhysicsWorld>().Add(*this); }
void Collider::OnDisable() {
  // Looked up without assuming it exists: with no physics world there is nothing to leave.
  if (auto* physics = world().findService<PhysicsWorld>()) physics->Remove(*this);
}

void BoxCollider::SetSize(Vector3 size) {
  if (!Accept(size, "box collider size")) return;
  size_ = size;
  Touch();
}

void SphereCollider::SetRadius(float radius) {
  if (!Accept(radius, "sphere collider radius")) return;
  radius_ = radius;
  Touch();
}

void CapsuleCollider::SetRadius(float radius) {
  if (!Accept(radius, "capsule collider radius")) return;
  radius_ = radius;
  Touch();
}

void CapsuleCollider::SetHeight(float height) {
  if (!Accept(height, "capsule collider height")) return;
  height_ = height;
  Touch();
}

void CapsuleCollider::SetDirection(Axis axis) {
  // A cast can put any integer in the enum, and placement code later uses this value to pick a
  // scale component.
  if (axis < X || axis > Z) {
    Log::Error("physics: refused a capsule direction outside 0..2");
    return;
  }
  direction_ = axis;
  Touch();
}

GameObject* Collision::gameObject() const { return collider ? &collider->gameObject() : nullptr; }

}  // namespace eng
