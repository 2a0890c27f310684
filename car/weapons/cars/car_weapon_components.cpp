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
#include "engine/scene/codec.hpp"
#include "engine/scene/describe.hpp"

namespace {

// A car kind named by a template: a row of the kind table, checked when the
// template loads, so a misspelt kind refuses its template there.
struct PlayerKindName {
  // A type of its own, not a plain string, lets the codec below be chosen by type, so the name is
  // checked while it is decoded, before the setter runs.
  std::string name;
};

}  // namespace

namespace eng::scene {

// The specialization has to stand before DescribeShooter, whose "kind" setter is the first use of
// this codec; the language requires it to be declared ahead of any use that would instantiate the
// general one.
template <>
struct Codec<PlayerKindName> {
  // On failure `out` stays as it was. The lookup's row is not kept, just the name; SetKind looks
  // the row up again.
  static bool Decode(const Value& v, PlayerKindName& out, Resolver& r) {
    // The comma drops whatever Fail returns, so the result is false in either case.
    if (!v.isString()) return r.Fail("expected a car kind's name"), false;
    // Base kinds and variants both pass, as both are rows of the same table: "Ice" is accepted,
    // and so is "IceFrost".
    if (!player_kinds::Named(v.string())) return r.Fail("no car kind \"" + v.string() + "\""), false;
    out.name = v.string();
    return true;
  }
};

}  // namespace eng::scene

namespace {

// Describes the fields T inherits from PlayerShooterManager and returns the builder, so that the
// caller can chain T's own fields. The "kind" setter is compiled just for types derived from
// PlayerShooterCar, since the framework's component has no place for a kind; it can ignore
// SetKind's result because the codec has already refused unknown names.
template <class T>
eng::scene::Describe<T> DescribeShooter(const char* name) {
  eng::scene::Describe<T> d(name);
  // The `template` keyword is needed because d's type depends on T; without it the `<` would be
  // read as a comparison. Field takes no name string while Setter does, so renaming a member here
  // deserves the care of a change to the template format. "lstIcon" needs a setter because
  // templates give sprite names and the component holds the sprites.
  d.template Field<&PlayerShooterManager::regionSellect>()
      .template Field<&PlayerShooterManager::positionSpawnSkill0>()
      .template Field<&PlayerShooterManager::positionSpawnSkill1>()
      .template Field<&PlayerShooterManager::positionSpawnSkill2>()
      .template Field<&PlayerShooterManager::positionSpawnSkill3>()
      .template Field<&PlayerShooterManager::lineGun2>()
      .template Field<&PlayerShooterManager::animPlayer>()
      .template Field<&PlayerShooterManager::rid>()
      .template Field<&PlayerShooterManager::offset0>()
      .template Field<&PlayerShooterManager::offset1>()
      .template Field<&PlayerShooterManager::offset2>()
      .template Field<&PlayerShooterManager::offset3>()
      .template Field<&PlayerShooterManager::isFireCar>()
      .template Field<&PlayerShooterManager::lstcooldown>()
      .template Field<&PlayerShooterManager::lstbulletName>()
      .template Field<&PlayerShooterManager::lstskillType>()
      .template Field<&PlayerShooterManager::listCanShowBuff>()
      .template Setter<std::vector<std::string>>(
          "lstIcon", [](T& w, std::vector<std::string> names) { w.lstIcon = eng::ui::SpritesNamed(std::move(names)); })
      .template Field<&PlayerShooterManager::lstCoolDownTwice>()
      .template Field<&PlayerShooterManager::lstSkillTwice>();
  // A car type's template may name a variant of its kind.
  if constexpr (std::is_base_of_v<PlayerShooterCar, T>)
    d.template Setter<PlayerKindName>("kind", [](T& w, PlayerKindName kind) { w.SetKind(kind.name); });
  return d;
}

}  // namespace

