#include "bots/cars/bot_car_components.hpp"

#include "bots/bot_components.hpp"
#include "bots/cars/ancher_bot_controller.hpp"
#include "bots/cars/crane_bot_controller.hpp"
#include "bots/cars/fire_bot_controller.hpp"
#include "bots/cars/health_bot_controller.hpp"
#include "bots/cars/ice_bot_controller.hpp"
#include "bots/cars/lightning_bot_controller.hpp"
#include "bots/cars/panther_bot_controller.hpp"
#include "bots/cars/poison_bot_controller.hpp"
#include "bots/cars/rhinor_bot_controller.hpp"
#include "bots/cars/rocket_bot_controller.hpp"
#include "bots/cars/sword_bot_controller.hpp"

void RegisterBotCarComponents() {
  DescribeBotController<SwordBotController>("SwordBotController")
      .Field("boxPlayer", &SwordBotController::boxPlayer)
      .Field("Bullet_Sword1", &SwordBotController::Bullet_Sword1)
      .Field("Bullet_Sword2", &SwordBotController::Bullet_Sword2)
      .Field("Bullet_Sword3", &SwordBotController::Bullet_Sword3);
  DescribeBotController<RhinorBotController>("RhinorBotController")
      .Field("fire_engine", &RhinorBotController::fire_engine)
      .Field("hidenAlwayObject", &RhinorBotController::hidenAlwayObject)
      .Field("hidenLevelObject", &RhinorBotController::hidenLevelObject)
      .Field("Bullet_Rhinor1", &RhinorBotController::Bullet_Rhinor1)
      .Field("Bullet_Rhinor2", &RhinorBotController::Bullet_Rhinor2)
      .Field("effectSkill01Left", &RhinorBotController::effectSkill01Left)
      .Field("effectSkill01Right", &RhinorBotController::effectSkill01Right)
      .Field("effectSkill03Left", &RhinorBotController::effectSkill03Left)
      .Field("effectSkill03Right", &RhinorBotController::effectSkill03Right);
  DescribeBotController<FireBotController>("FireBotController")
      .Field("Bulet_Fire", &FireBotController::Bulet_Fire)
      .Field("red_Gun", &FireBotController::red_Gun)
      .Field("buffEffect", &FireBotController::buffEffect)
      .Field("flashGun0", &FireBotController::flashGun0);
  DescribeBotController<PoisonBotController>("PoisonBotController");
  DescribeBotController<PantherBotController>("PantherBotController");
  DescribeBotController<CraneBotController>("CraneBotController")
      .Field("flashGun", &CraneBotController::flashGun)
      .Field("ironShield", &CraneBotController::ironShield)
      .Field("earthQuake", &CraneBotController::earthQuake)
      .Field("chain", &CraneBotController::chain);
  DescribeBotController<RocketBotController>("RocketBotController")
      .Field("flashGun2_1", &RocketBotController::flashGun2_1)
      .Field("flashGun2_2", &RocketBotController::flashGun2_2)
      .Field("flashGun2_3", &RocketBotController::flashGun2_3)
      .Field("flashGun2_4", &RocketBotController::flashGun2_4)
      .Field("flashGun2_5", &RocketBotController::flashGun2_5)
      .Field("flashGun2_6", &RocketBotController::flashGun2_6)
      .Field("flashGun3", &RocketBotController::flashGun3);
  DescribeBotController<LightningBotController>("LightningBotController")
      .Field("sparkElectricity", &LightningBotController::sparkElectricity)
      .Field("lightningAttack", &LightningBotController::lightningAttack);
  DescribeBotController<IceBotController>("IceBotController")
      .Field("flashGun1", &IceBotController::flashGun1)
      .Field("flashGun2_1", &IceBotController::flashGun2_1)
      .Field("flashGun2_2", &IceBotController::flashGun2_2)
      .Field("flashGun2_3", &IceBotController::flashGun2_3);
  DescribeBotController<HealthBotController>("HealthBotController")
      .Field("Bullet_Health2", &HealthBotController::Bullet_Health2)
      .Field("Bullet_Health3", &HealthBotController::Bullet_Health3)
      .Field("muzzleGun", &HealthBotController::muzzleGun);
  DescribeBotController<AncherBotController>("AncherBotController")
      .Field("KillingGun", &AncherBotController::KillingGun);
}
