/*
 * Moves an agent over the navigation mesh by keeping a Detour path corridor in step with the
 * object's transform. Navigation calls Step once per tick; it makes sure the agent is placed on
 * the current mesh, takes in moves made by other code, steers and writes the new position back.
 * SetDestination and Warp go through the same placing code, and Replan fills the corridor from a
 * fresh plan. The corridor holds the agent's real position on the mesh, while the transform is
 * that position raised by the base offset.
 */
#include "engine/nav/nav_agent.hpp"

#include <recastnavigation/DetourPathCorridor.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/nav/detail/steering.hpp"
#include "engine/nav/navigation.hpp"

namespace eng {
using namespace nav_detail;

namespace {
constexpr int kMaxCorners = 4;
constexpr float kArrival = 0.05f;  // closer than this to the end counts as there

Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

bool Accept(float v, const char* what) {
  if (std::isfinite(v) && v >= 0 && v < 1e6f) return true;
  Log::Error(std::string("navigation: refused a bad agent ") + what);
  return false;
}
}  // namespace

// The corridor stores polygon references, which hold only for the mesh whose generation is
// recorded here. Its position and path may be used only while placed is true.
struct NavMeshAgent::State {
  dtPathCorridor corridor;
  bool placed = false;
  unsigned generation = ~0u;
  Vector3 written;  // where the agent last put its object (on the mesh)
  struct Corners {
    float verts[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef polys[kMaxCorners];
    int count = 0;
    // Only the last corner can carry the end flag. On a path with more bends than the buffer has
    // room for, the flag is absent and the list stops partway.
    bool reachesEnd() const { return count > 0 && (flags[count - 1] & DT_STRAIGHTPATH_END); }
    Vector3 at(int i) const { return FromDt(&verts[i * 3]); }
  };
  // The corridor needs its polygon buffer before the first reset or setCorridor.
  State() { corridor.init(kMaxPathPolys); }
};

NavMeshAgent::NavMeshAgent() : state_(std::make_unique<State>()) {}
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::SetSpeed(float v) {
  if (Accept(v, "speed")) speed_ = v;
}
void NavMeshAgent::SetAcceleration(float v) {
  if (Accept(v, "acceleration")) acceleration_ = v;
}
void NavMeshAgent::SetAngularSpeed(float v) {
  if (Accept(v, "angular speed")) angularSpeed_ = v;
}
void NavMeshAgent::SetStoppingDistance(float v) {
  if (Accept(v, "stopping distance")) stoppingDistance_ = v;
}
void NavMeshAgent::SetRadius(float v) {
  if (Accept(v, "radius")) radius_ = v;
}
void NavMeshAgent::SetBaseOffset(float v) {
  if (std::isfinite(v) && std::fabs(v) < 1e6f) {
    baseOffset_ = v;
  } else {
    Log::Error("navigation: refused a bad agent base offset");
  }
}

void NavMeshAgent::SetVelocity(Vector3 v) {
  if (!Finite(v)) {
    Log::Error("navigation: refused a non-finite agent velocity");
    return;
  }
  velocity_ = v;
  // Step clears this flag when it uses the velocity, so the acceleration limit is skipped for one
  // move only.
  velocitySet_ = true;
}

void NavMeshAgent::OnEnable() {
  // Placing waits until the first Step or SetDestination, which lets the ground and obstacles
  // register first.
  state_->placed = false;
  world().service<Navigation>().agents_.push_back(this);
}

void NavMeshAgent::OnDisable() {
  if (auto* nav = world().findService<Navigation>()) std::erase(nav->agents_, this);
  // ResetPath touches the corridor only while placed is true, so it runs before the flag is
  // cleared.
  ResetPath();
  state_->placed = false;
  velocity_ = {};
}

bool NavMeshAgent::isOnNavMesh() const { return isActiveAndEnabled() && state_->placed; }

void NavMeshAgent::ResetPath() {
  hasPath_ = false;
  remaining_ = 0;
  // Cuts the corridor down to the polygon underfoot; the agent keeps its place on the mesh.
  if (state_->placed) state_->corridor.reset(state_->corridor.getFirstPoly(), state_->corridor.getPos());
}

// Finds the nearest polygon and restarts the corridor there, which drops its route but leaves
// hasPath_ alone. A caller that wants to keep walking must call Replan afterwards. On failure
// placed stays false, so the next EnsurePlaced tries again.
bool NavMeshAgent::Place(Vector3 p) {
  NavMesh& mesh = world().service<Navigation>().mesh();
  state_->generation = mesh.generation();
  state_->placed = false;
  if (!mesh.valid()) return false;
  const auto& s = mesh.settings();
  Vector3 onMesh;
  // Default settings search 2 units sideways and 4 units up and down.
  const float reach = s.agentRadius * 2 + 1;
  const dtPolyRef ref = mesh.impl()->Nearest(p, {reach, 2 * s.agentHeight, reach}, onMesh);
  if (!ref) return false;
  float pos[3];
  ToDt(onMesh, pos);
  state_->corridor.reset(ref, pos);
  state_->placed = true;
  Write(onMesh);
  return true;
}

bool NavMeshAgent::EnsurePlaced() {
  NavMesh& mesh = world().service<Navigation>().mesh();
  // A rebuilt mesh has a new generation, which makes the corridor's polygon references stale even
  // though the agent was placed.
  if (state_->placed && state_->generation == mesh.generation()) return true;
  const bool hadPath = hasPath_;
  if (!Place(transform().position() - Vector3::up() * baseOffset_)) return false;
  if (hadPath) Replan();
  return true;
}

void NavMeshAgent::Write(Vector3 onMesh) {
  transform().SetPosition(onMesh + Vector3::up() * baseOffset_);
  // Read back from the transform instead of copying onMesh: Step compares against this value, and
  // rounding inside the transform would otherwise look like a move made by other code.
  state_->written = transform().position() - Vector3::up() * baseOffset_;
}

bool NavMeshAgent::Replan() {
  NavMesh& mesh = world().service<Navigation>().mesh();
  State& st = *state_;
  Plan plan;
  // Plans from the corridor's position, not the transform's, because the first polygon and the
  // start point must belong together.
  const Vector3 start = FromDt(st.corridor.getPos());
  if (!PlanPath(*mesh.impl(), mesh.settings(), st.corridor.getFirstPoly(), start, destination_, plan)) {
    hasPath_ = false;
    status_ = NavPathStatus::Invalid;
    remaining_ = 0;
    return false;
  }
  float end[3];
  ToDt(plan.end, end);
  st.corridor.setCorridor(end, plan.polys.data(), static_cast<int>(plan.polys.size()));
  hasPath_ = true;
  status_ = plan.partial ? NavPathStatus::Partial : NavPathStatus::Complete;
  NavPath straight;
  straight.corners = StraightPath(*mesh.impl(), start, plan);
  // This first value is the 3D length of the corners; Step replaces it with a distance measured in
  // the ground plane.
  remaining_ = straight.length();
  return true;
}

bool NavMeshAgent::SetDestination(Vector3 target) {
  if (!Finite(target)) {
    Log::Error("navigation: refused a non-finite destination");
    return false;
  }
  if (!isActiveAndEnabled() || !EnsurePlaced()) return false;
  // Stored only after placing succeeded, so a refused call leaves the previous destination in
  // force.
  destination_ = target;
  return Replan();
}

bool NavMeshAgent::Warp(Vector3 p) {
  if (!Finite(p)) {
    Log::Error("navigation: refused a non-finite warp position");
    return false;
  }
  // The path and velocity are dropped even when the agent is disabled or the new place turns out
  // to be off the mesh.
  hasPath_ = false;
  remaining_ = 0;
  velocity_ = {};
  if (!isActiveAndEnabled()) return false;
  return Place(p);
}

std::vector<Vector3> NavMeshAgent::pathCorners() const {
  std::vector<Vector3> out;
  if (!state_->placed) return out;
  Navigation* nav = world().findService<Navigation>();
  // Reads the mesh member directly, because mesh() could trigger a rebuild from this const query.
  if (!nav || !nav->mesh_.valid()) return out;
  out.push_back(FromDt(state_->corridor.getPos()));
  if (!hasPath_) return out;
  State::Corners c;
  c.count = state_->corridor.findCorners(c.verts, c.flags, c.polys, kMaxCorners, nav->mesh_.impl()->query.get(),
                                         &nav->mesh_.impl()->filter);
  for (int i = 0; i < c.count; ++i) out.push_back(c.at(i));
  return out;
}

void NavMeshAgent::Step(float dt) {
  if (!EnsurePlaced()) return;
  NavMesh& mesh = world().service<Navigation>().mesh();
  State& st = *state_;
  dtNavMeshQuery* query = mesh.impl()->query.get();
  const dtQueryFilter* filter = &mesh.impl()->filter;

  // Moved by code since the last frame: continue from there.
  const Vector3 here = transform().position() - Vector3::up() * baseOffset_;
  if (!Finite(here)) {
    Log::Error("navigation: agent on \"" + gameObject().name() + "\" has a non-finite position; put back");
    // The corridor never saw the bad position, so restoring the last written one brings both back
    // into agreement.
    Write(st.written);
  } else if (!(here == st.written)) {
    // With the default radius the limit is 2 units. A shorter shove slides along the surface from
    // the old polygon; a longer jump needs a new search and a new plan. If that search fails
    // hasPath_ stays set, so the path is planned again once placing works.
    if (Vector3::Distance(here, st.written) > 2 * mesh.settings().agentRadius + 1) {
      const bool hadPath = hasPath_;
      if (!Place(here)) return;
      if (hadPath) Replan();
    } else {
      float p[3];
      ToDt(here, p);
      st.corridor.movePosition(p, query, filter);
    }
  }
  // A tick without elapsed time still follows moves made by code, but does not steer or use up a
  // velocity set by code.
  if (dt <= 0) return;

  const Vector3 pos = FromDt(st.corridor.getPos());
  Vector3 desired;
  // Stays huge unless the path's end is among the corners, which leaves the step length unlimited.
  float toEnd = 1e30f;
  if (hasPath_) {
    State::Corners c;
    c.count = st.corridor.findCorners(c.verts, c.flags, c.polys, kMaxCorners, query, filter);
    if (c.count > 0) {
      // Looks for a straight shortcut towards the second corner, or the only one, within 20 units
      // at the default radius. This may change the corridor, so the corners are fetched again.
      st.corridor.optimizePathVisibility(&c.verts[std::min(1, c.count - 1) * 3], 30 * mesh.settings().agentRadius + 5,
                                         query, filter);
      c.count = st.corridor.findCorners(c.verts, c.flags, c.polys, kMaxCorners, query, filter);
    }
    float along = 0;
    Vector3 from = pos;
    for (int i = 0; i < c.count; ++i) {
      along += Vector3::Distance(Flat(from), Flat(c.at(i)));
      from = c.at(i);
    }
    // The end lies beyond the fetched corners: the rest is taken as a straight line, so the true
    // distance may be longer.
    if (!c.reachesEnd()) along += Vector3::Distance(Flat(from), Flat(FromDt(st.corridor.getTarget())));
    remaining_ = along;
    if (c.count == 0 || (c.reachesEnd() && along <= std::max(stoppingDistance_, kArrival))) {
      hasPath_ = false;  // arrived
      remaining_ = c.count == 0 ? 0 : along;
    } else if (!stopped_) {
      float s = speed_;
      if (c.reachesEnd()) {
        toEnd = along;
        // Braking follows v = sqrt(2 * a * d). With acceleration 8 and 0.25 units to go that is 2,
        // plus 0.1 so the agent does not stall just before the end.
        if (autoBraking_)
          s = std::min(s, std::sqrt(2 * acceleration_ * std::max(0.0f, along - stoppingDistance_)) + 0.1f);
      }
      desired = Flat(c.at(0) - pos).normalized() * s;
    }
  }
  if (velocitySet_) {
    velocitySet_ = false;  // the code's velocity, unchanged, for this move
  } else {
    // At acceleration 8 and dt 0.02 the velocity changes by at most 0.16. Without a path, or while
    // stopped, desired was never steered, so the agent slows at the same rate.
    velocity_ = Vector3::MoveTowards(velocity_, desired, acceleration_ * dt);
  }
  Vector3 step = Flat(velocity_) * dt;
  if (step.magnitude() > toEnd) step = step.normalized() * toEnd;  // do not overshoot the end
  if (step.sqrMagnitude() > 0) {
    float target[3];
    ToDt(pos + step, target);
    st.corridor.movePosition(target, query, filter);
  }
  // The corridor may have stopped the move at a mesh edge, so the position is read back instead of
  // assumed.
  const Vector3 now = FromDt(st.corridor.getPos());
  Write(now);

  const Vector3 heading = Flat(velocity_);
  // Below a speed of 0.01 (squared, 1e-4) the direction is too weak to turn towards.
  if (updateRotation_ && heading.sqrMagnitude() > 1e-4f) {
    const Quaternion want = Quaternion::LookRotation(heading);
    transform().SetRotation(Quaternion::RotateTowards(transform().rotation(), want, angularSpeed_ * dt));
  }
}

}  // namespace eng
