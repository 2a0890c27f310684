#pragma once
// The physics of one world, on Bullet. Created on first use (the first
// collider or rigid body to be enabled, or a query) and stepped once per
// fixed step, after FixedUpdate:
//   1. every enabled collider and rigid body is read from the scene (placement,
//      scale, sizes, flags), so objects moved by hand, tweens or navigation
//      are seen where they are now;
//   2. the simulation advances one fixed step;
//   3. dynamic bodies write their pose and velocity back;
//   4. contacts are compared with the previous step's and delivered:
//      trigger enter / stay (every step) / exit, collision enter / exit.
// Contacts of one step are delivered in a fixed order (by the order in which
// the colliders were enabled).
//
// Which pairs meet: a trigger meets every other collider, solid or trigger,
// except that two static colliders never meet one another. A collider is
// static when it has no rigid body and has not moved since it joined the
// physics (scenery, ground); a collider without a rigid body that is moved
// by code counts as moving from then on, also after it is switched off and on. Colliders of one rigid body never
// meet each other. Two solid colliders report collisions only when at least
// one of them belongs to a non-kinematic rigid body.
//
// When a collider leaves (disabled, its object deactivated or destroyed),
// every trigger and collision contact it had ends at once with an exit call,
// delivered to the listeners that are still active.
//
// Queries see the scene as it is at the time of the call. Ray casts and
// overlap tests hit triggers unless told otherwise (QueryTriggers::Ignore).
// Layer masks select colliders by their object's layer. A NaN or infinite
// argument is refused with a logged error.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/math/vector.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_listener.hpp"
#include "engine/physics/rigidbody.hpp"

namespace eng {

enum class QueryTriggers { Collide, Ignore };

// Every layer but "Ignore Raycast" (layer 2).
inline constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << 2);
inline constexpr std::uint32_t kAllLayers = ~0u;

struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0;
  Collider* collider = nullptr;
  Rigidbody* rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
  Transform* transform() const { return collider ? &collider->transform() : nullptr; }
};

class PhysicsWorld : public Service {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;

  // First hit along the ray within maxDistance (infinity allowed). A ray that
  // starts inside a collider does not hit that collider.
  bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kInfinity,
               std::uint32_t layerMask = kDefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::Collide);
  bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
               std::uint32_t layerMask = kDefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::Collide);
  // Every hit along the ray, nearest first.
  std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                     std::uint32_t layerMask = kDefaultRaycastLayers,
                                     QueryTriggers triggers = QueryTriggers::Collide);
  // Colliders touching or inside the sphere, in the order they were enabled.
  std::vector<Collider*> OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask = kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Collide);

  Vector3 gravity() const { return gravity_; }
  void SetGravity(Vector3 g);

  // Runs one fixed step now (the world does this by itself every fixed step).
  void Simulate(float dt);

  static constexpr float kInfinity = 1e30f;

 private:
  friend class Collider;
  friend class Rigidbody;
  struct Impl;

  void Add(Collider& c);
  void Remove(Collider& c);
  void Add(Rigidbody& rb);
  void Remove(Rigidbody& rb);

  World& world_;
  Vector3 gravity_{0, -9.81f, 0};
  std::unique_ptr<Impl> impl_;
  int hook_ = 0;
};

// The physics of the current world.
inline PhysicsWorld& Physics() { return CurrentWorld().service<PhysicsWorld>(); }

}  // namespace eng
