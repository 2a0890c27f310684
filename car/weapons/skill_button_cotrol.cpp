/*
 * Switches the first child bearing the description's name on or off, and does nothing when none
 * matches.
 */
#include "car/weapons/skill_button_cotrol.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"

void SkillButtonCotrol::ShowDescription(bool show) {
  for (eng::Transform* child : transform().children())
    if (child->gameObject().name() == kDescriptionChild) {
      child->gameObject().SetActive(show);
      return;
    }
}
