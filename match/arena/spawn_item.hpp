#pragma once
// One item point of the arena: the pickups made here are its children, at
// most one per item kind; a later wave switches a kind's child on again
// rather than making another copy.
#include "engine/core/component.hpp"

class SpawnItem : public eng::Component {
 public:
  // Switches every item of this point off.
  void HideAllItem();
  // Shows the item of kind `stt` (an index into TagName::ListItems): the
  // first child with that kind's tag, or a new copy when there is none.
  void RespawnItem(int stt);
  // Makes the item of kind `tag` from the arena's templates at this point.
  void SpawnItemBuffHealth(int tag);
};
