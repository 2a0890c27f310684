#pragma once
// What the menu's car models take from the start-up layer: the downloaded
// model templates and the menu sound manager's mute event. Registered at
// composition; with none registered there are no models and no event.
#include <vector>

#include "common/static_event.hpp"
#include "common/view_link.hpp"
#include "engine/core/registry.hpp"

class CarModelSources : public ViewLink<CarModelSources> {
 public:
  virtual ~CarModelSources() = default;

  static CarModelSources& Get() { return RegisteredOrEmpty(); }

  // The downloaded menu model templates in rack order; nullptr while the
  // start-up controller or its list is absent.
  virtual const std::vector<eng::Template>* listCarUI() { return nullptr; }
  // The menu sound manager's mute event while the manager exists.
  virtual StaticEvent<bool>* OnChangeSound() { return nullptr; }
};
