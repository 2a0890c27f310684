/*
 * Gives a renderer private material copies only when they are asked for. owned_ runs parallel to
 * materials_ and marks the entries already copied; both setters clear the mark, so a newly set
 * material is copied again on next use.
 */
#include "engine/render/renderer.hpp"

#include <algorithm>

namespace eng {

Material& Renderer::material() {
  if (materials_.empty()) {
    materials_.push_back(std::make_shared<Material>());
    owned_.assign(1, true);
  }
  // The constructor fills materials_ alone, so owned_ may be shorter here; added entries count as
  // shared.
  owned_.resize(materials_.size(), false);
  if (!owned_[0]) {
    materials_[0] = std::make_shared<Material>(*materials_[0]);
    materials_[0]->SetName(materials_[0]->name() + " (Instance)");
    owned_[0] = true;
  }
  return *materials_[0];
}

const std::vector<MaterialPtr>& Renderer::materials() {
  owned_.resize(materials_.size(), false);
  for (std::size_t i = 0; i < materials_.size(); ++i) {
    // Copying an owned entry again would lose the identity of a material handed out earlier.
    if (owned_[i]) continue;
    materials_[i] = std::make_shared<Material>(*materials_[i]);
    materials_[i]->SetName(materials_[i]->name() + " (Instance)");
    owned_[i] = true;
  }
  return materials_;
}

void Renderer::SetMaterials(std::vector<MaterialPtr> materials) {
  // Later entries move down: {a, null, b} becomes {a, b}, with b at index 1.
  std::erase(materials, nullptr);
  materials_ = std::move(materials);
  owned_.assign(materials_.size(), false);
}

void Renderer::SetSharedMaterial(MaterialPtr material) {
  // Null leaves the list unchanged.
  if (!material) return;
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    owned_.assign(1, false);
    return;
  }
  materials_[0] = std::move(material);
  owned_.resize(materials_.size(), false);
  owned_[0] = false;
}

}  // namespace eng
