/*
 * Turns a start on the mesh and a wanted target into a polygon route, then into corner points.
 * PlanPath picks the end polygon and runs the search; StraightPath pulls a line through the
 * polygons it stored in the Plan. The two must use the same mesh and start, since polygon
 * references mean nothing in another mesh.
 */
#include "engine/nav/detail/steering.hpp"

#include <cmath>

namespace eng::nav_detail {

bool Finite(Vector3 v) {
  // The bound of a million also refuses finite values too large for useful float precision.
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::fabs(v.x) < 1e6f &&
         std::fabs(v.y) < 1e6f && std::fabs(v.z) < 1e6f;
}

bool Finite(Quaternion q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

bool PlanPath(const NavMesh::Impl& mesh, const NavMeshBuildSettings& settings, dtPolyRef startRef, Vector3 start,
              Vector3 target, Plan& out) {
  const float reach = settings.agentRadius * 2 + 1;
  Vector3 end;
  dtPolyRef endRef = mesh.Nearest(target, {reach, settings.agentHeight, reach}, end);
  // Nothing close to the target: take the nearest polygon of the whole mesh, so a far target still
  // gives a route.
  if (!endRef) endRef = mesh.NearestAnywhere(target, end);
  if (!endRef) return false;

  dtPolyRef polys[kMaxPathPolys];
  int count = 0;
  float s[3], e[3];
  ToDt(start, s);
  ToDt(end, e);
  const dtStatus status = mesh.query->findPath(startRef, endRef, s, e, &mesh.filter, polys, &count, kMaxPathPolys);
  if (dtStatusFailed(status) || count == 0) return false;
  out.polys.assign(polys, polys + count);
  out.partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[count - 1] != endRef;
  // The search stopped short of the end polygon, so the end moves to the point of the last reached
  // polygon closest to it.
  if (polys[count - 1] != endRef) {
    float closest[3];
    if (dtStatusSucceed(mesh.query->closestPointOnPoly(polys[count - 1], e, closest, nullptr))) end = FromDt(closest);
  }
  out.end = end;
  // The mesh keeps agentRadius from edges: a target farther off than that was not on it.
  const float dx = target.x - end.x, dz = target.z - end.z;
  // With the default settings the slack is 0.5 + 2 * 0.2 = 0.9 units.
  const float slack = settings.agentRadius + 2 * settings.cellSize;
  if (dx * dx + dz * dz > slack * slack || std::fabs(target.y - end.y) > settings.agentHeight) out.partial = true;
  return true;
}

std::vector<Vector3> StraightPath(const NavMesh::Impl& mesh, Vector3 start, const Plan& plan) {
  constexpr int kMaxCorners = 64;
  float straight[kMaxCorners * 3];
  unsigned char flags[kMaxCorners];
  dtPolyRef refs[kMaxCorners];
  int count = 0;
  float s[3], e[3];
  ToDt(start, s);
  ToDt(plan.end, e);
  std::vector<Vector3> corners;
  if (dtStatusFailed(mesh.query->findStraightPath(s, e, plan.polys.data(), static_cast<int>(plan.polys.size()),
                                                  straight, flags, refs, &count, kMaxCorners)))
    return corners;
  // At most 64 corners come back, three floats each.
  for (int i = 0; i < count; ++i) corners.push_back(FromDt(&straight[i * 3]));
  return corners;
}

}  // namespace eng::nav_detail
