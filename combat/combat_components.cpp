#include "combat/combat_components.hpp"

#include "combat/arrival_target.hpp"
#include "combat/bullet.hpp"
#include "combat/player_attacked_manager.hpp"
#include "engine/scene/describe.hpp"

void RegisterCombatComponents() {
  eng::scene::Describe<ArrivalTarget>("ArrivalTarget").Field("TargetID", &ArrivalTarget::TargetID);
  eng::scene::Describe<PlayerAttackedManager>("PlayerAttackedManager")
      .Field("allObj_Off", &PlayerAttackedManager::allObj_Off)
      .Field("anim", &PlayerAttackedManager::anim);
  eng::scene::Describe<Bullet>("Bullet")
      .Field("skillIndex", &Bullet::skillIndex)
      .Field("typeTurret", &Bullet::typeTurret)
      .Field("offset", &Bullet::offset)
      .Field("alpha", &Bullet::alpha)
      .Field("addRange", &Bullet::addRange)
      .Field("vectorStart", &Bullet::vectorStart);
}
