#pragma once
// The Detour side of a NavMesh. Internal to engine/nav.
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <memory>

#include "engine/math/vector.hpp"
#include "engine/nav/nav_mesh.hpp"

namespace eng::nav_detail {

inline constexpr int kMaxPathPolys = 256;
inline constexpr int kMaxQueryNodes = 2048;

struct MeshDeleter {
  void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
};
struct QueryDeleter {
  void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};

inline void ToDt(Vector3 v, float* out) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = v.z;
}
inline Vector3 FromDt(const float* v) { return {v[0], v[1], v[2]}; }

}  // namespace eng::nav_detail

namespace eng {

struct NavMesh::Impl {
  std::unique_ptr<dtNavMesh, nav_detail::MeshDeleter> mesh;
  std::unique_ptr<dtNavMeshQuery, nav_detail::QueryDeleter> query;
  dtQueryFilter filter;
  float bmin[3] = {}, bmax[3] = {};

  // Nearest polygon within the given half extents; 0 when none.
  dtPolyRef Nearest(Vector3 p, Vector3 halfExtents, Vector3& onMesh) const;
  // Nearest polygon anywhere on the mesh.
  dtPolyRef NearestAnywhere(Vector3 p, Vector3& onMesh) const;
};

}  // namespace eng
