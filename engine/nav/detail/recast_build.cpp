/*
 * Turns ground triangles and obstacle boxes into the data of one Detour tile. The triangles are
 * voxelised into a height field, filtered for slope, climb and headroom, compacted, carved by the
 * obstacles, shrunk by the agent radius, and then traced into regions, contours and polygons. Each
 * stage reads the result of an earlier one, so their order is fixed. The first failure sets the
 * error text and returns false, with the owning pointers releasing the intermediate Recast
 * objects.
 */
#include "engine/nav/detail/recast_build.hpp"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace eng::nav_detail {
namespace {

// Taking the free function as a template argument gives a deleter without state, so Recast objects
// are released by their own library's function on every return path.
template <class T, void (*Free)(T*)>
struct Freer {
  void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using Compact = std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using DetailMesh = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

constexpr unsigned short kWalkFlag = 1;

// Convex hull on the ground plane (x, z), counter-clockwise.
std::vector<Vector3> Footprint(std::vector<Vector3> pts) {
  // Sorting by x, then z, is what lets the two sweeps below build the hull as a lower and an upper
  // chain.
  std::sort(pts.begin(), pts.end(), [](Vector3 a, Vector3 b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
  auto cross = [](Vector3 o, Vector3 a, Vector3 b) { return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x); };
  std::vector<Vector3> hull(2 * pts.size());
  std::size_t k = 0;
  // Points that turn clockwise or lie in line are popped, which also removes duplicates. An
  // upright box projects its eight corners onto four positions, and four points remain.
  for (std::size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  // The second sweep runs back along the other side; t stops it from popping points of the
  // finished first chain.
  for (std::size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
    hull[k++] = pts[i - 1];
  }
  // The second sweep ends on the starting point again, so the last entry is dropped.
  hull.resize(k > 0 ? k - 1 : 0);
  return hull;
}

// Marks the upright prism around the rotated box as unwalkable. A tilted box therefore blocks its
// whole ground shadow between its lowest and highest corner, which is more than its own volume.
void CarveObstacle(rcContext& ctx, const NavObstacleBox& box, rcCompactHeightfield& chf) {
  std::vector<Vector3> corners;
  float hmin = 1e30f, hmax = -1e30f;
  for (int i = 0; i < 8; ++i) {
    // The bits of i choose the signs: i = 5 is +x, -y, +z.
    Vector3 local{(i & 1 ? 1.0f : -1.0f) * box.halfExtents.x, (i & 2 ? 1.0f : -1.0f) * box.halfExtents.y,
                  (i & 4 ? 1.0f : -1.0f) * box.halfExtents.z};
    Vector3 p = box.center + box.rotation.normalized() * local;
    corners.push_back(p);
    hmin = std::min(hmin, p.y);
    hmax = std::max(hmax, p.y);
  }
  auto hull = Footprint(corners);
  // A box without width or depth on the ground plane has no area to mark.
  if (hull.size() < 3) return;
  std::vector<float> verts;
  for (auto& p : hull) verts.insert(verts.end(), {p.x, p.y, p.z});
  rcMarkConvexPolyArea(&ctx, verts.data(), static_cast<int>(hull.size()), hmin, hmax, RC_NULL_AREA, chf);
}

}  // namespace

bool BuildTile(const NavMeshBuildInput& input, const NavMeshBuildSettings& s, TileData& out, std::string& error) {
  const int nverts = static_cast<int>(input.vertices.size());
  std::vector<float> verts;
  verts.reserve(input.vertices.size() * 3);
  for (auto& v : input.vertices) verts.insert(verts.end(), {v.x, v.y, v.z});
  std::vector<int> tris;
  // One or two leftover indices at the end are ignored.
  for (std::size_t i = 0; i + 2 < input.triangles.size(); i += 3) {
    int a = input.triangles[i], b = input.triangles[i + 1], c = input.triangles[i + 2];
    // Must precede the vertex lookups below; a single bad index rejects the whole build.
    if (a < 0 || b < 0 || c < 0 || a >= nverts || b >= nverts || c >= nverts) {
      error = "a triangle index is out of range";
      return false;
    }
    // Recast walks faces whose normal points up: flip those that point down.
    const Vector3 e0 = input.vertices[static_cast<std::size_t>(b)] - input.vertices[static_cast<std::size_t>(a)];
    const Vector3 e1 = input.vertices[static_cast<std::size_t>(c)] - input.vertices[static_cast<std::size_t>(a)];
    // This is the y part of e0 x e1. For a = (0, 0, 0), b = (1, 0, 0), c = (0, 0, 1) it is -1, so
    // b and c are swapped; the winding of the input does not matter.
    if (e0.z * e1.x - e0.x * e1.z < 0) std::swap(b, c);
    tris.insert(tris.end(), {a, b, c});
  }
  const int ntris = static_cast<int>(tris.size() / 3);
  if (ntris == 0) {
    error = "no ground triangles";
    return false;
  }

  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  // Recast counts in cells. Height and radius round up and climb rounds down, so rounding never
  // favours the agent: height 2 with cells of 0.3 needs 7 cells, and a climb of 0.4 allows 1.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12 / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  // Converts an area in world units to cells: 2 with cells of 0.5 gives 8. The merge limit below
  // is already in cells, so the area it covers grows with the cell size.
  cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cfg.cs * cfg.cs));
  cfg.mergeRegionArea = 400;
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = 6 * cfg.cs;
  cfg.detailSampleMaxError = cfg.ch;
  rcCalcBounds(verts.data(), nverts, cfg.bmin, cfg.bmax);
  // Flat ground has no height of its own; the margins give the field some depth and room for an
  // agent above the highest point.
  cfg.bmin[1] -= 1;
  cfg.bmax[1] += s.agentHeight + 1;
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  // The product is widened before multiplying, because two large ints could overflow. A grid of
  // 4000 by 4000 is the largest square one accepted.
  if (cfg.width <= 0 || cfg.height <= 0 || static_cast<long long>(cfg.width) * cfg.height > 16'000'000) {
    error = "the ground is empty or too large for the cell size";
    return false;
  }

