/*
 * Describes the eleven bot car types to the scene loader, so that templates can name them and fill
 * their fields. Each type starts from the shared bot fields, gains a "kind" setter and then adds
 * its own object references, if it has some. A kind name is decoded and checked against the kind
 * table first, and only then does the setter hand it to SetKind.
 */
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
#include "engine/scene/codec.hpp"

namespace {

// A bot car kind named by a template: a row of the kind table, checked when
// the template loads, so a misspelt kind refuses its template there.
struct BotKindName {
  // Keeps the name and not the row found for it, so SetKind looks the name up once more.
  std::string name;
};

}  // namespace

namespace eng::scene {

template <>
struct Codec<BotKindName> {
  // On failure out stays untouched, the reason goes to the resolver, and the comma expression
  // makes the result false whatever Fail returns.
  static bool Decode(const Value& v, BotKindName& out, Resolver& r) {
    if (!v.isString()) return r.Fail("expected a bot car kind's name"), false;
    // The match is with the table's own spelling: "Ancher" and "IceFrost" pass, while "Archer" is
    // refused with the name quoted in the message.
    if (!bot_kinds::Named(v.string())) return r.Fail("no bot car kind \"" + v.string() + "\""), false;
    out.name = v.string();
    return true;
  }
};

}  // namespace eng::scene

namespace {

// The shared bot fields, and the kind row the template picks ("kind").
template <class T>
eng::scene::Describe<T> DescribeBotCar(std::string name) {
  // The shared fields come first; the caller chains its own onto the returned description.
  auto d = DescribeBotController<T>(std::move(name));
  // Not a plain field, because the kind is a private pointer that SetKind changes after a table
  // lookup. The template keyword is needed since the type of d depends on T.
  d.template Setter<BotKindName>("kind", [](T& bot, BotKindName kind) { bot.SetKind(kind.name); });
  return d;
}

}  // namespace

void RegisterBotCarComponents() {
  DescribeBotCar<SwordBotController>("SwordBotController")
      .Field<&SwordBotController::boxPlayer>()
      .Field<&SwordBotController::Bullet_Sword1>()
      .Field<&SwordBotController::Bullet_Sword2>()
      .Field<&SwordBotController::Bullet_Sword3>();
  DescribeBotCar<RhinorBotController>("RhinorBotController")
      .Field<&RhinorBotController::fire_engine>()
      .Field<&RhinorBotController::hidenAlwayObject>()
      .Field<&RhinorBotController::hidenLevelObject>()
      .Field<&RhinorBotController::Bullet_Rhinor1>()
      .Field<&RhinorBotController::Bullet_Rhinor2>()
      .Field<&RhinorBotController::effectSkill01Left>()
      .Field<&RhinorBotController::effectSkill01Right>()
      .Field<&RhinorBotController::effectSkill03Left>()
      .Field<&RhinorBotController::effectSkill03Right>();
  DescribeBotCar<FireBotController>("FireBotController")
      .Field<&FireBotController::Bulet_Fire>()
      .Field<&FireBotController::red_Gun>()
      .Field<&FireBotController::buffEffect>()
      .Field<&FireBotController::flashGun0>();
  // Poison and Panther have no references of their own to fill, so the shared fields and the kind
  // are all they take.
  DescribeBotCar<PoisonBotController>("PoisonBotController");
  DescribeBotCar<PantherBotController>("PantherBotController");
  DescribeBotCar<CraneBotController>("CraneBotController")
      .Field<&CraneBotController::flashGun>()
      .Field<&CraneBotController::ironShield>()
      .Field<&CraneBotController::earthQuake>()
      .Field<&CraneBotController::chain>();
  DescribeBotCar<RocketBotController>("RocketBotController")
      .Field<&RocketBotController::flashGun2_1>()
      .Field<&RocketBotController::flashGun2_2>()
      .Field<&RocketBotController::flashGun2_3>()
      .Field<&RocketBotController::flashGun2_4>()
      .Field<&RocketBotController::flashGun2_5>()
      .Field<&RocketBotController::flashGun2_6>()
      .Field<&RocketBotController::flashGun3>();
  DescribeBotCar<LightningBotController>("LightningBotController")
      .Field<&LightningBotController::sparkElectricity>()
      .Field<&LightningBotController::lightningAttack>();
  DescribeBotCar<IceBotController>("IceBotController")
      .Field<&IceBotController::flashGun1>()
      .Field<&IceBotController::flashGun2_1>()
      .Field<&IceBotController::flashGun2_2>()
      .Field<&IceBotController::flashGun2_3>();
  DescribeBotCar<HealthBotController>("HealthBotController")
      .Field<&HealthBotController::Bullet_Health2>()
      .Field<&HealthBotController::Bullet_Health3>()
      .Field<&HealthBotController::muzzleGun>();
  DescribeBotCar<AncherBotController>("AncherBotController").Field<&AncherBotController::KillingGun>();
}