// A new car type needs its own statement here, starting with DescribeShooter so that it gets the
// shared fields too. The chained calls need no `template` keyword, as the types are concrete.
void RegisterCarWeaponComponents() {
  // The framework's component gets the shared fields and no "kind", because it does not derive
  // from PlayerShooterCar.
  DescribeShooter<PlayerShooterManager>("PlayerShooterManager");
  // AimTurret returns turret1's transform, or null when a template leaves it unset. KillingGun is
  // the object that skill 2 shows and its routine later hides.
  DescribeShooter<PlayerShooter_Acher_car>("PlayerShooter_Acher_car")
      .Field<&PlayerShooter_Acher_car::turret1>()
      .Field<&PlayerShooter_Acher_car::KillingGun>();
  DescribeShooter<PlayerShooter_Crane_car>("PlayerShooter_Crane_car")
      .Field<&PlayerShooter_Crane_car::turret1>()
      .Field<&PlayerShooter_Crane_car::archery>()
      .Field<&PlayerShooter_Crane_car::chain>()
      .Field<&PlayerShooter_Crane_car::ironShield>()
      .Field<&PlayerShooter_Crane_car::earthQuake>()
      .Field<&PlayerShooter_Crane_car::flashGun>();
  // The turret is not a shared field: it is `turret` for the Fire, Health and Sword cars and
  // `turret1` for the others, so a template that swaps one component for another has to name it
  // anew.
  DescribeShooter<PlayerShooter_Fire_car>("PlayerShooter_Fire_car")
      .Field<&PlayerShooter_Fire_car::turret>()
      .Field<&PlayerShooter_Fire_car::fire_Gun>()
      .Field<&PlayerShooter_Fire_car::red_Gun>()
      .Field<&PlayerShooter_Fire_car::buffEffect>()
      .Field<&PlayerShooter_Fire_car::flashGun0>();
  DescribeShooter<PlayerShooter_Health_car>("PlayerShooter_Health_car")
      .Field<&PlayerShooter_Health_car::turret>()
      .Field<&PlayerShooter_Health_car::flashGun2>()
      .Field<&PlayerShooter_Health_car::flashGun3>()
      .Field<&PlayerShooter_Health_car::muzzleGun>();
  DescribeShooter<PlayerShooter_Ice_car>("PlayerShooter_Ice_car")
      .Field<&PlayerShooter_Ice_car::turret1>()
      .Field<&PlayerShooter_Ice_car::turret2>()
      .Field<&PlayerShooter_Ice_car::flashGun1>()
      .Field<&PlayerShooter_Ice_car::flashGun3_1>()
      .Field<&PlayerShooter_Ice_car::flashGun3_2>()
      .Field<&PlayerShooter_Ice_car::flashGun3_3>();
  DescribeShooter<PlayerShooter_Lighning_car>("PlayerShooter_Lighning_car")
      .Field<&PlayerShooter_Lighning_car::turret1>()
      .Field<&PlayerShooter_Lighning_car::sparkElectricity>()
      .Field<&PlayerShooter_Lighning_car::lightningAttack>();
  // The shared table has one spawn point for each skill index; this car adds a second one beside
  // that of index 0.
  DescribeShooter<PlayerShooter_Panther_car>("PlayerShooter_Panther_car")
      .Field<&PlayerShooter_Panther_car::turret1>()
      .Field<&PlayerShooter_Panther_car::turret2>()
      .Field<&PlayerShooter_Panther_car::positionSpawnSkill0_2>();
  DescribeShooter<PlayerShooter_Poison_car>("PlayerShooter_Poison_car").Field<&PlayerShooter_Poison_car::turret1>();
  DescribeShooter<PlayerShooter_Rhino_car>("PlayerShooter_Rhino_car")
      .Field<&PlayerShooter_Rhino_car::turret1>()
      .Field<&PlayerShooter_Rhino_car::bullet_L1>()
      .Field<&PlayerShooter_Rhino_car::bullet_rhinor2>()
      .Field<&PlayerShooter_Rhino_car::fire_engine>()
      .Field<&PlayerShooter_Rhino_car::effectSkill01Left>()
      .Field<&PlayerShooter_Rhino_car::effectSkill01Right>()
      .Field<&PlayerShooter_Rhino_car::effectSkill03Left>()
      .Field<&PlayerShooter_Rhino_car::effectSkill03Right>()
      .Field<&PlayerShooter_Rhino_car::hidenAlwayObject>()
      .Field<&PlayerShooter_Rhino_car::hidenLevelObject>();
  DescribeShooter<PlayerShooter_Sword_car>("PlayerShooter_Sword_car")
      .Field<&PlayerShooter_Sword_car::turret>()
      .Field<&PlayerShooter_Sword_car::bullet_L1>()
      .Field<&PlayerShooter_Sword_car::bullet_L2>()
      .Field<&PlayerShooter_Sword_car::bullet_L3>()
      .Field<&PlayerShooter_Sword_car::boxPlayer>();
  // The six flashGun2 objects are separate members, not a list, so a template sets each by its own
  // field, and a seventh would need a new member and a line here.
  DescribeShooter<PlayerShooter_Rocket_car>("PlayerShooter_Rocket_car")
      .Field<&PlayerShooter_Rocket_car::turret1>()
      .Field<&PlayerShooter_Rocket_car::turret2>()
      .Field<&PlayerShooter_Rocket_car::flashGun2_1>()
      .Field<&PlayerShooter_Rocket_car::flashGun2_2>()
      .Field<&PlayerShooter_Rocket_car::flashGun2_3>()
      .Field<&PlayerShooter_Rocket_car::flashGun2_4>()
      .Field<&PlayerShooter_Rocket_car::flashGun2_5>()
      .Field<&PlayerShooter_Rocket_car::flashGun2_6>()
      .Field<&PlayerShooter_Rocket_car::flashGun3>();
}
