#pragma once
// A touch filter for a tab screen that stays active while put away: the
// screen takes touches only while its animator runs, so a put-away screen
// does not swallow the touches meant for the screen shown over it.
#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/event_handlers.hpp"

class IgnoreUiRaycastWhenPutAway : public eng::Component, public eng::ui::ICanvasRaycastFilter {
 public:
  bool IsRaycastLocationValid(eng::Vector2 /*screenPoint*/) const override {
    const auto* animator = gameObject().GetComponent<eng::Animator>();
    return gameObject().activeInHierarchy() && (!animator || animator->enabled());
  }
};
