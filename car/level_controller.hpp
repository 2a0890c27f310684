#pragma once
// The look of a car model for its star tier: the model parts of tiers 0, 1
// and 2 and one body material per tier.
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/render/material.hpp"

namespace eng {
class Transform;
}

class LevelController : public eng::Component {
 public:
  std::vector<eng::Ref<eng::GameObject>> listLevel1Objects;  // tier 0 parts
  std::vector<eng::Ref<eng::GameObject>> listLevel2Objects;  // tier 1 parts
  std::vector<eng::Ref<eng::GameObject>> listLevel3Objects;  // tier 2 parts
  std::vector<std::shared_ptr<eng::Material>> listMats;      // body material by tier
  eng::Ref<eng::GameObject> bodyMesh;                        // root of the body's skinned meshes

  // Shows the parts of tiers 0 to 2 (other tiers leave the parts as they
  // are), then gives the body the tier's material.
  void SetLevel(int iLevel);
  // Every skinned mesh at or under meshTrans takes the single material
  // listMats[materialIndex]; nothing without a mesh or such a material.
  void UpdateMesh(eng::Transform* meshTrans, int materialIndex);
};
