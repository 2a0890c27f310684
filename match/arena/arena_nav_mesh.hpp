#pragma once
// Builds the world's navigation mesh from the arena's colliders when the
// scene loads: the top face of each ground's box collider is walkable, and
// every solid box collider under the obstacle roots (walls, rocks) is cut
// out. Both maps are built at once, switched on or not, so the mesh stays
// the same whichever map is chosen.
#include <vector>

#include "engine/core/world.hpp"

class ArenaNavMesh : public eng::Component {
 public:
  std::vector<eng::Ref<eng::GameObject>> grounds;
  std::vector<eng::Ref<eng::GameObject>> obstacles;
  float cellSize = 0.5f;
  float agentRadius = 1.0f;

  void Awake() override;
  // Rebuilds the mesh from the current colliders; false when nothing is walkable.
  bool Build();
};
