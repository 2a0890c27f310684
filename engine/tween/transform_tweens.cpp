/*
 * Builds tweens that write a transform's position, scale or rotation. Most public functions only
 * pick world or local space and hand over to a shared builder, which pairs a start-up step that
 * reads the current placement with an apply step that writes the placement for an eased progress.
 * The start is read when the tween first runs, not when it is made, so a delayed tween leaves from
 * wherever the object is by then. The steps hold a raw transform pointer and rely on the tween
 * being killed once its target object is destroyed.
 */
#include "engine/tween/transform_tweens.hpp"

#include <cmath>
#include <memory>

#include "engine/core/game_object.hpp"

namespace eng::tween {
namespace {

float& AxisRef(Vector3& v, Axis axis) { return axis == Axis::X ? v.x : axis == Axis::Y ? v.y : v.z; }

Tween PositionTween(Transform& t, Vector3 end, float duration, bool snapping, bool local) {
  Transform* tr = &t;
  if (local)
    return To<Vector3>([tr] { return tr->localPosition(); }, [tr](Vector3 v) { tr->SetLocalPosition(v); }, end,
                       duration, t, snapping);
  return To<Vector3>([tr] { return tr->position(); }, [tr](Vector3 v) { tr->SetPosition(v); }, end, duration, t,
                     snapping);
}

// Each write reads the whole vector afresh and replaces one coordinate, so tweens on different
// axes of the same transform can run together without undoing each other.
Tween AxisTween(Transform& t, Axis axis, float end, float duration, bool snapping, bool local) {
  Transform* tr = &t;
  auto get = [tr, local] { return local ? tr->localPosition() : tr->position(); };
  auto set = [tr, local](Vector3 v) { local ? tr->SetLocalPosition(v) : tr->SetPosition(v); };
  return To<float>(
      [get, axis] {
        Vector3 p = get();
        return AxisRef(p, axis);
      },
      [get, set, axis](float value) {
        Vector3 p = get();
        AxisRef(p, axis) = value;
        set(p);
      },
      end, duration, t, snapping);
}

Tween RotationTween(Transform& t, Vector3 eulerEnd, float duration, bool local) {
  // Must come before Create, which registers the tween with the service at once.
  if (!detail::CheckFinite(detail::Finite(eulerEnd), "rotation end")) return {};
  Transform* tr = &t;
  // Shared by the two steps: start-up fills it and apply reads it.
  auto from = std::make_shared<Quaternion>();
  const Quaternion end = Quaternion::Euler(eulerEnd);
  return Tween(detail::Create(
      t, duration, [tr, from, local] { *from = local ? tr->localRotation() : tr->rotation(); },
      [tr, from, end, local](float e) {
        Quaternion q = SlerpUnclamped(*from, end, e);
        local ? tr->SetLocalRotation(q) : tr->SetRotation(q);
      }));
}

Tween PathTween(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type, PathMode mode,
                int resolution, bool closed, bool local) {
  for (const auto& w : waypoints)
    if (!detail::CheckFinite(detail::Finite(w), "path waypoint")) return {};
  Transform* tr = &t;
  // Empty until start-up, because the path's first point is the position at that time. The outer
  // pointer is shared so that apply sees what start-up builds.
  auto path = std::make_shared<std::unique_ptr<Path>>();
  auto startValue = std::make_shared<Vector3>();
  // Created without steps because apply needs the core itself, to read the lookAhead that
  // SetLookAt may set later.
  auto core = detail::Create(t, duration, nullptr, nullptr);
  if (!core) return {};
  // A shared pointer held by the core's own apply step would form a cycle and keep the core alive
  // for good.
  detail::TweenCore* raw = core.get();
  core->isPath = true;
  core->startup = [=, waypoints = std::move(waypoints)] {
    const Vector3 start = local ? tr->localPosition() : tr->position();
    *startValue = start;
    std::vector<Vector3> points{start};
    // Only the first waypoint is compared with the start: from (0,0,0), the waypoints (0,0,0) and
    // (5,0,0) give two points, not three, so the path has no empty first segment.
    for (std::size_t i = 0; i < waypoints.size(); ++i)
      if (i > 0 || !(waypoints[i] == start)) points.push_back(waypoints[i]);
    // With a start of (0,2,0), IgnoreY turns the waypoint (4,9,1) into (4,2,1), so the ignored
    // height adds nothing to the path's length.
    for (auto& p : points) {
      if (mode == PathMode::IgnoreY) p.y = start.y;
      if (mode == PathMode::IgnoreZ) p.z = start.z;
    }
    *path = std::make_unique<Path>(std::move(points), type, resolution, closed);
  };
  core->apply = [=](float e) {
    // An exception in start-up is caught and logged by its caller, so apply can run with no path
    // built.
    if (!*path) return;
    const Path& p = **path;
    const Vector3 here = p.PointAt(e);
    local ? tr->SetLocalPosition(here) : tr->SetPosition(here);
    if (raw->lookAhead < 0) return;
    const float ahead = raw->lookAhead;
    // Near the end no point lies far enough ahead, so the last stretch gives the direction: with
    // ahead 0.1 and e 0.95 it runs from 0.9 to 1.
    Vector3 dir = e + ahead <= 1 ? p.PointAt(e + ahead) - here : p.PointAt(1) - p.PointAt(1 - ahead);
    if (mode == PathMode::IgnoreY) dir.y = 0;
    // A step shorter than a millionth of a unit has no usable direction, so the rotation stays as
    // it was.
    if (dir.sqrMagnitude() < 1e-12f) return;
    // Local points give a direction in the parent's space, while the rotation below is set in
    // world space.
    if (local && tr->parent()) dir = tr->parent()->TransformDirection(dir);
    tr->SetRotation(Quaternion::LookRotation(dir.normalized()));
  };
  return Tween(core);
}

}  // namespace

Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  float d = Quaternion::Dot(a, b);
  // q and -q are the same rotation; flipping b picks the shorter arc.
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // For nearly equal rotations sin(theta) comes close to zero, so a normalized straight blend
  // replaces the division below.
  if (d > 0.9995f) {
    Quaternion q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    return q.normalized();
  }
  const float theta = std::acos(std::fmin(d, 1.0f));
  const float s = std::sin(theta);
  // Beyond t = 1 the weights extrapolate: theta 1 and t 1.1 give wa of about -0.12 and wb of about
  // 1.06, which turns past b.
  const float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
  return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

Tween Move(Transform& t, Vector3 end, float duration, bool snapping) {
  return PositionTween(t, end, duration, snapping, false);
}
Tween LocalMove(Transform& t, Vector3 end, float duration, bool snapping) {
  return PositionTween(t, end, duration, snapping, true);
}
Tween MoveAxis(Transform& t, Axis axis, float end, float duration, bool snapping) {
  return AxisTween(t, axis, end, duration, snapping, false);
}
Tween LocalMoveAxis(Transform& t, Axis axis, float end, float duration, bool snapping) {
  return AxisTween(t, axis, end, duration, snapping, true);
}

Tween Scale(Transform& t, Vector3 end, float duration) {
  Transform* tr = &t;
  return To<Vector3>([tr] { return tr->localScale(); }, [tr](Vector3 v) { tr->SetLocalScale(v); }, end, duration, t);
}

Tween Rotate(Transform& t, Vector3 eulerEnd, float duration) { return RotationTween(t, eulerEnd, duration, false); }
Tween LocalRotate(Transform& t, Vector3 eulerEnd, float duration) { return RotationTween(t, eulerEnd, duration, true); }

Tween MovePath(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type, PathMode mode,
               int resolution, bool closed) {
  return PathTween(t, std::move(waypoints), duration, type, mode, resolution, closed, false);
}
Tween LocalMovePath(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type, PathMode mode,
                    int resolution, bool closed) {
  return PathTween(t, std::move(waypoints), duration, type, mode, resolution, closed, true);
}

}  // namespace eng::tween
