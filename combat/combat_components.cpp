/*
 * Registers the combat components with the scene system by type name, along with the members that
 * scene data may fill. RegisterCombatComponents is the entry point: it describes the damage
 * manager, the items and the health-bar holder itself and leaves bullets, their variants and the
 * samples to helpers. Members that can be filled directly are listed with Field, while the sprite
 * lists use a Setter that turns names into sprites. A new member that scene data should fill has
 * to be added to its component's table here.
 */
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

// Describes one shaped variant with the full set of ShapedBullet members. The variants differ only
// in their table row and add no members, so one list serves them all, and a slot added to
// ShapedBullet needs a single new line here. T must derive from ShapedBullet, since the member
// pointers belong to that class.
template <class T>
void DescribeShaped(const char* name) {
  // The type returned here depends on T, so each chained Field needs the template keyword; without
  // it the compiler would read the angle bracket as a less-than sign. The calls on concrete types
  // further down do without it.
  DescribeBullet<T>(name)
      .template Field<&ShapedBullet::ring>()
      .template Field<&ShapedBullet::bomb>()
      .template Field<&ShapedBullet::glow>()
      .template Field<&ShapedBullet::smoke>()
      .template Field<&ShapedBullet::fire>()
      .template Field<&ShapedBullet::fire1>()
      .template Field<&ShapedBullet::fire2>()
      .template Field<&ShapedBullet::fire3>()
      .template Field<&ShapedBullet::fire4>()
      .template Field<&ShapedBullet::ice1>()
      .template Field<&ShapedBullet::ice2>()
      .template Field<&ShapedBullet::poison1>()
      .template Field<&ShapedBullet::poison2>()
      .template Field<&ShapedBullet::poison3>()
      .template Field<&ShapedBullet::poison4>()
      .template Field<&ShapedBullet::poison5>()
      .template Field<&ShapedBullet::poison6>()
      .template Field<&ShapedBullet::rocket1>()
      .template Field<&ShapedBullet::rocket2>()
      .template Field<&ShapedBullet::rocket3>()
      .template Field<&ShapedBullet::rocket4>()
      .template Field<&ShapedBullet::rocket5>()
      .template Field<&ShapedBullet::coll>();
}

// The registered name is the string, not the C++ class, so the two can drift apart without a
// compile error. Data that names a type must use the exact spelling, for example
// Bullet_Phanther_car3.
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
  // This bullet and the next have parts outside the shared shaped list, so each spells out its own
  // fields after those that DescribeBullet supplies.
  DescribeBullet<Bullet_Crane_car4>("Bullet_Crane_car4")
      .Field<&Bullet_Crane_car4::objmodel>()
      .Field<&Bullet_Crane_car4::_shecolider>();
  DescribeBullet<Bullet_Lightning2>("Bullet_Lightning2")
      .Field<&Bullet_Lightning2::thunder1>()
      .Field<&Bullet_Lightning2::thunder2>()
      .Field<&Bullet_Lightning2::thunder3>()
      .Field<&Bullet_Lightning2::thunder4>()
      .Field<&Bullet_Lightning2::thunder5>()
      .Field<&Bullet_Lightning2::thunder6>()
      .Field<&Bullet_Lightning2::endThunder1>()
      .Field<&Bullet_Lightning2::endThunder2>()
      .Field<&Bullet_Lightning2::endThunder3>()
      .Field<&Bullet_Lightning2::coll>();
  // The last two add nothing to what DescribeBullet registers.
  DescribeBullet<Bullet_Ice_car2>("Bullet_Ice_car2");
  DescribeBullet<Bullet_PantherCar1>("Bullet_PantherCar1");
}

}  // namespace

// Describes every combat component in one call, directly or through the three helpers in the
// middle.
void RegisterCombatComponents() {
  eng::scene::Describe<ArrivalTarget>("ArrivalTarget").Field<&ArrivalTarget::TargetID>();
  eng::scene::Describe<PlayerAttackedManager>("PlayerAttackedManager")
      .Field<&PlayerAttackedManager::allObj_Off>()
      .Field<&PlayerAttackedManager::anim>()
      .Field<&PlayerAttackedManager::healthbar>()
      .Field<&PlayerAttackedManager::BGNormal>()
      .Field<&PlayerAttackedManager::BGEnemy>()
      .Field<&PlayerAttackedManager::miniMapRender>()
      .Field<&PlayerAttackedManager::txtScore>();
  RegisterBulletComponents();
  RegisterBulletVariantComponents();
  RegisterSampleComponents();
  // The items list no fields, yet each still needs its entry so that its type name is known.
  eng::scene::Describe<HealthItem>("HealthItem");
  eng::scene::Describe<SpeedItem>("SpeedItem");
  eng::scene::Describe<DameItem>("DameItem");
  eng::scene::Describe<DefItem>("DefItem");
  eng::scene::Describe<CreItem>("CreItem");
  // teamID is exposed so that each placed RepairController can be given its own team.
  eng::scene::Describe<RepairController>("RepairController").Field<&RepairController::teamID>();
  eng::scene::Describe<SupportItem>("SupportItem");
  // Scene data holds sprite names while the component holds sprites, so a plain Field would not
  // fit and the setters convert. Both lists are read by position, with the own car at 0, team
  // mates at 1 and enemies at 2, so the data must list its names in that order.
  eng::scene::Describe<HealthBarManager>("HealthBarManager")
      .Setter<std::vector<std::string>>("spriteBars",
                                        [](HealthBarManager& h, std::vector<std::string> names) {
                                          // The assignment replaces the whole list rather than
                                          // adding to it, so a second set leaves only its own
                                          // sprites.
                                          h.spriteBars = eng::ui::SpritesNamed(std::move(names));
                                        })
      .Setter<std::vector<std::string>>("spriteTargetMinimaps",
                                        [](HealthBarManager& h, std::vector<std::string> names) {
                                          h.spriteTargetMinimaps = eng::ui::SpritesNamed(std::move(names));
                                        });
}
