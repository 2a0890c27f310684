#pragma once
// A touch filter: the object takes touches only while it is shown.
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/event_handlers.hpp"

class IgnoreUiRaycastWhenInactive : public eng::Component, public eng::ui::ICanvasRaycastFilter {
 public:
  bool IsRaycastLocationValid(eng::Vector2 /*screenPoint*/) const override { return gameObject().activeInHierarchy(); }
};
