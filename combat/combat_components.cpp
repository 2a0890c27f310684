#include "combat/combat_components.hpp"

#include <string>
#include <utility>
#include <vector>

#include "combat/arrival_target.hpp"
#include "combat/bullet.hpp"
#include "combat/health_bar_manager.hpp"
#include "combat/items.hpp"
#include "combat/player_attacked_manager.hpp"
#include "engine/scene/describe.hpp"

void RegisterCombatComponents() {
  eng::scene::Describe<ArrivalTarget>("ArrivalTarget").Field("TargetID", &ArrivalTarget::TargetID);
  eng::scene::Describe<PlayerAttackedManager>("PlayerAttackedManager")
      .Field("allObj_Off", &PlayerAttackedManager::allObj_Off)
      .Field("anim", &PlayerAttackedManager::anim);
  eng::scene::Describe<Bullet>("Bullet")
      .Field("carID", &Bullet::carID)
      .Field("skillIndex", &Bullet::skillIndex)
      .Field("tagEffect", &Bullet::tagEffect)
      .Field("isCrane", &Bullet::isCrane)
      .Field("isSetParticle", &Bullet::isSetParticle)
      .Field("isOnlyGetData", &Bullet::isOnlyGetData)
      .Field("catchTriggerStay", &Bullet::catchTriggerStay)
      .Field("dontDisable", &Bullet::dontDisable)
      .Field("isTriggerMap", &Bullet::isTriggerMap)
      .Field("speed", &Bullet::speed)
      .Field("typeTurret", &Bullet::typeTurret)
      .Field("offset", &Bullet::offset)
      .Field("alpha", &Bullet::alpha)
      .Field("addRange", &Bullet::addRange)
      .Field("vectorStart", &Bullet::vectorStart);
  eng::scene::Describe<HealthItem>("HealthItem");
  eng::scene::Describe<SpeedItem>("SpeedItem");
  eng::scene::Describe<DameItem>("DameItem");
  eng::scene::Describe<DefItem>("DefItem");
  eng::scene::Describe<CreItem>("CreItem");
  eng::scene::Describe<RepairController>("RepairController").Field("teamID", &RepairController::teamID);
  eng::scene::Describe<SupportItem>("SupportItem");
  eng::scene::Describe<HealthBarManager>("HealthBarManager")
      .Setter<std::vector<std::string>>("spriteBars",
                                        [](HealthBarManager& h, std::vector<std::string> names) {
                                          h.spriteBars = eng::ui::SpritesNamed(std::move(names));
                                        })
      .Setter<std::vector<std::string>>("spriteTargetMinimaps",
                                        [](HealthBarManager& h, std::vector<std::string> names) {
                                          h.spriteTargetMinimaps = eng::ui::SpritesNamed(std::move(names));
                                        });
}
