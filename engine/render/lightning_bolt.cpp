/*
 * Records the ends of the latest bolt and counts bolts; nothing is drawn here.
 */
#include "engine/render/lightning_bolt.hpp"

namespace eng {

Vector3 LightningBolt::currentStart() const {
  return startObject ? startObject->transform().position() : startPosition;
}

Vector3 LightningBolt::currentEnd() const { return endObject ? endObject->transform().position() : endPosition; }

void LightningBolt::Trigger() { Trigger(currentStart(), currentEnd()); }

// Leaves the configured ends alone, so the next LateUpdate bolt outside manualMode uses those
// again.
void LightningBolt::Trigger(Vector3 start, Vector3 end) {
  drawnStart_ = start;
  drawnEnd_ = end;
  ++boltCount_;
}

void LightningBolt::LateUpdate() {
  if (!manualMode) Trigger();
}

}  // namespace eng
