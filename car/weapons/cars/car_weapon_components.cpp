// The field tables of the weapon components: the framework's fields,
// shared by every car type's component so that a car template can replace
// the framework's component by its car's and keep its values.
#include <string>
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
}
