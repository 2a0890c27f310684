#pragma once
// The push-notification token that the analytics kit's messaging service
// delivered at start-up; null while none has arrived. The start-up asks for
// it; the car-profile reply sends it with the device id.
#include "data/fields/types.hpp"
#include "engine/core/per_world.hpp"

struct PushToken {
  static inline eng::PerWorld<rec::Text> token;
};
