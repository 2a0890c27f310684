#pragma once
// The car-collection screen. Binds `instance` while it lives; the collection
// flow fills it in.
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

class BGItem : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<BGItem>> instance;
  int fillUserInfor = 0;

  void Awake() override { instance = this; }
  // Shows the whole collection, unfiltered.
  void FillUserInfor() { ++fillUserInfor; }
};
