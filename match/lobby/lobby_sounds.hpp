#pragma once
// The menu's play-click sound, asked by the team lobby when its owner starts
// the battle search. The application registers it at composition; with none
// registered nothing plays.
#include "common/view_link.hpp"

class LobbySounds : public ViewLink<LobbySounds> {
 public:
  virtual ~LobbySounds() = default;
  virtual void ButtonPlaySoundOn() {}
};
