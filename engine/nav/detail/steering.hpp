#pragma once
// Path planning shared by mesh queries and agents. Internal to engine/nav.
#include <vector>

#include "engine/math/quaternion.hpp"
#include "engine/nav/detail/detour.hpp"

namespace eng::nav_detail {

bool Finite(Vector3 v);
bool Finite(Quaternion q);

struct Plan {
  std::vector<dtPolyRef> polys;
  Vector3 end;  // on the mesh
  bool partial = false;
};

// Plans from a point on the mesh towards target. The plan is partial when the
// target's polygon cannot be reached, or the target lies off the mesh (inside
// an obstacle, beyond the ground). False only when no plan at all exists.
bool PlanPath(const NavMesh::Impl& mesh, const NavMeshBuildSettings& settings, dtPolyRef startRef, Vector3 start,
              Vector3 target, Plan& out);

// Corner points from start along the plan, end included.
std::vector<Vector3> StraightPath(const NavMesh::Impl& mesh, Vector3 start, const Plan& plan);

}  // namespace eng::nav_detail
