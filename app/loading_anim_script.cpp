/*
 * Runs an endless caption coroutine that OnEnable starts and OnDisable has to stop, as it never
 * ends by itself.
 */
#include "app/loading_anim_script.hpp"

#include <array>

#include "engine/ui/graphic.hpp"

void LoadingAnimScript::OnEnable() { caption_ = StartCoroutine(Caption()); }

void LoadingAnimScript::OnDisable() { StopCoroutine(caption_); }

eng::Routine LoadingAnimScript::Caption() {
  static constexpr std::array<const char*, 6> kFrames{"LOADING",    "LOADING.",    "LOADING..",
                                                      "LOADING...", "LOADING....", "LOADING....."};
  co_await eng::WaitSeconds(kStepSeconds);
  for (;;) {
    for (const char* frame : kFrames) {
      // The text is looked up at each step; without one, the cycle just keeps waiting.
      if (auto* text = GetComponent<eng::ui::Text>()) text->SetText(frame);
      co_await eng::WaitSeconds(kStepSeconds);
    }
  }
}
