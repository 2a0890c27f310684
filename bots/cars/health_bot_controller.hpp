#pragma once
// The healer car's bot: two plain shots, a shield and a power-up that heals
// at once and speeds the car for a moment.
#include "bots/cars/bot_car_frame.hpp"

class HealthBotController : public BotCarFrame {
 public:
  eng::Ref<eng::GameObject> Bullet_Health2, Bullet_Health3, muzzleGun;

  HealthBotController() : BotCarFrame(bot_kinds::Health()) {}
  eng::Routine IEAttack2() override;
  eng::Routine IEAttack3() override;

 protected:
  Flash FlashOf(int) override { return {false, 0.5f, 0, "", {{muzzleGun}}}; }
};
