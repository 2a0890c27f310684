#pragma once
// Tweens of a transform's placement. Every one belongs to the transform's
// object: destroying the object kills them, deactivating it does not.
#include <vector>

#include "engine/core/transform.hpp"
#include "engine/tween/path.hpp"
#include "engine/tween/tween.hpp"

namespace eng::tween {

enum class Axis { X, Y, Z };

// World and local position; snapping rounds every written coordinate.
Tween Move(Transform& t, Vector3 end, float duration, bool snapping = false);
Tween LocalMove(Transform& t, Vector3 end, float duration, bool snapping = false);
// One coordinate (a height move is MoveAxis Y); the others stay as they are.
Tween MoveAxis(Transform& t, Axis axis, float end, float duration, bool snapping = false);
Tween LocalMoveAxis(Transform& t, Axis axis, float end, float duration, bool snapping = false);
inline Tween MoveX(Transform& t, float end, float d, bool snap = false) { return MoveAxis(t, Axis::X, end, d, snap); }
inline Tween MoveY(Transform& t, float end, float d, bool snap = false) { return MoveAxis(t, Axis::Y, end, d, snap); }
inline Tween MoveZ(Transform& t, float end, float d, bool snap = false) { return MoveAxis(t, Axis::Z, end, d, snap); }
inline Tween LocalMoveX(Transform& t, float end, float d, bool snap = false) {
  return LocalMoveAxis(t, Axis::X, end, d, snap);
}
inline Tween LocalMoveY(Transform& t, float end, float d, bool snap = false) {
  return LocalMoveAxis(t, Axis::Y, end, d, snap);
}
inline Tween LocalMoveZ(Transform& t, float end, float d, bool snap = false) {
  return LocalMoveAxis(t, Axis::Z, end, d, snap);
}

// Local scale.
Tween Scale(Transform& t, Vector3 end, float duration);
inline Tween Scale(Transform& t, float end, float duration) { return Scale(t, Vector3{end, end, end}, duration); }

// World (Rotate) or local (LocalRotate) rotation to Euler angles, the shortest way.
Tween Rotate(Transform& t, Vector3 eulerEnd, float duration);
Tween LocalRotate(Transform& t, Vector3 eulerEnd, float duration);

// Along a path from the current world position through the waypoints (a first
// waypoint equal to the current position is the start itself). resolution is
// the number of pieces per Catmull-Rom segment. closed returns to the start.
Tween MovePath(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type = PathType::CatmullRom,
               PathMode mode = PathMode::Full3D, int resolution = 10, bool closed = false);
Tween LocalMovePath(Transform& t, std::vector<Vector3> waypoints, float duration, PathType type = PathType::CatmullRom,
                    PathMode mode = PathMode::Full3D, int resolution = 10, bool closed = false);

// Spherical interpolation without clamping (eases that overshoot go beyond).
Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);

}  // namespace eng::tween
