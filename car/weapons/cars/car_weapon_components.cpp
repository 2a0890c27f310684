// The field tables of the weapon components: the framework's fields,
// shared by every car type's component so that a car template can replace
// the framework's component by its car's and keep its values.
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "car/weapons/cars/player_shooter_acher_car.hpp"
#include "car/weapons/cars/player_shooter_crane_car.hpp"
#include "car/weapons/cars/player_shooter_fire_car.hpp"
#include "car/weapons/cars/player_shooter_health_car.hpp"
#include "car/weapons/cars/player_shooter_ice_car.hpp"
#include "car/weapons/cars/player_shooter_lighning_car.hpp"
#include "car/weapons/cars/player_shooter_panther_car.hpp"
#include "car/weapons/cars/player_shooter_poison_car.hpp"
#include "car/weapons/cars/player_shooter_rhino_car.hpp"
#include "car/weapons/cars/player_shooter_rocket_car.hpp"
#include "car/weapons/cars/player_shooter_sword_car.hpp"
#include "engine/scene/describe.hpp"

namespace {

template <class T>
eng::scene::Describe<T> DescribeShooter(const char* name) {
  eng::scene::Describe<T> d(name);
  d.Field("regionSellect", &PlayerShooterManager::regionSellect)
      .Field("positionSpawnSkill0", &PlayerShooterManager::positionSpawnSkill0)
      .Field("positionSpawnSkill1", &PlayerShooterManager::positionSpawnSkill1)
      .Field("positionSpawnSkill2", &PlayerShooterManager::positionSpawnSkill2)
      .Field("positionSpawnSkill3", &PlayerShooterManager::positionSpawnSkill3)
      .Field("lineGun2", &PlayerShooterManager::lineGun2)
      .Field("animPlayer", &PlayerShooterManager::animPlayer)
      .Field("rid", &PlayerShooterManager::rid)
      .Field("offset0", &PlayerShooterManager::offset0)
      .Field("offset1", &PlayerShooterManager::offset1)
      .Field("offset2", &PlayerShooterManager::offset2)
      .Field("offset3", &PlayerShooterManager::offset3)
      .Field("isFireCar", &PlayerShooterManager::isFireCar)
      .Field("lstcooldown", &PlayerShooterManager::lstcooldown)
      .Field("lstbulletName", &PlayerShooterManager::lstbulletName)
      .Field("lstskillType", &PlayerShooterManager::lstskillType)
      .Field("listCanShowBuff", &PlayerShooterManager::listCanShowBuff)
      .template Setter<std::vector<std::string>>(
          "lstIcon", [](T& w, std::vector<std::string> names) { w.lstIcon = eng::ui::SpritesNamed(std::move(names)); })
      .Field("lstCoolDownTwice", &PlayerShooterManager::lstCoolDownTwice)
      .Field("lstSkillTwice", &PlayerShooterManager::lstSkillTwice);
  // A car type's template may name a variant of its kind.
  if constexpr (std::is_base_of_v<PlayerShooterCar, T>)
    d.template Setter<std::string>("kind", [](T& w, std::string name) { w.SetKind(name); });
  return d;
}

}  // namespace

