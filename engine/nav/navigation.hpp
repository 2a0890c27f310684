#pragma once
// The navigation of one world: its mesh, built from the scene's grounds and
// obstacles (plus any extra geometry) on first use after a change, and its
// agents, moved once a frame after Update (scaled frame time).
#include <vector>

#include "engine/core/world.hpp"
#include "engine/nav/nav_agent.hpp"
#include "engine/nav/nav_mesh.hpp"
#include "engine/nav/nav_sources.hpp"

namespace eng {

class Navigation : public Service {
 public:
  explicit Navigation(World& world);
  ~Navigation() override;

  const NavMeshBuildSettings& settings() const { return settings_; }
  void SetSettings(const NavMeshBuildSettings& settings);
  // Geometry built together with the scene's grounds and obstacles.
  void SetExtraInput(NavMeshBuildInput input);
  void MarkDirty() { dirty_ = true; }
  // Rebuilds now; false when there is nothing walkable.
  bool Rebuild();
  // The mesh, rebuilt first when something changed.
  NavMesh& mesh();

  bool SamplePosition(Vector3 p, float maxDistance, Vector3& onMesh) {
    return mesh().SamplePosition(p, maxDistance, onMesh);
  }
  NavPath CalculatePath(Vector3 from, Vector3 to) { return mesh().CalculatePath(from, to); }

  // Moves every enabled agent by dt (the world does this each frame).
  void Tick(float dt);

 private:
  friend class NavMeshGround;
  friend class NavMeshObstacle;
  friend class NavMeshAgent;

  World& world_;
  NavMesh mesh_;
  NavMeshBuildSettings settings_;
  NavMeshBuildInput extra_;
  std::vector<NavMeshGround*> grounds_;  // enabled ones; they leave when disabled
  std::vector<NavMeshObstacle*> obstacles_;
  std::vector<NavMeshAgent*> agents_;
  bool dirty_ = true;
  int hook_ = 0;
};

// The navigation of the current world.
inline Navigation& Nav() { return CurrentWorld().service<Navigation>(); }

}  // namespace eng
