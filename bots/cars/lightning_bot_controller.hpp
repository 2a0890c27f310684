#pragma once
// The lightning car's bot: its basic attack and fourth skill are shots that a
// bolt links to the gun while they fly; its third skill charges the basic
// attack's reach.
#include <string_view>

#include "bots/cars/bot_car_frame.hpp"

class LightningBotController : public BotCarFrame {
 public:
  eng::Ref<eng::GameObject> sparkElectricity, lightningAttack;

  LightningBotController() : BotCarFrame(bot_kinds::Lightning()) {}
  eng::Routine IEAttack1() override;
  eng::Routine IEAttack3() override;
  eng::Routine IEAttack4() override;

  void SpawnBullet1(eng::GameObject* source, std::string_view bulletName, eng::Transform* blSpawnPos,
                    float perCentAddDame, float addRange);

 private:
  eng::Routine UpdateBullet1(eng::Ref<eng::GameObject> shot);
  eng::Routine IEWaitToHideLightningAttack();
};
