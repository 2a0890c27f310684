#pragma once
// The ice car's bot: four plain shots with their muzzle flashes.
#include "bots/cars/bot_car_frame.hpp"

class IceBotController : public BotCarFrame {
 public:
  eng::Ref<eng::GameObject> flashGun1, flashGun2_1, flashGun2_2, flashGun2_3;

  IceBotController() : BotCarFrame(bot_kinds::Ice()) {}

 protected:
  // 0: the flash of attacks 1 to 3; 1: the three bursts of attack 4.
  Flash FlashOf(int which) override {
    if (which == 0) return {false, 0.2f, 0, "", {{flashGun1}}};
    const std::vector<eng::Ref<eng::GameObject>> burst{flashGun2_1, flashGun2_2, flashGun2_3};
    return {true, 0.2f, 0.1f, "Skill_02", {burst, burst, burst}};
  }
};
