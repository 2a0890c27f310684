#pragma once
// The rocket car's bot: four plain shots with their barrel flashes; the third
// skill stops the car to fire and throws it back by the recoil.
#include "bots/cars/bot_car_frame.hpp"

class RocketBotController : public BotCarFrame {
 public:
  eng::Ref<eng::GameObject> flashGun2_1, flashGun2_2, flashGun2_3, flashGun2_4, flashGun2_5, flashGun2_6;
  eng::Ref<eng::GameObject> flashGun3;

  RocketBotController() : BotCarFrame(bot_kinds::Rocket()) {}
  eng::Routine Shoot3() override;
  eng::Routine IEAttack3() override;

 protected:
  // 0: the four salvos of attack 2; 1: the flash of attacks 3 and 4.
  Flash FlashOf(int which) override;
};
