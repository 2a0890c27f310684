#pragma once
// The car-collection screen. Binds `instance` while it lives; the collection
// flow fills it in.
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class BGItem : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<BGItem>> instance;

  // Scene-supplied: the grid of the collection.
  eng::Ref<eng::GameObject> gridCars;

  // Binds `instance` and subscribes to the garage reply.
  void Awake() override;
  // Shows the whole collection, unfiltered: one item per car type.
  void FillUserInfor();
  // The class filter the list shows (0 all; the collection flow draws it).
  int filterIndex = 0;
  void ButtonFilterClicked(int filter) { filterIndex = filter; }
};
