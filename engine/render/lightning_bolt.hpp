#pragma once
// A lightning bolt between two ends, drawn while its object is active: each
// end is an object (followed every frame) or, without one, a fixed point.
// Trigger(start, end) draws one bolt between two given points.
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/object.hpp"
#include "engine/math/vector.hpp"

namespace eng {

class LightningBolt : public Component {
 public:
  Ref<GameObject> startObject;
  Ref<GameObject> endObject;
  Vector3 startPosition;
  Vector3 endPosition;
  int generations = 6;  // look only
  float chaosFactor = 0.15f;
  // Manual: draws only when triggered, not every frame.
  bool manualMode = false;

  void SetEnds(GameObject* source, GameObject* destination) {
    startObject = source;
    endObject = destination;
  }
  // One bolt between the current ends / between two points.
  void Trigger();
  void Trigger(Vector3 start, Vector3 end);

  // The ends of the bolt drawn last.
  Vector3 drawnStart() const { return drawnStart_; }
  Vector3 drawnEnd() const { return drawnEnd_; }
  int boltCount() const { return boltCount_; }  // bolts drawn so far
  // The ends as they are now.
  Vector3 currentStart() const;
  Vector3 currentEnd() const;

  void LateUpdate() override;

 private:
  Vector3 drawnStart_, drawnEnd_;
  int boltCount_ = 0;
};

}  // namespace eng
