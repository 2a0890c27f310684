/*
 * Declares the registration entry point and a template that starts a car type's description with
 * the members held in BotController, so that a car's own code only has to append to it.
 */
#pragma once
// The field tables of the bot components.
#include <string>

#include "bots/bot_controller.hpp"
#include "engine/scene/describe.hpp"

void RegisterBotComponents();

// The field table every bot car's controller shares; a car type adds its own.
template <class T>
eng::scene::Describe<T> DescribeBotController(std::string name) {
  // T has to derive from BotController, because the members below are named through that class.
  // Markers start at regionObj2, as attack 1 has none.
  eng::scene::Describe<T> d(std::move(name));
  d.template Field<&BotController::turret1>()
      .template Field<&BotController::turret2>()
      .template Field<&BotController::turret3>()
      .template Field<&BotController::turret4>()
      .template Field<&BotController::bullet_Spawn1>()
      .template Field<&BotController::bullet_Spawn2>()
      .template Field<&BotController::bullet_Spawn3>()
      .template Field<&BotController::bullet_Spawn4>()
      .template Field<&BotController::regionObj2>()
      .template Field<&BotController::regionObj3>()
      .template Field<&BotController::regionObj4>()
      .template Field<&BotController::offset1>()
      .template Field<&BotController::offset2>()
      .template Field<&BotController::offset3>()
      .template Field<&BotController::offset4>()
      .template Field<&BotController::anim>()
      .template Field<&BotController::audionIdle>();
  // Handed back by value so the caller can chain further Field calls.
  return d;
}