void RegisterCarWeaponComponents() {
  DescribeShooter<PlayerShooterManager>("PlayerShooterManager");
  DescribeShooter<PlayerShooter_Acher_car>("PlayerShooter_Acher_car")
      .Field("turret1", &PlayerShooter_Acher_car::turret1)
      .Field("KillingGun", &PlayerShooter_Acher_car::KillingGun);
  DescribeShooter<PlayerShooter_Crane_car>("PlayerShooter_Crane_car")
      .Field("turret1", &PlayerShooter_Crane_car::turret1)
      .Field("archery", &PlayerShooter_Crane_car::archery)
      .Field("chain", &PlayerShooter_Crane_car::chain)
      .Field("ironShield", &PlayerShooter_Crane_car::ironShield)
      .Field("earthQuake", &PlayerShooter_Crane_car::earthQuake)
      .Field("flashGun", &PlayerShooter_Crane_car::flashGun);
  DescribeShooter<PlayerShooter_Fire_car>("PlayerShooter_Fire_car")
      .Field("turret", &PlayerShooter_Fire_car::turret)
      .Field("fire_Gun", &PlayerShooter_Fire_car::fire_Gun)
      .Field("red_Gun", &PlayerShooter_Fire_car::red_Gun)
      .Field("buffEffect", &PlayerShooter_Fire_car::buffEffect)
      .Field("flashGun0", &PlayerShooter_Fire_car::flashGun0);
  DescribeShooter<PlayerShooter_Health_car>("PlayerShooter_Health_car")
      .Field("turret", &PlayerShooter_Health_car::turret)
      .Field("flashGun2", &PlayerShooter_Health_car::flashGun2)
      .Field("flashGun3", &PlayerShooter_Health_car::flashGun3)
      .Field("muzzleGun", &PlayerShooter_Health_car::muzzleGun);
  DescribeShooter<PlayerShooter_Ice_car>("PlayerShooter_Ice_car")
      .Field("turret1", &PlayerShooter_Ice_car::turret1)
      .Field("turret2", &PlayerShooter_Ice_car::turret2)
      .Field("flashGun1", &PlayerShooter_Ice_car::flashGun1)
      .Field("flashGun3_1", &PlayerShooter_Ice_car::flashGun3_1)
      .Field("flashGun3_2", &PlayerShooter_Ice_car::flashGun3_2)
      .Field("flashGun3_3", &PlayerShooter_Ice_car::flashGun3_3);
  DescribeShooter<PlayerShooter_Lighning_car>("PlayerShooter_Lighning_car")
      .Field("turret1", &PlayerShooter_Lighning_car::turret1)
      .Field("sparkElectricity", &PlayerShooter_Lighning_car::sparkElectricity)
      .Field("lightningAttack", &PlayerShooter_Lighning_car::lightningAttack);
  DescribeShooter<PlayerShooter_Panther_car>("PlayerShooter_Panther_car")
      .Field("turret1", &PlayerShooter_Panther_car::turret1)
      .Field("turret2", &PlayerShooter_Panther_car::turret2)
      .Field("positionSpawnSkill0_2", &PlayerShooter_Panther_car::positionSpawnSkill0_2);
  DescribeShooter<PlayerShooter_Poison_car>("PlayerShooter_Poison_car")
      .Field("turret1", &PlayerShooter_Poison_car::turret1);
  DescribeShooter<PlayerShooter_Rhino_car>("PlayerShooter_Rhino_car")
      .Field("turret1", &PlayerShooter_Rhino_car::turret1)
      .Field("bullet_L1", &PlayerShooter_Rhino_car::bullet_L1)
      .Field("bullet_rhinor2", &PlayerShooter_Rhino_car::bullet_rhinor2)
      .Field("fire_engine", &PlayerShooter_Rhino_car::fire_engine)
      .Field("effectSkill01Left", &PlayerShooter_Rhino_car::effectSkill01Left)
      .Field("effectSkill01Right", &PlayerShooter_Rhino_car::effectSkill01Right)
      .Field("effectSkill03Left", &PlayerShooter_Rhino_car::effectSkill03Left)
      .Field("effectSkill03Right", &PlayerShooter_Rhino_car::effectSkill03Right)
      .Field("hidenAlwayObject", &PlayerShooter_Rhino_car::hidenAlwayObject)
      .Field("hidenLevelObject", &PlayerShooter_Rhino_car::hidenLevelObject);
  DescribeShooter<PlayerShooter_Sword_car>("PlayerShooter_Sword_car")
      .Field("turret", &PlayerShooter_Sword_car::turret)
      .Field("bullet_L1", &PlayerShooter_Sword_car::bullet_L1)
      .Field("bullet_L2", &PlayerShooter_Sword_car::bullet_L2)
      .Field("bullet_L3", &PlayerShooter_Sword_car::bullet_L3)
      .Field("boxPlayer", &PlayerShooter_Sword_car::boxPlayer);
  DescribeShooter<PlayerShooter_Rocket_car>("PlayerShooter_Rocket_car")
      .Field("turret1", &PlayerShooter_Rocket_car::turret1)
      .Field("turret2", &PlayerShooter_Rocket_car::turret2)
      .Field("flashGun2_1", &PlayerShooter_Rocket_car::flashGun2_1)
      .Field("flashGun2_2", &PlayerShooter_Rocket_car::flashGun2_2)
      .Field("flashGun2_3", &PlayerShooter_Rocket_car::flashGun2_3)
      .Field("flashGun2_4", &PlayerShooter_Rocket_car::flashGun2_4)
      .Field("flashGun2_5", &PlayerShooter_Rocket_car::flashGun2_5)
      .Field("flashGun2_6", &PlayerShooter_Rocket_car::flashGun2_6)
      .Field("flashGun3", &PlayerShooter_Rocket_car::flashGun3);
}
