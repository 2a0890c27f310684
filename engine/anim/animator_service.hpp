#pragma once
// Advances every enabled animator of active objects once a frame, after the
// components' Update (FramePhase::Update).
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/object.hpp"
#include "engine/core/world.hpp"

namespace eng {

class AnimatorService : public Service {
 public:
  explicit AnimatorService(World& world);
  ~AnimatorService() override;

  void Register(Animator* animator) { animators_.emplace_back(animator); }
  void Update();

  static AnimatorService& Of(World& world) { return world.service<AnimatorService>(); }

 private:
  World& world_;
  int hook_ = 0;
  std::vector<Ref<Animator>> animators_;
};

}  // namespace eng
