/*
 * Turns one generator's output into ranges and evenly spread points; every draw advances the
 * shared state, so adding a call changes later results.
 */
#include "engine/math/random.hpp"

#include <cmath>

namespace eng {

int Random::Range(int min, int max) {
  if (max <= min) return min;
  std::uniform_int_distribution<int> d(min, max - 1);
  return d(gen_);
}

float Random::Range(float min, float max) {
  // Reversed bounds are swapped, whereas the integer overload returns min.
  if (max < min) std::swap(min, max);
  // Draw in 0..1 with both ends reachable.
  float t = static_cast<float>(gen_() & 0xFFFFFFu) / static_cast<float>(0xFFFFFFu);
  return min + (max - min) * t;
}

Vector2 Random::insideUnitCircle() {
  float angle = Range(0.0f, 2.0f * kPi);
  // Area grows with r squared; the root prevents crowding at the centre.
  float r = std::sqrt(Range(0.0f, 1.0f));
  return {std::cos(angle) * r, std::sin(angle) * r};
}

Vector3 Random::onUnitSphere() {
  // Uniform z gives equal sphere area per slice.
  float z = Range(-1.0f, 1.0f);
  float angle = Range(0.0f, 2.0f * kPi);
  float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector3 Random::insideUnitSphere() { return onUnitSphere() * std::cbrt(Range(0.0f, 1.0f)); }

}  // namespace eng
