/*
 * Registers ground and obstacle components with Navigation and turns them into world-space build
 * input. Enabling, disabling or changing a registered source marks the mesh dirty; the geometry
 * itself is read only when Navigation rebuilds, through AppendTo and box. Navigation holds plain
 * pointers to the sources, so each must take itself off the list in OnDisable.
 */
#include "engine/nav/nav_sources.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/nav/detail/steering.hpp"
#include "engine/nav/navigation.hpp"

namespace eng {
using nav_detail::Finite;

namespace {
bool Accept(Vector3 v, const char* what) {
  if (Finite(v)) return true;
  Log::Error(std::string("navigation: refused a non-finite ") + what);
  return false;
}
Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
}  // namespace

// ---- ground -----------------------------------------------------------------

void NavMeshGround::Changed() {
  // The constructors that take a size get here before the component is registered, so world() must
  // not be touched yet. Changes made while disabled need no mark, because OnEnable sets one.
  if (!registered_) return;
  if (auto* nav = world().findService<Navigation>()) nav->MarkDirty();
}

void NavMeshGround::SetSize(Vector2 size) {
  if (!Accept(Vector3(size), "ground size")) return;
  size_ = size;
  Changed();
}

void NavMeshGround::SetCenter(Vector3 center) {
  if (!Accept(center, "ground centre")) return;
  center_ = center;
  Changed();
}

void NavMeshGround::SetTriangles(std::vector<Vector3> vertices, std::vector<int> triangles) {
  // Every vertex is checked before anything is stored, so one bad vertex keeps the old triangles
  // whole.
  for (auto& v : vertices)
    if (!Accept(v, "ground vertex")) return;
  vertices_ = std::move(vertices);
  triangles_ = std::move(triangles);
  Changed();
}

void NavMeshGround::AppendTo(NavMeshBuildInput& input) const {
  const Transform& t = transform();
  // Without vertices the rectangle is used, so passing an empty list to SetTriangles brings it
  // back. Size and center have no effect on given triangles.
  if (vertices_.empty()) {
    const float hx = std::fabs(size_.x) / 2, hz = std::fabs(size_.y) / 2;
    auto at = [&](float x, float z) { return t.TransformPoint(center_ + Vector3{x, 0, z}); };
    // This corner order makes the rectangle face up in local space. A size of 10 by 4 spans x from
    // -5 to 5 and z from -2 to 2.
    input.AddQuad(at(-hx, -hz), at(-hx, hz), at(hx, hz), at(hx, -hz));
    return;
  }
  // Local indices are shifted past the vertices already collected: with 8 present, triangle 0, 1,
  // 2 becomes 8, 9, 10.
  const int base = static_cast<int>(input.vertices.size());
  for (auto& v : vertices_) input.vertices.push_back(t.TransformPoint(v));
  const int n = static_cast<int>(vertices_.size());
  // One or two indices left over at the end are ignored.
  for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
    const int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;  // a bad index drops its triangle
    input.triangles.insert(input.triangles.end(), {base + a, base + b, base + c});
  }
}

void NavMeshGround::OnEnable() {
  auto& nav = world().service<Navigation>();
  nav.grounds_.push_back(this);
  registered_ = true;
  nav.MarkDirty();
}

void NavMeshGround::OnDisable() {
  if (auto* nav = world().findService<Navigation>()) {
    std::erase(nav->grounds_, this);
    registered_ = false;
    nav->MarkDirty();
  }
}

// ---- obstacle -----------------------------------------------------------------

void NavMeshObstacle::Changed() {
  // As with ground, an unregistered obstacle may not have a world to ask yet.
  if (!registered_) return;
  if (auto* nav = world().findService<Navigation>()) nav->MarkDirty();
}

void NavMeshObstacle::SetSize(Vector3 size) {
  if (!Accept(size, "obstacle size")) return;
  size_ = size;
  Changed();
}

void NavMeshObstacle::SetCenter(Vector3 center) {
  if (!Accept(center, "obstacle centre")) return;
  center_ = center;
  Changed();
}

NavObstacleBox NavMeshObstacle::box() const {
  const Transform& t = transform();
  // Absolute values keep the half extents from going negative under mirroring: size 2 with scale
  // -3 gives 3. Rotation is passed on separately, so the extents stay along the box's own axes.
  return {t.TransformPoint(center_), Vector3::Scale(Abs(size_), Abs(t.lossyScale())) * 0.5f, t.rotation()};
}

void NavMeshObstacle::OnEnable() {
  auto& nav = world().service<Navigation>();
  nav.obstacles_.push_back(this);
  registered_ = true;
  nav.MarkDirty();
}

void NavMeshObstacle::OnDisable() {
  if (auto* nav = world().findService<Navigation>()) {
    // Removed before the mark, so the next rebuild no longer cuts this box out.
    std::erase(nav->obstacles_, this);
    registered_ = false;
    nav->MarkDirty();
  }
}

}  // namespace eng
