#include "bots/bot_components.hpp"

#include "bots/bot_attacked_manager.hpp"
#include "bots/bot_sensors.hpp"
#include "bots/decision_bot.hpp"
#include "bots/fire_bot_controller.hpp"

void RegisterBotComponents() {
  DescribeBotController<FireBotController>("FireBotController");
  eng::scene::Describe<BotAttackedManager>("BotAttackedManager").Field("allObj_Off", &AttackedManager::allObj_Off);
  eng::scene::Describe<HealthBot>("HealthBot");
  eng::scene::Describe<DecisionBot>("DecisionBot");
  eng::scene::Describe<DetectedBullet>("DetectedBullet");
  eng::scene::Describe<CatchBodyCollider>("CatchBodyCollider");
}
