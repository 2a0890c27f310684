#pragma once
// Seedable random numbers: integer ranges exclude the upper bound, float ranges
// include both ends. Each world owns one generator.
#include <cstdint>
#include <random>

#include "engine/math/vector.hpp"

namespace eng {

class Random {
 public:
  explicit Random(std::uint32_t seed = 5489u) : gen_(seed) {}
  void Seed(std::uint32_t seed) { gen_.seed(seed); }
  // min inclusive, max exclusive; returns min when max <= min.
  int Range(int min, int max);
  // Both ends inclusive.
  float Range(float min, float max);
  float value() { return Range(0.0f, 1.0f); }
  Vector2 insideUnitCircle();
  Vector3 onUnitSphere();
  Vector3 insideUnitSphere();

 private:
  std::mt19937 gen_;
};

}  // namespace eng
