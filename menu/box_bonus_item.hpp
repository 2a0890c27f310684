#pragma once
// One chest slot of the home screen's carousel: the slot number it shows and
// its bound chest's type (the home screen's slot flow fills in the rest).
#include "engine/core/world.hpp"

class BoxBonusItem : public eng::Component {
 public:
  int slotID = 0;   // slot p + 1 at carousel position p
  int typeBox = 0;  // chest type 1..5, 0 for an empty slot
};
