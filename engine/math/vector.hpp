/*
 * Provides the vector arithmetic, interpolation and angle functions used across the engine.
 * Operations return new values, and only the compound assignments and Normalize change their
 * object. Lengths at or below kEpsilon normalise to the zero vector instead of dividing, so
 * callers can detect a missing direction by comparing the result's squared length with 0.
 */
#pragma once
// Two- and three-component float vectors in a left-handed, y-up world (+z forward).
#include <cmath>
#include <ostream>

#include "engine/math/mathf.hpp"

namespace eng {

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }
  static constexpr Vector2 up() { return {0, 1}; }
  static constexpr Vector2 right() { return {1, 0}; }

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  Vector2& operator*=(float s) { return *this = *this * s; }
  // Equal within the engine's tolerance (squared distance below 1e-10).
  bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }

  constexpr float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  Vector2 normalized() const {
    float m = magnitude();
    // Vectors of length 1e-5 or less have no usable direction and give zero.
    return m > kEpsilon ? *this / m : zero();
  }
  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * Clamp01(t); }
  static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
    float sq = v.sqrMagnitude();
    // Comparing squares avoids a square root when v is short enough. With a limit of 2, (3, 4) has
    // 25 > 4 and becomes (0.6, 0.8) * 2 = (1.2, 1.6).
    return sq > maxLength * maxLength ? v.normalized() * maxLength : v;
  }
  // Unsigned angle in degrees.
  static float Angle(Vector2 a, Vector2 b) {
    float d = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    // A zero vector has no angle; 0 is returned instead of dividing by zero.
    if (d < 1e-15f) return 0;
    // Rounding can push the ratio just past 1 or -1, where acos would return NaN.
    return std::acos(Clamp(Dot(a, b) / d, -1, 1)) * kRad2Deg;
  }
  static float SignedAngle(Vector2 a, Vector2 b) {
    // Positive is counter-clockwise with y up: (1, 0) to (0, 1) gives +90. Exactly opposite
    // vectors have a zero cross product and give +180.
    float s = (a.x * b.y - a.y * b.x) < 0 ? -1.0f : 1.0f;
    return Angle(a, b) * s;
  }
};
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  // Deliberately implicit, so a Vector2 can be passed where a Vector3 is expected, with z = 0. The
  // reverse conversion is explicit because it drops z.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 down() { return {0, -1, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 back() { return {0, 0, -1}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  static constexpr Vector3 left() { return {-1, 0, 0}; }

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  Vector3& operator*=(float s) { return *this = *this * s; }
  Vector3& operator/=(float s) { return *this = *this / s; }
  // Points closer than 1e-5 count as equal, which makes equality non-transitive: x values 0,
  // 0.000006 and 0.000012 match their neighbours, but the first does not match the last.
  bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
  explicit operator Vector2() const { return {x, y}; }

  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  Vector3 normalized() const {
    float m = magnitude();
    return m > kEpsilon ? *this / m : zero();
  }
  void Normalize() { *this = normalized(); }

  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order of arguments sets the sign: right x up = forward and up x forward = right.
  // Quaternion::LookRotation depends on the latter for its right vector.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Clamp01(t); }
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 d = target - current;
    float m = d.magnitude();
    // The zero test still matters when maxDelta is negative, since the division by m below would
    // otherwise be 0 / 0.
    if (m <= maxDelta || m == 0.0f) return target;
    return current + d / m * maxDelta;
  }
  static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    return v.sqrMagnitude() > maxLength * maxLength ? v.normalized() * maxLength : v;
  }
  static Vector3 Project(Vector3 v, Vector3 onNormal) {
    float sq = Dot(onNormal, onNormal);
    // Dividing by the squared length means onNormal need not be a unit vector: (2, 3, 0) onto (0,
    // 2, 0) gives 6 / 4 * (0, 2, 0) = (0, 3, 0).
    return sq < 1e-15f ? zero() : onNormal * (Dot(v, onNormal) / sq);
  }
  // With a near-zero normal the projection is zero, so v comes back unchanged.
  static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
  // Needs a unit normal, as nothing here divides by its length. (1, -1, 0) off (0, 1, 0) gives (1,
  // 1, 0), but a normal of (0, 2, 0) would give (1, 7, 0).
  static Vector3 Reflect(Vector3 dir, Vector3 normal) { return dir - normal * (2 * Dot(normal, dir)); }
  // Unsigned angle in degrees.
  static float Angle(Vector3 a, Vector3 b) {
    float d = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    if (d < 1e-15f) return 0;
    return std::acos(Clamp(Dot(a, b) / d, -1, 1)) * kRad2Deg;
  }
  // Angle in degrees from a to b, signed by the rotation around axis.
  static float SignedAngle(Vector3 a, Vector3 b, Vector3 axis) {
    // Only the side of the axis matters, not its length. Around up, forward to right is +90, the
    // same sense as a positive yaw in Quaternion::Euler.
    float s = Dot(axis, Cross(a, b)) < 0 ? -1.0f : 1.0f;
    return Angle(a, b) * s;
  }
};
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

inline std::ostream& operator<<(std::ostream& os, Vector2 v) { return os << '(' << v.x << ", " << v.y << ')'; }
inline std::ostream& operator<<(std::ostream& os, Vector3 v) {
  return os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace eng
