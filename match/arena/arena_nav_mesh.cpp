/*
 * Turns the ground boxes into walkable quads and the solid boxes under the obstacle roots into
 * cut-outs, then hands both to the world's navigation service for a single rebuild, which Awake
 * triggers once.
 */
#include "match/arena/arena_nav_mesh.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/nav/navigation.hpp"
#include "engine/physics/collider.hpp"

namespace {

void AddGroundTop(eng::NavMeshBuildInput& input, const eng::BoxCollider& box) {
  const eng::Transform& t = box.transform();
  const eng::Vector3 half = box.size() * 0.5f;
  const eng::Vector3 c = box.center();
  // Corners are built in the box's local space and then transformed, so a rotated ground keeps its
  // true top face.
  auto at = [&](float x, float z) { return t.TransformPoint(c + eng::Vector3{x, half.y, z}); };
  input.AddQuad(at(-half.x, -half.z), at(-half.x, half.z), at(half.x, half.z), at(half.x, -half.z));
}

eng::NavObstacleBox ObstacleOf(const eng::BoxCollider& box) {
  const eng::Transform& t = box.transform();
  const eng::Vector3 scale = t.lossyScale();
  const eng::Vector3 size = box.size();
  // Half extents in world units; fabs drops the sign of a mirrored scale, so size 4 at scale -0.5
  // gives 1.
  return {t.TransformPoint(box.center()),
          {std::fabs(size.x * scale.x) / 2, std::fabs(size.y * scale.y) / 2, std::fabs(size.z * scale.z) / 2},
          t.rotation()};
}

}  // namespace

void ArenaNavMesh::Awake() {
  if (!Build()) eng::Log::Warning("arena navigation: the scene gives no walkable ground");
}

bool ArenaNavMesh::Build() {
  eng::NavMeshBuildInput input;
  for (const auto& ground : grounds)
    if (const eng::GameObject* o = ground.get())
      for (const auto* box : o->GetComponents<eng::BoxCollider>()) AddGroundTop(input, *box);
  for (const auto& root : obstacles)
    if (const eng::GameObject* o = root.get())
      for (const auto* box : o->GetComponentsInChildren<eng::BoxCollider>(true))
        if (!box->isTrigger()) input.obstacles.push_back(ObstacleOf(*box));
  auto& nav = world().service<eng::Navigation>();
  // Starts from the current settings so the fields not set here keep their values.
  eng::NavMeshBuildSettings settings = nav.settings();
  settings.cellSize = cellSize;
  settings.agentRadius = agentRadius;
  nav.SetSettings(settings);
  // Settings and input must both be in place before Rebuild.
  nav.SetExtraInput(std::move(input));
  return nav.Rebuild();
}
