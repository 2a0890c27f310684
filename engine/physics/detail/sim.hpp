#pragma once
// What the physics world keeps in Bullet for each collider and rigid body.
// Internal to engine/physics.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"

namespace eng::physics_detail {

struct ColliderEntry;
struct BodyEntry;

// Broadphase groups: two static colliders never pair.
inline constexpr int kMovingGroup = 1;
inline constexpr int kStaticGroup = 2;

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

// The user pointer of every Bullet object we create.
struct Owner {
  virtual ~Owner() = default;
  // The collider behind a contact or hit; index is the compound child index
  // Bullet reports (-1 for a plain shape).
  virtual ColliderEntry* At(int index) = 0;
  virtual BodyEntry* Body() = 0;
};

// Shape of a collider in world units.
struct ShapeKey {
  ColliderShape shape = ColliderShape::Box;
  int axis = 1;
  float a = 0, b = 0, c = 0;  // box half extents; sphere radius; capsule radius, half cylinder
  bool operator==(const ShapeKey&) const = default;
};

// World placement of a collider's volume.
struct Placement {
  btTransform pose;
  ShapeKey key;
};

enum class Mode { Out, Standalone, Child };

struct ColliderEntry final : Owner {
  Collider* collider = nullptr;
  std::uint64_t id = 0;  // order of enabling; a re-enabled collider gets a new one
  Mode mode = Mode::Out;
  BodyEntry* body = nullptr;  // attached rigid body (Child, or a trigger that rides on it)
  std::unique_ptr<btCollisionShape> shape;
  ShapeKey key;
  // Standalone object.
  std::unique_ptr<btCollisionObject> object;
  int group = 0;
  bool trigger = false;
  bool seen = false;    // first placement recorded
  bool moving = false;  // has moved since it joined (or rides on a body)
  btTransform firstPose;
  // Child of a body: placement relative to the body.
  btTransform local;
  bool refused = false;  // placement was not finite (logged once)

  ColliderEntry* At(int) override { return this; }
  BodyEntry* Body() override { return body; }
};

struct BodyEntry final : Owner {
  Rigidbody* rb = nullptr;
  std::vector<ColliderEntry*> children;  // in compound order
  std::unique_ptr<btCompoundShape> compound;
  std::vector<std::unique_ptr<btCollisionShape>> retired;  // replaced child shapes, freed at rebuild
  btEmptyShape empty;
  std::unique_ptr<btRigidBody> body;
  bool inWorld = false;
  bool dirty = true;
  std::uint64_t appliedRevision = ~0ull;
  bool written = false;  // pose below was written back to the transform
  Vector3 writtenPosition;
  Quaternion writtenRotation;
  bool refused = false;

  ColliderEntry* At(int index) override {
    if (children.empty()) return nullptr;
    return index >= 0 && static_cast<std::size_t>(index) < children.size() ? children[static_cast<std::size_t>(index)]
                                                                           : children.front();
  }
  BodyEntry* Body() override { return this; }
  bool dynamic() const { return rb && !rb->isKinematic(); }
};

inline Owner* OwnerOf(const btCollisionObject* o) { return o ? static_cast<Owner*>(o->getUserPointer()) : nullptr; }

}  // namespace eng::physics_detail
