#include "app/menu_sounds_link.hpp"

#include "app/menu_sound_manager.hpp"
#include "match/lobby/lobby_sounds.hpp"
#include "menu/settings/menu_sounds.hpp"

namespace {

// Forwards to the menu sound manager of the current world, when there is one.
class MenuSoundManagerVolumes final : public MenuSounds {
 public:
  void SetVolumeMusic(float volume) override {
    if (MenuSoundManager* sounds = MenuSoundManager::instance.get()) sounds->SetVolumeMusic(volume);
  }
  void SetVolumeSound(float volume) override {
    if (MenuSoundManager* sounds = MenuSoundManager::instance.get()) sounds->SetVolumeSound(volume);
  }
  void MusicMuteClicked(int iMusicMute) override {
    if (MenuSoundManager* sounds = MenuSoundManager::instance.get()) sounds->MusicMuteClicked(iMusicMute);
  }
  void ButtonClaimClicked() override {
    if (MenuSoundManager* sounds = MenuSoundManager::instance.get()) sounds->ButtonClaimClicked();
  }
};

// The team lobby's play click, from the same manager.
class MenuSoundManagerLobby final : public LobbySounds {
 public:
  void ButtonPlaySoundOn() override {
    if (MenuSoundManager* sounds = MenuSoundManager::instance.get()) sounds->ButtonPlaySoundOn();
  }
};

}  // namespace

void RegisterMenuSoundsLink() {
  MenuSounds::Provide<MenuSoundManagerVolumes>();
  LobbySounds::Provide<MenuSoundManagerLobby>();
}
