/*
 * Reduces a collider's transform and local sizes to a pose and a shape key in world units, and
 * builds the Bullet shape for such a key. Inputs are checked before scaling and results after it,
 * and the output is written only on success.
 */
#include "engine/physics/detail/placement.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.hpp"

namespace eng::physics_detail {
namespace {
// Keeps a zero size or zero scale from producing a shape without volume.
constexpr float kMinExtent = 1e-4f;

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
float Component(Vector3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
}  // namespace

bool Usable(float v) { return std::isfinite(v) && std::fabs(v) <= kMaxMagnitude; }
bool Usable(Vector3 v) { return Usable(v.x) && Usable(v.y) && Usable(v.z); }
// Unit length is not required, since the pose normalises the rotation, but a length near zero
// could not be normalised.
bool Usable(Quaternion q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w) &&
         q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w > 1e-12f;
}

bool ComputePlacement(const Collider& collider, Placement& out) {
  const Transform& t = collider.transform();
  // A mirroring, negative scale gives the same extents as a positive one.
  const Vector3 scale = Abs(t.lossyScale());
  const Quaternion rotation = t.rotation();
  const Vector3 center = t.TransformPoint(collider.center());
  if (!Usable(scale) || !Usable(rotation) || !Usable(center)) return false;

  ShapeKey key;
  key.shape = collider.shape();
  switch (key.shape) {
    case ColliderShape::Box: {
      const Vector3 half = Vector3::Scale(Abs(static_cast<const BoxCollider&>(collider).size()), scale) * 0.5f;
      key.a = std::max(half.x, kMinExtent);
      key.b = std::max(half.y, kMinExtent);
      key.c = std::max(half.z, kMinExtent);
      break;
    }
    case ColliderShape::Sphere: {
      const float r = std::fabs(static_cast<const SphereCollider&>(collider).radius());
      key.a = std::max(r * std::max({scale.x, scale.y, scale.z}), kMinExtent);
      break;
    }
    case ColliderShape::Capsule: {
      const auto& capsule = static_cast<const CapsuleCollider&>(collider);
      key.axis = capsule.direction();
      // The radius follows the larger scale across the axis. For a Y capsule with radius 0.5,
      // height 2 and scale (2, 3, 1), across is 2, a is 1 and b is 2 * 3 * 0.5 - 1 = 2. A height
      // shorter than the caps gives b = 0.
      float across = 0;
      for (int i = 0; i < 3; ++i)
        if (i != key.axis) across = std::max(across, Component(scale, i));
      key.a = std::max(std::fabs(capsule.radius()) * across, kMinExtent);
      key.b = std::max(std::fabs(capsule.height()) * Component(scale, key.axis) * 0.5f - key.a, 0.0f);
      break;
    }
  }
  // Two values within range can still multiply to one beyond it.
  if (!Usable(key.a) || !Usable(key.b) || !Usable(key.c)) return false;
  out.key = key;
  out.pose = btTransform(ToBt(rotation.normalized()), ToBt(center));
  return true;
}

std::unique_ptr<btCollisionShape> MakeShape(const ShapeKey& key) {
  switch (key.shape) {
    case ColliderShape::Box: return std::make_unique<btBoxShape>(btVector3(key.a, key.b, key.c));
    case ColliderShape::Sphere: return std::make_unique<btSphereShape>(key.a);
    case ColliderShape::Capsule:
      // Bullet's capsule height runs between the cap centres, so it is twice the half cylinder,
      // without the caps.
      if (key.axis == 0) return std::make_unique<btCapsuleShapeX>(key.a, 2 * key.b);
      if (key.axis == 2) return std::make_unique<btCapsuleShapeZ>(key.a, 2 * key.b);
      return std::make_unique<btCapsuleShape>(key.a, 2 * key.b);
  }
  return nullptr;
}

}  // namespace eng::physics_detail
