/*
 * Keeps the points of a line within kMaxPositions and hands them out as stored or in world space.
 * Both position setters refuse non-finite points, and a refused call leaves the line as it was.
 */
#include "engine/render/line_renderer.hpp"

#include <cmath>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"

namespace eng {
namespace {

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

void LineRenderer::SetPositionCount(int count) {
  if (count < 0 || count > kMaxPositions) {
    Log::Warning("line renderer: point count " + std::to_string(count) + " refused");
    return;
  }
  // Points below the new count keep their values.
  positions_.resize(static_cast<std::size_t>(count), Vector3::zero());
}

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= positionCount()) {
    Log::Warning("line renderer: point " + std::to_string(index) + " is outside the line of " +
                 std::to_string(positionCount()) + " points; ignored");
    return;
  }
  if (!Finite(position)) {
    Log::Error("line renderer: point is not a finite position; ignored");
    return;
  }
  positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return Vector3::zero();
  return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPositions(std::vector<Vector3> positions) {
  // Cuts before the check below, so a bad point past the first 10000 does not refuse the list.
  if (positions.size() > static_cast<std::size_t>(kMaxPositions)) positions.resize(kMaxPositions);
  for (auto& p : positions)
    if (!Finite(p)) {
      Log::Error("line renderer: points with non-finite positions refused");
      return;
    }
  positions_ = std::move(positions);
}

// With local points, an index outside the line gives the transform's origin in world space, not
// zero.
Vector3 LineRenderer::WorldPosition(int index) const {
  Vector3 p = GetPosition(index);
  return useWorldSpace ? p : transform().TransformPoint(p);
}

}  // namespace eng
