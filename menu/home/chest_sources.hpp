#pragma once
// What the home screen takes from the start-up layer: the downloaded 3D chest
// templates, the start-up flag that decides when the home screen asks for the
// game data (the mode choice writes it), and the menu's chest-open sounds.
// Registered at composition; with none registered there are no models, the
// flag reads true and writes are dropped, and no sound plays.
#include <vector>

#include "common/view_link.hpp"
#include "engine/core/registry.hpp"

class ChestSources : public ViewLink<ChestSources> {
 public:
  virtual ~ChestSources() = default;

  static ChestSources& Get() { return RegisteredOrEmpty(); }

  // The chest templates in download order (Diamond, Gold, Silver, Bronze,
  // Wood); nullptr while the start-up controller or its list is absent.
  virtual const std::vector<eng::Template>* listBoxUI() { return nullptr; }
  virtual bool oneCallFunction() { return true; }
  // The mode choice clears the flag when it opens and sets it when cancelled.
  virtual void SetOneCallFunction(bool /*value*/) {}
  virtual void PlayBoxOpenSound(int /*boxIndex*/) {}
};
