#pragma once
// Keeps its object above a target over the ground: after every frame's work
// it takes the target's x and z and keeps its own height and rotation.
#include "engine/core/world.hpp"

class CameraFollow : public eng::Component {
 public:
  eng::Ref<eng::GameObject> target;  // the followed object

  void LateUpdate() override {
    const eng::GameObject* followed = target.get();
    if (!followed) return;
    const eng::Vector3 at = followed->transform().position();
    transform().SetPosition({at.x, transform().position().y, at.z});
  }
};
