#pragma once
// The field tables of the bot components.
#include <string>

#include "bots/bot_controller.hpp"
#include "engine/scene/describe.hpp"

void RegisterBotComponents();

// The field table every bot car's controller shares; a car type adds its own.
template <class T>
eng::scene::Describe<T> DescribeBotController(std::string name) {
  eng::scene::Describe<T> d(std::move(name));
  d.Field("turret1", &BotController::turret1)
      .Field("turret2", &BotController::turret2)
      .Field("turret3", &BotController::turret3)
      .Field("turret4", &BotController::turret4)
      .Field("bullet_Spawn1", &BotController::bullet_Spawn1)
      .Field("bullet_Spawn2", &BotController::bullet_Spawn2)
      .Field("bullet_Spawn3", &BotController::bullet_Spawn3)
      .Field("bullet_Spawn4", &BotController::bullet_Spawn4)
      .Field("regionObj2", &BotController::regionObj2)
      .Field("regionObj3", &BotController::regionObj3)
      .Field("regionObj4", &BotController::regionObj4)
      .Field("offset1", &BotController::offset1)
      .Field("offset2", &BotController::offset2)
      .Field("offset3", &BotController::offset3)
      .Field("offset4", &BotController::offset4)
      .Field("anim", &BotController::anim)
      .Field("audionIdle", &BotController::audionIdle);
  return d;
}
