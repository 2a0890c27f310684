#pragma once
// Sets the engine's global listener volume from a slider.
#include "engine/audio/audio_service.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/slider.hpp"

class AudioController : public eng::Component {
 public:
  void SetVolume(const eng::ui::Slider& slider) { eng::AudioListener::SetVolume(world(), slider.value()); }
};
