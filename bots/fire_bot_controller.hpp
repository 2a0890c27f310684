#pragma once
// The fire car's bot: its basic attack fires the fire car's shot from its
// first spawn point on every client.
#include "bots/bot_controller.hpp"

class FireBotController : public BotController {
 public:
  void Start() override;

 protected:
  eng::Routine IEAttack1() override;
};
