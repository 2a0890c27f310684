/*
 * Builds the Detour mesh and answers nearest-point and path queries on it. Build checks its input,
 * has BuildTile make the tile data, and loads that into a new Impl that is published only when
 * everything worked. Queries work from that Impl and report failure while there is none. Each
 * Clear, including the one that starts a Build, advances the generation, which tells agents that
 * their polygon references are out of date.
 */
#include "engine/nav/nav_mesh.hpp"

#include <recastnavigation/DetourCommon.h>

#include <cmath>
#include <string>

#include "engine/core/log.hpp"
#include "engine/nav/detail/detour.hpp"
#include "engine/nav/detail/recast_build.hpp"
#include "engine/nav/detail/steering.hpp"

namespace eng {
using namespace nav_detail;

void NavMeshBuildInput::AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
  const int base = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c, d});
  // Splits the quad along the a-c diagonal. With 4 vertices already present the triangles are 4,
  // 5, 6 and 4, 6, 7.
  triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

float NavPath::length() const {
  float total = 0;
  for (std::size_t i = 1; i < corners.size(); ++i) total += Vector3::Distance(corners[i - 1], corners[i]);
  return total;
}

dtPolyRef NavMesh::Impl::Nearest(Vector3 p, Vector3 halfExtents, Vector3& onMesh) const {
  float pos[3], ext[3], nearest[3];
  ToDt(p, pos);
  ToDt(halfExtents, ext);
  dtPolyRef ref = 0;
  // The search can succeed and still find no polygon in the box, so the reference is checked too.
  // onMesh is left untouched in both cases.
  if (dtStatusFailed(query->findNearestPoly(pos, ext, &filter, &ref, nearest)) || !ref) return 0;
  onMesh = FromDt(nearest);
  return ref;
}

dtPolyRef NavMesh::Impl::NearestAnywhere(Vector3 p, Vector3& onMesh) const {
  // A box around p that covers the whole mesh.
  Vector3 ext;
  for (int i = 0; i < 3; ++i) {
    const float v = i == 0 ? p.x : i == 1 ? p.y : p.z;
    // The distance to the farther bound, plus a margin of 1. For p.x = 30 and bounds -5 to 5 it is
    // 35 + 1 = 36.
    const float reach = std::max(std::fabs(v - bmin[i]), std::fabs(bmax[i] - v)) + 1;
    (i == 0 ? ext.x : i == 1 ? ext.y : ext.z) = reach;
  }
  return Nearest(p, ext, onMesh);
}

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

void NavMesh::Clear() {
  impl_.reset();
  ++generation_;
}

bool NavMesh::valid() const { return impl_ != nullptr; }

bool NavMesh::Build(const NavMeshBuildInput& input, const NavMeshBuildSettings& settings) {
  // The old mesh goes first, so a refused or failed build leaves no mesh at all.
  Clear();
  settings_ = settings;
  for (const auto& v : input.vertices)
    if (!Finite(v)) {
      Log::Error("navigation: refused ground with a non-finite vertex");
      return false;
    }
  for (const auto& o : input.obstacles)
    if (!Finite(o.center) || !Finite(o.halfExtents) || !Finite(o.rotation)) {
      Log::Error("navigation: refused an obstacle with a non-finite placement or size");
      return false;
    }
  // Written as negated comparisons so that NaN, which fails every comparison, is refused as well.
  if (!(settings.cellSize > 0.01f) || !(settings.cellHeight > 0.01f) || !(settings.agentRadius >= 0) ||
      !(settings.agentHeight > 0)) {
    Log::Error("navigation: refused build settings out of range");
    return false;
  }
  TileData tile;
  std::string error;
  if (!BuildTile(input, settings, tile, error)) {
    Log::Error("navigation: could not build the mesh: " + error);
    return false;
  }
  auto impl = std::make_unique<Impl>();
  impl->mesh.reset(dtAllocNavMesh());
  // Once init succeeds the mesh owns the tile data and frees it; when it fails the data still
  // belongs to this function.
  if (!impl->mesh || dtStatusFailed(impl->mesh->init(tile.data, tile.size, DT_TILE_FREE_DATA))) {
    dtFree(tile.data);
    Log::Error("navigation: could not load the mesh");
    return false;
  }
  impl->query.reset(dtAllocNavMeshQuery());
  // The query keeps a pointer to the mesh, which is why both live in the same Impl.
  if (!impl->query || dtStatusFailed(impl->query->init(impl->mesh.get(), kMaxQueryNodes))) {
    Log::Error("navigation: could not set up mesh queries");
    return false;
  }
  // The mesh is a single tile, so its header bounds cover everything; NearestAnywhere relies on
  // them. The cast picks the public const overload of getTile.
  const dtMeshTile* t = static_cast<const dtNavMesh*>(impl->mesh.get())->getTile(0);
  if (t && t->header) {
    dtVcopy(impl->bmin, t->header->bmin);
    dtVcopy(impl->bmax, t->header->bmax);
  }
  impl_ = std::move(impl);
  return true;
}

bool NavMesh::SamplePosition(Vector3 p, float maxDistance, Vector3& onMesh) const {
  if (!impl_ || !Finite(p) || !(maxDistance >= 0)) return false;
  const float d = std::min(maxDistance, 1e6f);
  Vector3 found;
  if (!impl_->Nearest(p, {d, d, d}, found)) return false;
  // The search box reaches farther at its corners: with d = 1, a point 1 away in both x and z is
  // 1.41 away and is refused.
  if (Vector3::Distance(found, p) > d) return false;
  onMesh = found;
  return true;
}

NavPath NavMesh::CalculatePath(Vector3 from, Vector3 to) const {
  NavPath path;
  if (!impl_) return path;
  if (!Finite(from) || !Finite(to)) {
    Log::Error("navigation: refused a path with a non-finite end");
    return path;
  }
  Vector3 start;
  const dtPolyRef startRef = impl_->Nearest(
      from, {settings_.agentRadius * 2 + 1, settings_.agentHeight, settings_.agentRadius * 2 + 1}, start);
  // Leaving early returns the path as created: Invalid and without corners.
  if (!startRef) return path;
  Plan plan;
  if (!PlanPath(*impl_, settings_, startRef, start, to, plan)) return path;
  path.status = plan.partial ? NavPathStatus::Partial : NavPathStatus::Complete;
  path.corners = StraightPath(*impl_, start, plan);
  return path;
}

}  // namespace eng
