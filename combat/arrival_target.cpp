#include "combat/arrival_target.hpp"

#include "car/player_controller.hpp"
#include "combat/player_attacked_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "match/tutorial/tutorial.hpp"

void ArrivalTarget::OnTriggerEnter(eng::Collider& other) {
  // A player's car is known by its combat manager, on the part hit or above it.
  const auto* car = other.gameObject().GetComponentInParent<PlayerAttackedManager>();
  if (!car) return;
  auto* control = car->GetComponent<PlayerController>();
  if (control) control->speed = 0;
  if (Tutorial* tutorial = Tutorial::instance.get()) {
    tutorial->control = control;
    tutorial->ArrivalTarget(TargetID, control);
  }
}
