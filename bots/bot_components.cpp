#include "bots/bot_components.hpp"

#include "bots/bot_attacked_manager.hpp"
#include "bots/cars/bot_car_components.hpp"
#include "engine/scene/describe.hpp"
#include "match/bot_parts.hpp"

void RegisterBotComponents() {
  RegisterBotCarComponents();
  eng::scene::Describe<BotAttackedManager>("BotAttackedManager").Field("allObj_Off", &AttackedManager::allObj_Off);
  eng::scene::Describe<HealthBot>("HealthBot");
  eng::scene::Describe<DecisionBot>("DecisionBot");
}
