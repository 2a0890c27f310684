#pragma once
// An agent that walks the navigation mesh towards a destination. Each frame
// (after Update) it steers towards the next corner of its path, changing its
// velocity by at most acceleration * dt, slows down before the end, moves
// along the mesh surface (it never leaves the mesh; its height follows the
// ground) and, with updateRotation, turns to face its motion at angularSpeed.
//
// A velocity set by code replaces the agent's own for its next move; after
// that it steers on from there. Moving the object by code is followed: the
// agent continues from the new place (snapped onto the mesh).
//
// Paths are planned at once (pathPending is always false). A destination that
// cannot be reached gives a path to the nearest reachable point with
// pathStatus() == Partial. While disabled or off the mesh, SetDestination
// does nothing and returns false. NaN or infinite input is refused (logged).
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/math/vector.hpp"
#include "engine/nav/nav_mesh.hpp"

namespace eng {

class NavMeshAgent : public Component {
 public:
  NavMeshAgent();
  ~NavMeshAgent() override;

  float speed() const { return speed_; }
  void SetSpeed(float v);
  float acceleration() const { return acceleration_; }
  void SetAcceleration(float v);
  float angularSpeed() const { return angularSpeed_; }  // degrees per second
  void SetAngularSpeed(float v);
  float stoppingDistance() const { return stoppingDistance_; }
  void SetStoppingDistance(float v);
  float radius() const { return radius_; }  // kept for callers; the mesh is cut for its build radius
  void SetRadius(float v);
  float baseOffset() const { return baseOffset_; }  // height of the object above the mesh
  void SetBaseOffset(float v);
  bool autoBraking() const { return autoBraking_; }
  void SetAutoBraking(bool on) { autoBraking_ = on; }
  bool updateRotation() const { return updateRotation_; }
  void SetUpdateRotation(bool on) { updateRotation_ = on; }
  bool isStopped() const { return stopped_; }
  void SetStopped(bool stopped) { stopped_ = stopped; }

  Vector3 velocity() const { return velocity_; }
  void SetVelocity(Vector3 v);

  bool SetDestination(Vector3 target);
  Vector3 destination() const { return destination_; }
  void ResetPath();
  bool hasPath() const { return hasPath_; }
  bool pathPending() const { return false; }
  NavPathStatus pathStatus() const { return status_; }
  // Along the path's corners to its end; 0 without a path.
  float remainingDistance() const { return remaining_; }
  // Corners still ahead, the agent's position first.
  std::vector<Vector3> pathCorners() const;
  bool isOnNavMesh() const;
  // Places the agent at the mesh point nearest to p (its path is dropped).
  bool Warp(Vector3 p);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Navigation;
  struct State;
  void Step(float dt);
  bool EnsurePlaced();
  bool Place(Vector3 p);
  void Write(Vector3 onMesh);
  bool Replan();

  float speed_ = 3.5f;
  float acceleration_ = 8;
  float angularSpeed_ = 120;
  float stoppingDistance_ = 0;
  float radius_ = 0.5f;
  float baseOffset_ = 0;
  bool autoBraking_ = true;
  bool updateRotation_ = true;
  bool stopped_ = false;
  Vector3 velocity_;
  bool velocitySet_ = false;
  Vector3 destination_;
  bool hasPath_ = false;
  NavPathStatus status_ = NavPathStatus::Invalid;
  float remaining_ = 0;
  std::unique_ptr<State> state_;
};

}  // namespace eng
