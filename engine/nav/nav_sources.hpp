#pragma once
// What the navigation mesh is built from: ground pieces and box obstacles in
// the scene. The mesh is rebuilt on first use after one of them is enabled,
// disabled or resized (so a scene's mesh is built right after it loads);
// moving them afterwards is not followed (call Navigation::MarkDirty).
#include <vector>

#include "engine/core/component.hpp"
#include "engine/math/vector.hpp"
#include "engine/nav/nav_mesh.hpp"

namespace eng {

// Walkable ground: by default a flat rectangle in the object's local x/z plane
// at height center.y, placed, turned and scaled by the transform; or local
// triangles given with SetTriangles.
class NavMeshGround : public Component {
 public:
  NavMeshGround() = default;
  explicit NavMeshGround(Vector2 size) { SetSize(size); }
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size);
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 center);
  void SetTriangles(std::vector<Vector3> vertices, std::vector<int> triangles);
  // Appends this ground, in world space.
  void AppendTo(NavMeshBuildInput& input) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Changed();
  bool registered_ = false;
  Vector2 size_{10, 10};
  Vector3 center_;
  std::vector<Vector3> vertices_;
  std::vector<int> triangles_;
};

// A box the mesh is cut around (with the agent radius as margin).
class NavMeshObstacle : public Component {
 public:
  NavMeshObstacle() = default;
  explicit NavMeshObstacle(Vector3 size, Vector3 center = {}) {
    SetSize(size);
    SetCenter(center);
  }
  Vector3 size() const { return size_; }
  void SetSize(Vector3 size);
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 center);
  NavObstacleBox box() const;  // in world space

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Changed();
  bool registered_ = false;
  Vector3 size_ = Vector3::one();
  Vector3 center_;
};

}  // namespace eng
