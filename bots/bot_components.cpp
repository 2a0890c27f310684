#include "bots/bot_components.hpp"

#include "bots/bot_attacked_manager.hpp"
#include "bots/fire_bot_controller.hpp"
#include "engine/scene/describe.hpp"

void RegisterBotComponents() {
  eng::scene::Describe<FireBotController>("FireBotController")
      .Field("turret1", &BotController::turret1)
      .Field("bullet_Spawn1", &BotController::bullet_Spawn1)
      .Field("offset1", &BotController::offset1);
  eng::scene::Describe<BotAttackedManager>("BotAttackedManager").Field("allObj_Off", &AttackedManager::allObj_Off);
  eng::scene::Describe<HealthBot>("HealthBot");
  eng::scene::Describe<DecisionBot>("DecisionBot");
}
