/*
 * Applies volume, mute and playback requests to the menu's audio sources and listens for reward
 * claims from Awake on. Sources that are not set are skipped when volumes change, so a partly
 * filled scene still works.
 */
#include "app/menu_sound_manager.hpp"

#include "shop/garage/auto_bonus_control.hpp"

namespace {
void SetVolume(const eng::Ref<eng::AudioSource>& source, float volume) {
  if (auto* s = source.get()) s->SetVolume(volume);
}
}  // namespace

void MenuSoundManager::Awake() {
  instance = this;
  AutoBonusControl::OnRewardClaim().Connect(this, &MenuSoundManager::ButtonClaimClicked);
}

void MenuSoundManager::MusicMuteClicked(int iMusicMute) {
  // The argument works as an on flag: 0 mutes the music and any other value unmutes it.
  if (auto* music = musicMenu.get()) music->mute = iMusicMute == 0;
}

void MenuSoundManager::SetVolumeMusic(float volume) { SetVolume(musicMenu, volume); }

void MenuSoundManager::SetVolumeSound(float volume) {
  SetVolume(soundClick, volume);
  SetVolume(soundPlayClick, volume);
  for (const auto& source : listBoxesOpenSounds) SetVolume(source, volume);
  for (const auto& source : listMenuTabsSounds) SetVolume(source, volume);
}

void MenuSoundManager::PlayBoxOpenSound(int boxIndex) {
  // A box index without a sound is ignored.
  if (boxIndex < 0 || static_cast<std::size_t>(boxIndex) >= listBoxesOpenSounds.size()) return;
  PlayFromStart(listBoxesOpenSounds[static_cast<std::size_t>(boxIndex)]);
}
