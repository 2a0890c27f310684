/*
 * Hooks into the world's Update phase and steps the registered animators from there.
 */
#include "engine/anim/animator_service.hpp"

#include <algorithm>

namespace eng {

AnimatorService::AnimatorService(World& world) : world_(world) {
  hook_ = world_.AddFrameHook(FramePhase::Update, [this] { Update(); });
}

AnimatorService::~AnimatorService() { world_.RemoveFrameHook(hook_); }

void AnimatorService::Update() {
  const auto& clock = world_.clock();
  // Animators registered during an Advance lie past this count and wait for the next frame.
  const std::size_t n = animators_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Animator* a = animators_[i].get();
    if (!a || !a->isActiveAndEnabled()) continue;
    a->Advance(a->unscaledTime ? clock.unscaledDeltaTime : clock.deltaTime);
  }
  // Dead references go only after the loop, so the indices above stay valid.
  std::erase_if(animators_, [](const Ref<Animator>& r) { return !r; });
}

}  // namespace eng
