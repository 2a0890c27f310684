#pragma once
// Sits on the holder of the home screen's 3D chests and on every chest. The
// holder places the downloaded chests when it starts (type t at t - 1 of the
// home screen's ListBox3d); the chests' opening animations fire the events
// "ShowBonus", "ShowOpenBoxParticle", "DisableParticle" and
// "PlayBoxOpenSound" (with the sound's index).
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class MainMenu;

class BoxManager : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<BoxManager>> _boxManager;  // the last one started

  eng::Ref<eng::GameObject> openBoxParticle;
  bool checkObjInstanceBox = false;  // set only on the holder
  eng::Ref<MainMenu> _mainmenu;

  void Awake() override;
  void Start() override;
  void ShowBonus();
  void ShowOpenBoxParticle();
  void DisableParticle();
  void PlayBoxOpenSound(int boxIndex);

 private:
  MainMenu* Home() const;
  void PlaceModels();
  eng::Ref<eng::GameObject> holder_;  // the holder whose animator the opening enables
};

// The opening particle object; it has no behaviour of its own.
class OpenBoxParticleControl : public eng::Component {};
