#pragma once
// Ground-plane arithmetic shared by the bot's movement, sensors and aiming.
#include <cmath>

#include "engine/math/vector.hpp"

namespace botmath {

inline constexpr float kDegToRad = 0.017453292f;

// Turns v about the vertical axis by `degrees`: (x cos a + z sin a, 0, z cos a - x sin a).
inline eng::Vector3 TurnFlat(eng::Vector3 v, float degrees) {
  const float a = degrees * kDegToRad;
  return {v.x * std::cos(a) + v.z * std::sin(a), 0, v.z * std::cos(a) - v.x * std::sin(a)};
}

inline eng::Vector3 Flat(eng::Vector3 v) { return {v.x, 0, v.z}; }

// The angle in degrees between two vectors (0 when either is zero).
inline float AngleDeg(eng::Vector3 a, eng::Vector3 b) {
  const float m = a.magnitude() * b.magnitude();
  if (m < 1e-8f) return 0;
  float c = eng::Vector3::Dot(a, b) / m;
  c = c < -1 ? -1 : (c > 1 ? 1 : c);
  return std::acos(c) / kDegToRad;
}

}  // namespace botmath
