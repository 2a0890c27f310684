#pragma once
// What the settings screen asks of the menu's sound manager (a start-up layer
// object): the music and sound volumes and the music mute. Registered at
// composition; with none registered, or no sound manager in the world, the
// calls do nothing.
#include "common/view_link.hpp"

class MenuSounds : public ViewLink<MenuSounds> {
 public:
  virtual ~MenuSounds() = default;

  static MenuSounds& Get() { return RegisteredOrEmpty(); }

  virtual void SetVolumeMusic(float /*volume*/) {}
  virtual void SetVolumeSound(float /*volume*/) {}
  // 0 mutes the menu music, anything else unmutes it.
  virtual void MusicMuteClicked(int /*iMusicMute*/) {}
  // The claim sound of a reward button (tasks, mail claims).
  virtual void ButtonClaimClicked() {}
};
