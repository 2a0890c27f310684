#pragma once
// Colliders: box, sphere and capsule volumes on a scene object, solid or
// trigger. A collider takes part in physics while it is enabled and its
// object is active in the hierarchy. Its sizes, centre and the object's
// placement and scale may change at any time; the physics world reads them at
// every fixed step and before every query.
//
// Setters refuse a NaN or infinite value (or one beyond 1e6) with a logged
// error and keep the previous value.
#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/math/vector.hpp"

namespace eng {

class Rigidbody;
namespace physics_detail {
struct ColliderEntry;
}

enum class ColliderShape { Box, Sphere, Capsule };

class Collider : public Component {
 public:
  ColliderShape shape() const { return shape_; }
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  // Centre of the volume in the object's local space.
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 center);
  // The rigid body on this object or the nearest parent that has one; the
  // collider moves with it.
  Rigidbody* attachedRigidbody() const;
  // Counts every change of shape, size, centre or trigger flag.
  std::uint64_t revision() const { return revision_; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  explicit Collider(ColliderShape shape) : shape_(shape) {}
  // Logs and returns false when v is not a usable number.
  static bool Accept(float v, const char* what);
  static bool Accept(Vector3 v, const char* what);
  void Touch() { ++revision_; }

 private:
  friend class PhysicsWorld;
  ColliderShape shape_;
  bool isTrigger_ = false;
  Vector3 center_;
  std::uint64_t revision_ = 0;
  bool moved_ = false;                              // has moved while in the physics: never counts as scenery again
  physics_detail::ColliderEntry* entry_ = nullptr;  // owned by the physics world
};

class BoxCollider : public Collider {
 public:
  BoxCollider() : Collider(ColliderShape::Box) {}
  explicit BoxCollider(Vector3 size, Vector3 center = {}) : Collider(ColliderShape::Box) {
    SetSize(size);
    SetCenter(center);
  }
  // Full edge lengths in local space (scaled by the object's scale).
  Vector3 size() const { return size_; }
  void SetSize(Vector3 size);

 private:
  Vector3 size_ = Vector3::one();
};

class SphereCollider : public Collider {
 public:
  SphereCollider() : Collider(ColliderShape::Sphere) {}
  explicit SphereCollider(float radius, Vector3 center = {}) : Collider(ColliderShape::Sphere) {
    SetRadius(radius);
    SetCenter(center);
  }
  // Local radius; the effective radius is scaled by the largest absolute
  // component of the object's scale.
  float radius() const { return radius_; }
  void SetRadius(float radius);

 private:
  float radius_ = 0.5f;
};

class CapsuleCollider : public Collider {
 public:
  enum Axis { X = 0, Y = 1, Z = 2 };
  CapsuleCollider() : Collider(ColliderShape::Capsule) {}
  CapsuleCollider(float radius, float height, Axis direction = Y) : Collider(ColliderShape::Capsule) {
    SetRadius(radius);
    SetHeight(height);
    SetDirection(direction);
  }
  float radius() const { return radius_; }
  void SetRadius(float radius);
  // Total length along the axis, end caps included (at least 2 * radius).
  float height() const { return height_; }
  void SetHeight(float height);
  Axis direction() const { return direction_; }
  void SetDirection(Axis axis);

 private:
  float radius_ = 0.5f;
  float height_ = 2;
  Axis direction_ = Y;
};

}  // namespace eng
