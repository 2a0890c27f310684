/*
 * Switches a car model to one star tier by toggling three lists of parts and then giving the
 * body's skinned meshes that tier's material.
 */
#include "car/level_controller.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/renderer.hpp"

namespace {
void Show(const std::vector<eng::Ref<eng::GameObject>>& parts, bool on) {
  for (const auto& part : parts)
    if (eng::GameObject* o = part.get()) o->SetActive(on);
}

// Walks the whole subtree, and the meshes found share one material object, so a change to it shows
// on them all.
void SetMaterialBelow(eng::Transform& node, const std::shared_ptr<eng::Material>& material) {
  if (auto* mesh = node.gameObject().GetComponent<eng::SkinnedMeshRenderer>()) mesh->SetMaterials({material});
  for (eng::Transform* child : node.children()) SetMaterialBelow(*child, material);
}
}  // namespace

void LevelController::SetLevel(int iLevel) {
  switch (iLevel) {
    case 0:
      // The chosen tier's parts are switched on last, so a part that is also in another tier's
      // list ends up shown.
      Show(listLevel2Objects, false);
      Show(listLevel3Objects, false);
      Show(listLevel1Objects, true);
      break;
    case 1:
      Show(listLevel1Objects, false);
      Show(listLevel3Objects, false);
      Show(listLevel2Objects, true);
      break;
    case 2:
      Show(listLevel1Objects, false);
      Show(listLevel2Objects, false);
      Show(listLevel3Objects, true);
      break;
    default: break;
  }
  eng::GameObject* body = bodyMesh.get();
  // Runs for other tiers too: tier 3 changes no parts but still takes listMats[3] if there is one.
  UpdateMesh(body ? &body->transform() : nullptr, iLevel);
}

void LevelController::UpdateMesh(eng::Transform* meshTrans, int materialIndex) {
  if (!meshTrans || listMats.empty() || materialIndex < 0 || static_cast<std::size_t>(materialIndex) >= listMats.size())
    return;
  SetMaterialBelow(*meshTrans, listMats[static_cast<std::size_t>(materialIndex)]);
}
