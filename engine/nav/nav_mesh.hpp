#pragma once
// A navigation mesh on Recast/Detour: built from walkable ground triangles
// with box obstacles cut out (grown by the agent radius), then queried for
// nearest points and paths. Queries are bounded: a path to a place that cannot
// be reached ends as near to it as the mesh allows and says so (Partial).
#include <memory>
#include <vector>

#include "engine/math/quaternion.hpp"
#include "engine/math/vector.hpp"

namespace eng {

struct NavMeshBuildSettings {
  float cellSize = 0.2f;  // horizontal voxel size
  float cellHeight = 0.1f;
  float agentRadius = 0.5f;  // walkable area keeps this far from edges and obstacles
  float agentHeight = 2.0f;
  float agentMaxClimb = 0.4f;
  float agentMaxSlope = 45;  // degrees
  float minRegionArea = 2;   // islands smaller than this (square units) are dropped
};

struct NavObstacleBox {
  Vector3 center;
  Vector3 halfExtents;
  Quaternion rotation;
};

struct NavMeshBuildInput {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;  // three indices each; faces turned downwards are flipped
  std::vector<NavObstacleBox> obstacles;
  void AddQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d);  // corners in order around the quad
};

enum class NavPathStatus { Complete, Partial, Invalid };

struct NavPath {
  NavPathStatus status = NavPathStatus::Invalid;
  std::vector<Vector3> corners;  // start first, end last
  float length() const;
};

class NavMesh {
 public:
  NavMesh();
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  // Replaces the mesh; false (logged) when the input is unusable or empty.
  bool Build(const NavMeshBuildInput& input, const NavMeshBuildSettings& settings = {});
  void Clear();
  bool valid() const;
  const NavMeshBuildSettings& settings() const { return settings_; }
  // Counts builds, so agents notice a new mesh.
  unsigned generation() const { return generation_; }

  // Nearest point on the mesh within maxDistance of p (horizontally and vertically).
  bool SamplePosition(Vector3 p, float maxDistance, Vector3& onMesh) const;
  NavPath CalculatePath(Vector3 from, Vector3 to) const;

  struct Impl;
  Impl* impl() const { return impl_.get(); }

 private:
  std::unique_ptr<Impl> impl_;
  NavMeshBuildSettings settings_;
  unsigned generation_ = 0;
};

}  // namespace eng
