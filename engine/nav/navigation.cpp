#include "engine/nav/navigation.hpp"

#include <algorithm>

namespace eng {

Navigation::Navigation(World& world) : world_(world) {
  hook_ = world_.AddFrameHook(FramePhase::Update, [this] { Tick(world_.clock().deltaTime); });
}

// The world destroys its objects before its services: no source or agent is left.
Navigation::~Navigation() { world_.RemoveFrameHook(hook_); }

void Navigation::SetSettings(const NavMeshBuildSettings& settings) {
  settings_ = settings;
  dirty_ = true;
}

void Navigation::SetExtraInput(NavMeshBuildInput input) {
  extra_ = std::move(input);
  dirty_ = true;
}

bool Navigation::Rebuild() {
  dirty_ = false;
  NavMeshBuildInput input = extra_;
  for (auto* g : grounds_) g->AppendTo(input);
  for (auto* o : obstacles_) input.obstacles.push_back(o->box());
  if (input.triangles.empty()) {
    mesh_.Clear();
    return false;
  }
  return mesh_.Build(input, settings_);
}

NavMesh& Navigation::mesh() {
  if (dirty_) Rebuild();
  return mesh_;
}

void Navigation::Tick(float dt) {
  if (agents_.empty()) return;
  mesh();
  auto agents = agents_;  // an agent's move may switch agents off
  for (auto* a : agents)
    if (std::find(agents_.begin(), agents_.end(), a) != agents_.end()) a->Step(dt);
}

}  // namespace eng
