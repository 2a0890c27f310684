#pragma once
// Picks one of its clips at random each time its object is switched on.
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"

class RandomSound : public eng::Component {
 public:
  std::vector<eng::AudioClipPtr> audioClips;

  void OnEnable() override {
    auto* source = GetComponent<eng::AudioSource>();
    if (!source || audioClips.empty()) return;
    source->clip = audioClips[static_cast<std::size_t>(world().random().Range(0, static_cast<int>(audioClips.size())))];
    source->SetEnabled(true);
  }
  void OnDisable() override {
    if (auto* source = GetComponent<eng::AudioSource>()) source->SetEnabled(false);
  }
};
