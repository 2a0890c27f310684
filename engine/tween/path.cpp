/*
 * Samples a path once at construction and then answers queries by distance travelled. The
 * constructor fills cumulative_ with the length up to each sample; PointAt searches that table to
 * turn a share of the length into a curve parameter for Evaluate. Evaluate takes its neighbouring
 * points from Control, which covers indices beyond the ends.
 */
#include "engine/tween/path.hpp"

#include <algorithm>
#include <cmath>

namespace eng::tween {

Path::Path(std::vector<Vector3> points, PathType type, int resolution, bool closed)
    : points_(std::move(points)), type_(type), closed_(closed) {
  // Keeps points_[0] readable for the later methods, even for an empty input.
  if (points_.empty()) points_.push_back(Vector3::zero());
  resolution_ = type_ == PathType::Linear ? 1 : std::clamp(resolution, 1, 1000);
  // Closing adds the stretch from the last point to the first: three points make 2 segments open
  // and 3 closed.
  segments_ = static_cast<int>(points_.size()) - 1 + (closed_ && points_.size() > 1 ? 1 : 0);
  if (segments_ <= 0) closed_ = false;
  const int samples = std::max(0, segments_) * resolution_;
  cumulative_.assign(static_cast<std::size_t>(samples) + 1, 0.0f);
  // Evaluate reads points_, type_, closed_ and segments_, so these must be final before sampling
  // starts.
  Vector3 previous = Evaluate(0);
  for (int s = 1; s <= samples; ++s) {
    Vector3 p = Evaluate(static_cast<float>(s) / resolution_);
    cumulative_[s] = cumulative_[s - 1] + Vector3::Distance(previous, p);
    previous = p;
  }
  length_ = cumulative_.back();
}

Vector3 Path::Control(int i) const {
  const int n = static_cast<int>(points_.size());
  // The double modulo also wraps negative indices: with 4 points, -1 gives 3.
  if (closed_) return points_[static_cast<std::size_t>(((i % n) + n) % n)];
  // Past an open end the neighbour is mirrored through the end point: 0 and 3 give -3.
  if (i < 0) return points_[0] * 2 - points_[std::min(1, n - 1)];
  if (i >= n) return points_[n - 1] * 2 - points_[std::max(0, n - 2)];
  return points_[static_cast<std::size_t>(i)];
}

Vector3 Path::Evaluate(float u) const {
  if (segments_ <= 0) return points_[0];
  u = std::clamp(u, 0.0f, static_cast<float>(segments_));
  // Capped so that u equal to segments_ is the last segment at t = 1, not one beyond it.
  int seg = std::min(static_cast<int>(std::floor(u)), segments_ - 1);
  float t = u - static_cast<float>(seg);
  const Vector3 p1 = Control(seg), p2 = Control(seg + 1);
  if (type_ == PathType::Linear) return p1 + (p2 - p1) * t;
  const Vector3 p0 = Control(seg - 1), p3 = Control(seg + 2);
  const float t2 = t * t, t3 = t2 * t;
  // Catmull-Rom cubic: it yields p1 at t = 0 and p2 at t = 1, so the curve passes through the
  // waypoints.
  return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

Vector3 Path::PointAt(float fraction) const {
  if (segments_ <= 0) return points_[0];
  fraction = std::clamp(std::isfinite(fraction) ? fraction : 0.0f, 0.0f, 1.0f);
  if (length_ <= 0) return Evaluate(fraction * segments_);
  const float target = fraction * length_;
  auto it = std::lower_bound(cumulative_.begin(), cumulative_.end(), target);
  // At least 1, because a target of 0 finds entry 0, which has no predecessor. For points at 0, 1
  // and 4 on a line, fraction 0.5 targets 2: hi is 2, local is 1/3, and the result is 2.
  std::size_t hi = static_cast<std::size_t>(std::max<std::ptrdiff_t>(1, it - cumulative_.begin()));
  hi = std::min(hi, cumulative_.size() - 1);
  const std::size_t lo = hi - 1;
  const float span = cumulative_[hi] - cumulative_[lo];
  const float local = span > 0 ? (target - cumulative_[lo]) / span : 0.0f;
  return Evaluate((static_cast<float>(lo) + local) / resolution_);
}

float Path::waypointFraction(std::size_t k) const {
  if (length_ <= 0 || segments_ <= 0) return k == 0 ? 0.0f : 1.0f;
  // Waypoint k sits at sample k * resolution_; larger k are held at the end of the path.
  const std::size_t index = std::min(k * static_cast<std::size_t>(resolution_), cumulative_.size() - 1);
  return cumulative_[index] / length_;
}

}  // namespace eng::tween
