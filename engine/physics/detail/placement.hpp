#pragma once
// Reading a collider's world volume from the scene, and making its Bullet shape.
#include <memory>

#include "engine/physics/detail/sim.hpp"

namespace eng::physics_detail {

// Largest coordinate or size handed to Bullet.
inline constexpr float kMaxMagnitude = 1e6f;

bool Usable(float v);
bool Usable(Vector3 v);
bool Usable(Quaternion q);

// False when the placement, scale or size is not finite or out of range.
bool ComputePlacement(const Collider& collider, Placement& out);
std::unique_ptr<btCollisionShape> MakeShape(const ShapeKey& key);

}  // namespace eng::physics_detail
