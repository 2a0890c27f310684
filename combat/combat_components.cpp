#include "combat/combat_components.hpp"

#include "engine/render/renderer.hpp"

#include <string>
#include <utility>
#include <vector>

#include "combat/arrival_target.hpp"
#include "combat/bullet.hpp"
#include "combat/bullet_fields.hpp"
#include "combat/bullets/bullet_crane_car4.hpp"
#include "combat/bullets/bullet_ice_car2.hpp"
#include "combat/bullets/bullet_lightning2.hpp"
#include "combat/bullets/bullet_panther_car1.hpp"
#include "combat/bullets/bullet_variant_components.hpp"
#include "combat/bullets/shaped_bullet.hpp"
#include "combat/health_bar_manager.hpp"
#include "combat/items.hpp"
#include "combat/player_attacked_manager.hpp"
#include "combat/samples/sample_components.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/describe.hpp"

namespace {

template <class T>
void DescribeShaped(const char* name) {
  DescribeBullet<T>(name)
      .Field("ring", &ShapedBullet::ring)
      .Field("bomb", &ShapedBullet::bomb)
      .Field("glow", &ShapedBullet::glow)
      .Field("smoke", &ShapedBullet::smoke)
      .Field("fire", &ShapedBullet::fire)
      .Field("fire1", &ShapedBullet::fire1)
      .Field("fire2", &ShapedBullet::fire2)
      .Field("fire3", &ShapedBullet::fire3)
      .Field("fire4", &ShapedBullet::fire4)
      .Field("ice1", &ShapedBullet::ice1)
      .Field("ice2", &ShapedBullet::ice2)
      .Field("poison1", &ShapedBullet::poison1)
      .Field("poison2", &ShapedBullet::poison2)
      .Field("poison3", &ShapedBullet::poison3)
      .Field("poison4", &ShapedBullet::poison4)
      .Field("poison5", &ShapedBullet::poison5)
      .Field("poison6", &ShapedBullet::poison6)
      .Field("rocket1", &ShapedBullet::rocket1)
      .Field("rocket2", &ShapedBullet::rocket2)
      .Field("rocket3", &ShapedBullet::rocket3)
      .Field("rocket4", &ShapedBullet::rocket4)
      .Field("rocket5", &ShapedBullet::rocket5)
      .Field("coll", &ShapedBullet::coll);
}

void RegisterBulletComponents() {
  DescribeBullet<Bullet>("Bullet");
  DescribeShaped<Bullet_Acher_car3>("Bullet_Acher_car3");
  DescribeShaped<Bullet_Crane_car2>("Bullet_Crane_car2");
  DescribeShaped<Bullet_Crane_car3>("Bullet_Crane_car3");
  DescribeShaped<Bullet_Fire_car2>("Bullet_Fire_car2");
  DescribeShaped<Bullet_Fire_car3>("Bullet_Fire_car3");
  DescribeShaped<Bullet_Health_car3>("Bullet_Health_car3");
  DescribeShaped<Bullet_Health_car4>("Bullet_Health_car4");
  DescribeShaped<Bullet_Ice_car3>("Bullet_Ice_car3");
  DescribeShaped<Bullet_Ice_car4>("Bullet_Ice_car4");
  DescribeShaped<Bullet_Lightning3>("Bullet_Lightning3");
  DescribeShaped<Bullet_Lightning_Car4>("Bullet_Lightning_Car4");
  DescribeShaped<Bullet_Phanther_car3>("Bullet_Phanther_car3");
  DescribeShaped<Bullet_PoisonCar2>("Bullet_PoisonCar2");
  DescribeShaped<Bullet_Rocket_car2>("Bullet_Rocket_car2");
  DescribeShaped<Bullet_SwordCar3_Pentagon>("Bullet_SwordCar3_Pentagon");
  DescribeBullet<Bullet_Crane_car4>("Bullet_Crane_car4")
      .Field("objmodel", &Bullet_Crane_car4::objmodel)
      .Field("_shecolider", &Bullet_Crane_car4::_shecolider);
  DescribeBullet<Bullet_Lightning2>("Bullet_Lightning2")
      .Field("thunder1", &Bullet_Lightning2::thunder1)
      .Field("thunder2", &Bullet_Lightning2::thunder2)
      .Field("thunder3", &Bullet_Lightning2::thunder3)
      .Field("thunder4", &Bullet_Lightning2::thunder4)
      .Field("thunder5", &Bullet_Lightning2::thunder5)
      .Field("thunder6", &Bullet_Lightning2::thunder6)
      .Field("endThunder1", &Bullet_Lightning2::endThunder1)
      .Field("endThunder2", &Bullet_Lightning2::endThunder2)
      .Field("endThunder3", &Bullet_Lightning2::endThunder3)
      .Field("coll", &Bullet_Lightning2::coll);
  DescribeBullet<Bullet_Ice_car2>("Bullet_Ice_car2");
  DescribeBullet<Bullet_PantherCar1>("Bullet_PantherCar1");
}

}  // namespace

void RegisterCombatComponents() {
  eng::scene::Describe<ArrivalTarget>("ArrivalTarget").Field("TargetID", &ArrivalTarget::TargetID);
  eng::scene::Describe<PlayerAttackedManager>("PlayerAttackedManager")
      .Field("allObj_Off", &PlayerAttackedManager::allObj_Off)
      .Field("anim", &PlayerAttackedManager::anim)
      .Field("healthbar", &PlayerAttackedManager::healthbar)
      .Field("BGNormal", &PlayerAttackedManager::BGNormal)
      .Field("BGEnemy", &PlayerAttackedManager::BGEnemy)
      .Field("miniMapRender", &PlayerAttackedManager::miniMapRender)
      .Field("txtScore", &PlayerAttackedManager::txtScore);
  RegisterBulletComponents();
  RegisterBulletVariantComponents();
  RegisterSampleComponents();
  eng::scene::Describe<HealthItem>("HealthItem");
  eng::scene::Describe<SpeedItem>("SpeedItem");
  eng::scene::Describe<DameItem>("DameItem");
  eng::scene::Describe<DefItem>("DefItem");
  eng::scene::Describe<CreItem>("CreItem");
  eng::scene::Describe<RepairController>("RepairController").Field("teamID", &RepairController::teamID);
  eng::scene::Describe<SupportItem>("SupportItem");
  eng::scene::Describe<HealthBarManager>("HealthBarManager")
      .Setter<std::vector<std::string>>("spriteBars",
                                        [](HealthBarManager& h, std::vector<std::string> names) {
                                          h.spriteBars = eng::ui::SpritesNamed(std::move(names));
                                        })
      .Setter<std::vector<std::string>>("spriteTargetMinimaps",
                                        [](HealthBarManager& h, std::vector<std::string> names) {
                                          h.spriteTargetMinimaps = eng::ui::SpritesNamed(std::move(names));
                                        });
}
