#include "combat/combat_components.hpp"

#include "combat/arrival_target.hpp"
#include "engine/scene/describe.hpp"

void RegisterCombatComponents() {
  eng::scene::Describe<ArrivalTarget>("ArrivalTarget").Field("TargetID", &ArrivalTarget::TargetID);
}
