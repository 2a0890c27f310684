#pragma once
// The tags of the projectile templates in the object pool. Weapons ask the
// pool for projectiles by these tags, the hit entry recognises a projectile
// by its tag and bots dodge by tag. They differ in case and pattern from car
// to car and are used exactly as written.
#include <array>
#include <string_view>

struct BulletName {
  static constexpr std::string_view Bullet_Archer1 = "Bullet_Acher_car1";
  static constexpr std::string_view Bullet_Archer2 = "Bullet_Acher_car2";
  static constexpr std::string_view Bullet_Archer4 = "Bullet_Acher_car4";
  static constexpr std::string_view Bullet_Crane1 = "Bullet_Crane_car1";
  static constexpr std::string_view Bullet_Crane2 = "Bullet_Crane_car2";
  static constexpr std::string_view Bullet_Crane3 = "Bullet_Crane_car3";
  static constexpr std::string_view Bullet_Crane4 = "Bullet_Crane_car4";
  static constexpr std::string_view Bullet_Fire1 = "Bullet_Fire_car1";
  static constexpr std::string_view Bullet_Fire2 = "Bullet_Fire_car2";
  static constexpr std::string_view Bullet_Fire3 = "Bullet_Fire_car3";
  static constexpr std::string_view Bullet_Fire4 = "Bullet_Fire_car4";
  static constexpr std::string_view Bullet_Health1 = "Bullet_Health_car1";
  static constexpr std::string_view Bullet_Health3 = "Bullet_Health_car3";
  static constexpr std::string_view Bullet_Health4 = "Bullet_Health_Car4";
  static constexpr std::string_view Bullet_Ice1 = "Bullet_Ice_car1";
  static constexpr std::string_view Bullet_Ice2 = "Bullet_Ice_car2";
  static constexpr std::string_view Bullet_Ice3 = "Bullet_Ice_car3";
  static constexpr std::string_view Bullet_Ice4 = "Bullet_Ice_Car4";
  static constexpr std::string_view Bullet_Lightning1 = "Bullet_Lightning_Car1";
  static constexpr std::string_view Bullet_Lightning2 = "Bullet_Lightning_Car2";
  static constexpr std::string_view Bullet_Lightning4 = "Bullet_Lightning_Car4";
  static constexpr std::string_view Bullet_Panther1 = "BulletPanther_car1";
  static constexpr std::string_view Bullet_Panther2 = "BulletPanther_car2";
  static constexpr std::string_view Bullet_Panther3 = "BulletPanther_car3";
  static constexpr std::string_view Bullet_ExplosePanther = "BulletExplosePantherCar";
  static constexpr std::string_view Bullet_Panther4 = "BulletPanther_car4";
  static constexpr std::string_view Bullet_ExplosePanther4 = "BulletExplosePantherCar4";
  static constexpr std::string_view Bullet_Poison1 = "Bullet_Poison_car1";
  static constexpr std::string_view Bullet_Poison2 = "Bullet_Poison_car2";
  static constexpr std::string_view Bullet_Poison3 = "Bullet_Poison_car3";
  static constexpr std::string_view Bullet_Poison4 = "Bullet_Poison_car4";
  static constexpr std::string_view Bullet_Rhinor2 = "Bullet_Rhinor_car2";
  static constexpr std::string_view Bullet_Rhinor3 = "Bullet_Rhinor_car3";
  static constexpr std::string_view Bullet_Rhinor4 = "Bullet_Rhinor_car4";
  static constexpr std::string_view Bullet_Rocket1 = "Bullet_Rocket_car1";
  static constexpr std::string_view Bullet_Rocket2 = "Bullet_Rocket_car2";
  static constexpr std::string_view Bullet_Rocket3 = "Bullet_Rocket_car3";
  static constexpr std::string_view Bullet_Rocket4 = "Bullet_Rocket_car4";
  static constexpr std::string_view Bullet_Sword4 = "Bullet_SwordCar3_Pentagon";
  static constexpr std::string_view Bullet_Sword1 = "Bullet_SwordCar1";
  static constexpr std::string_view Bullet_Sword3 = "Bullet_Sword_Car3";

  // Projectiles that land and cover an area: a bot's dodging avoids the
  // places of nearby enemy projectiles with these tags.
  static constexpr std::array<std::string_view, 9> ListFallBulletNames = {
      Bullet_Rocket2,  Bullet_Ice4,     Bullet_Fire2,          Bullet_Poison2,        Bullet_Panther2,
      Bullet_Panther3, Bullet_Panther4, Bullet_ExplosePanther, Bullet_ExplosePanther4};
};
