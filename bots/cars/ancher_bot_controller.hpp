#pragma once
// The archer car's bot: three plain shots and a killing gun that raises the
// basic attack's damage for the skill's time.
#include "bots/cars/bot_car_frame.hpp"

class AncherBotController : public BotCarFrame {
 public:
  eng::Ref<eng::GameObject> KillingGun;

  AncherBotController() : BotCarFrame(bot_kinds::Ancher()) {}
  eng::Routine IEAttack3() override;

 private:
  eng::Routine IEActiveKillingGun();
};
