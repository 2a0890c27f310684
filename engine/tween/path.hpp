#pragma once
// A path through points, travelled at constant speed: a point at a fraction
// of the path's length. Catmull-Rom paths pass through every point; their
// length is measured with `resolution` straight pieces per segment, and the
// travel is even along those pieces, so waypoint k is reached at exactly
// waypointFraction(k).
#include <vector>

#include "engine/math/vector.hpp"

namespace eng::tween {

enum class PathType { Linear, CatmullRom };
// Full3D moves on every axis; the others keep one coordinate at its start value.
enum class PathMode { Full3D, IgnoreY, IgnoreZ };

class Path {
 public:
  // points[0] is the start. closed: the path returns to the start at the end.
  Path(std::vector<Vector3> points, PathType type, int resolution, bool closed = false);

  Vector3 PointAt(float fraction) const;  // fraction clamped to 0..1
  float length() const { return length_; }
  std::size_t waypointCount() const { return points_.size() + (closed_ ? 1 : 0); }
  // Fraction of the length at which the path passes waypoint k (k = count-1: 1).
  float waypointFraction(std::size_t k) const;

 private:
  Vector3 Evaluate(float u) const;  // u: segment index + local parameter
  Vector3 Control(int i) const;     // point i with virtual ends

  std::vector<Vector3> points_;
  PathType type_;
  bool closed_;
  int segments_ = 0;
  int resolution_ = 1;
  std::vector<float> cumulative_;  // length at each sample, resolution per segment
  float length_ = 0;
};

}  // namespace eng::tween
