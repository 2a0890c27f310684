#pragma once
// The overlay that opens a free-for-all match: shows the match's chosen
// loading picture, fades after 0.5 s and hides itself 0.5 s later.
#include "engine/anim/animator.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"

class LoadingIO : public eng::Component {
 public:
  static constexpr float kStepSeconds = 0.5f;
  static constexpr const char* kFadeParameter = "IsFadeIn";

  eng::Ref<eng::ui::Image> imgItem;
  eng::Ref<eng::Animator> anim;

  void Start() override { StartCoroutine(Run()); }

 private:
  eng::Routine Run();
};
