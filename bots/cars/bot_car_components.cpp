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
      .Field<&SwordBotController::boxPlayer>()
      .Field<&SwordBotController::Bullet_Sword1>()
      .Field<&SwordBotController::Bullet_Sword2>()
      .Field<&SwordBotController::Bullet_Sword3>();
  DescribeBotController<RhinorBotController>("RhinorBotController")
      .Field<&RhinorBotController::fire_engine>()
      .Field<&RhinorBotController::hidenAlwayObject>()
      .Field<&RhinorBotController::hidenLevelObject>()
      .Field<&RhinorBotController::Bullet_Rhinor1>()
      .Field<&RhinorBotController::Bullet_Rhinor2>()
      .Field<&RhinorBotController::effectSkill01Left>()
      .Field<&RhinorBotController::effectSkill01Right>()
      .Field<&RhinorBotController::effectSkill03Left>()
      .Field<&RhinorBotController::effectSkill03Right>();
  DescribeBotController<FireBotController>("FireBotController")
      .Field<&FireBotController::Bulet_Fire>()
      .Field<&FireBotController::red_Gun>()
      .Field<&FireBotController::buffEffect>()
      .Field<&FireBotController::flashGun0>();
  DescribeBotController<PoisonBotController>("PoisonBotController");
  DescribeBotController<PantherBotController>("PantherBotController");
  DescribeBotController<CraneBotController>("CraneBotController")
      .Field<&CraneBotController::flashGun>()
      .Field<&CraneBotController::ironShield>()
      .Field<&CraneBotController::earthQuake>()
      .Field<&CraneBotController::chain>();
  DescribeBotController<RocketBotController>("RocketBotController")
      .Field<&RocketBotController::flashGun2_1>()
      .Field<&RocketBotController::flashGun2_2>()
      .Field<&RocketBotController::flashGun2_3>()
      .Field<&RocketBotController::flashGun2_4>()
      .Field<&RocketBotController::flashGun2_5>()
      .Field<&RocketBotController::flashGun2_6>()
      .Field<&RocketBotController::flashGun3>();
  DescribeBotController<LightningBotController>("LightningBotController")
      .Field<&LightningBotController::sparkElectricity>()
      .Field<&LightningBotController::lightningAttack>();
  DescribeBotController<IceBotController>("IceBotController")
      .Field<&IceBotController::flashGun1>()
      .Field<&IceBotController::flashGun2_1>()
      .Field<&IceBotController::flashGun2_2>()
      .Field<&IceBotController::flashGun2_3>();
  DescribeBotController<HealthBotController>("HealthBotController")
      .Field<&HealthBotController::Bullet_Health2>()
      .Field<&HealthBotController::Bullet_Health3>()
      .Field<&HealthBotController::muzzleGun>();
  DescribeBotController<AncherBotController>("AncherBotController").Field<&AncherBotController::KillingGun>();
}
