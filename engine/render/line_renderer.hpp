#pragma once
// A line through points (two by default), with widths and colours at its ends.
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/vector.hpp"
#include "engine/render/renderer.hpp"

namespace eng {

class LineRenderer : public Renderer {
 public:
  static constexpr int kMaxPositions = 10000;

  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 1, endWidth = 1;
  float widthMultiplier = 1;
  Color startColor = Color::white(), endColor = Color::white();

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Grows with zero points or cuts; a count outside 0..kMaxPositions is refused.
  void SetPositionCount(int count);
  // An index outside the line is refused with a warning.
  void SetPosition(int index, Vector3 position);
  // Zero for an index outside the line.
  Vector3 GetPosition(int index) const;
  void SetPositions(std::vector<Vector3> positions);
  const std::vector<Vector3>& positions() const { return positions_; }
  // Points in world space (local points go through the transform).
  Vector3 WorldPosition(int index) const;

 private:
  std::vector<Vector3> positions_{Vector3::zero(), Vector3::forward()};
};

}  // namespace eng
