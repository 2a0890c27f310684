#pragma once
// Several sounds of one scene object, played by index (bound to scene
// controls or animation events).
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"

class AudioSync : public eng::Component {
 public:
  std::vector<eng::Ref<eng::AudioSource>> sources;
  std::vector<eng::AudioClipPtr> clips;

  // Ignored unless 0 <= id < clips; plays locally only.
  void PlaySound(int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= clips.size()) return;
    RpcSendSoundIDToClients(id);
  }
  // The source at `id` plays the clip at `id` once, over what it plays.
  void RpcSendSoundIDToClients(int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= clips.size() || static_cast<std::size_t>(id) >= sources.size())
      return;
    if (eng::AudioSource* source = sources[static_cast<std::size_t>(id)].get())
      source->PlayOneShot(clips[static_cast<std::size_t>(id)]);
  }
};