  // Logging and timers are off, so failures show only through the return values.
  rcContext ctx(false);
  Heightfield hf(rcAllocHeightfield());
  // Starts as 0, Recast's null area, because the marking call sets walkable triangles but does not
  // clear steep ones.
  std::vector<unsigned char> areas(static_cast<std::size_t>(ntris), 0);
  if (!hf || !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    error = "no memory for the height field";
    return false;
  }
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nverts, tris.data(), ntris, areas.data());
  if (!rcRasterizeTriangles(&ctx, verts.data(), nverts, tris.data(), areas.data(), ntris, *hf, cfg.walkableClimb)) {
    error = "rasterising failed";
    return false;
  }
  // This filter has to run before the ledge filter, whose results it would otherwise override.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *hf);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *hf);

  Compact chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *hf, *chf)) {
    error = "compacting failed";
    return false;
  }
  // The compact field holds its own data, so the larger one can be freed before the remaining
  // stages.
  hf.reset();
  // Obstacles first, so the erosion keeps the agent radius away from them too.
  for (const auto& box : input.obstacles) CarveObstacle(ctx, box, *chf);
  // Regions need the distance field, and the short-circuit keeps that order and stops at the first
  // failure. The border size is 0 because this is one tile without neighbours.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
      !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
    error = "building regions failed";
    return false;
  }
  Contours cset(rcAllocContourSet());
  if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) {
    error = "building contours failed";
    return false;
  }
  PolyMesh pmesh(rcAllocPolyMesh());
  if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) {
    error = "building polygons failed";
    return false;
  }
  DetailMesh dmesh(rcAllocPolyMeshDetail());
  if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) {
    error = "building the detail mesh failed";
    return false;
  }
  if (pmesh->npolys == 0) {
    error = "nothing walkable";
    return false;
  }
  // Detour's default query filter skips polygons whose flags are 0.
  for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

  // The parameters only point into pmesh and dmesh, so both must stay alive until the tile data is
  // created.
  dtNavMeshCreateParams params{};
  params.verts = pmesh->verts;
  params.vertCount = pmesh->nverts;
  params.polys = pmesh->polys;
  params.polyAreas = pmesh->areas;
  params.polyFlags = pmesh->flags;
  params.polyCount = pmesh->npolys;
  params.nvp = pmesh->nvp;
  params.detailMeshes = dmesh->meshes;
  params.detailVerts = dmesh->verts;
  params.detailVertsCount = dmesh->nverts;
  params.detailTris = dmesh->tris;
  params.detailTriCount = dmesh->ntris;
  // Agent sizes go to Detour in world units, not in the cell counts used for Recast.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentMaxClimb;
  rcVcopy(params.bmin, pmesh->bmin);
  rcVcopy(params.bmax, pmesh->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  // On success the buffer in out comes from Detour's allocator, so it must be released with
  // dtFree, not delete.
  if (!dtCreateNavMeshData(&params, &out.data, &out.size)) {
    error = "creating the Detour data failed";
    return false;
  }
  return true;
}

}  // namespace eng::nav_detail
