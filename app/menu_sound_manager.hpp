#pragma once
// The menu's own sounds: music, clicks, box openings and tab sounds, with
// the volumes and the music mute of the settings screen.
#include <vector>

#include "common/static_event.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class MenuSoundManager : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<MenuSoundManager>> instance;
  // Raised with whether sound is muted; nothing here raises it.
  static inline eng::PerWorld<StaticEvent<bool>> OnChangeSound;

  eng::Ref<eng::AudioSource> musicMenu;
  eng::Ref<eng::AudioSource> soundClick;
  eng::Ref<eng::AudioSource> soundPlayClick;
  eng::Ref<eng::AudioSource> soundClaimBonusClick;
  std::vector<eng::Ref<eng::AudioSource>> listBoxesOpenSounds;
  std::vector<eng::Ref<eng::AudioSource>> listMenuTabsSounds;

  // Binds `instance`, and plays the claim click whenever the auto bonus's
  // floating rewards start (subscribed bound to this manager).
  void Awake() override;

  void MusicMuteClicked(int iMusicMute);
  void SetVolumeMusic(float volume);
  // Clicks, box openings and tabs; the claim-bonus click keeps its volume.
  void SetVolumeSound(float volume);
  void ButtonPlaySoundOn() { PlayFromStart(soundPlayClick); }
  void ButtonClicked() { PlayFromStart(soundClick); }
  void ButtonClaimClicked() { PlayFromStart(soundClaimBonusClick); }
  // Out of range: nothing.
  void PlayBoxOpenSound(int boxIndex);

 private:
  static void PlayFromStart(const eng::Ref<eng::AudioSource>& source) {
    if (auto* s = source.get()) s->Play();
  }
};
