/*
 * Builds the constants that the attack frame reads: one function-local static for each car type,
 * plus named rows for lookup by string. Each constant lists attack types, combos, reach fixes,
 * plain shots, sound family and animation states in that order. The lookup rows are made from
 * copies, so a variant such as IceFrost can start from a base kind and change it without touching
 * the shared constant.
 */
#include "bots/cars/bot_car_kind.hpp"

#include "car/weapons/kind_table.hpp"
#include "combat/bullet_name.hpp"

namespace bot_kinds {
namespace {

using T = BotController::TypeSkill;
using F = CarSoundLink::Family;
// Short names keep the rows readable; their place gives the attack, so {A, S, O, L} makes attack 3
// an AOE and attack 4 a FALL.
constexpr T A = T::AUTO, S = T::STRAIGHT, L = T::FALL, B = T::BUFF, O = T::AOE;

BotCombo One(int first, int second, bool isBuff = false) { return {first, {second, 0, 0}, 1, false, isBuff}; }
// "second on coin 1, else onCoin0"
BotCombo Coin(int first, int onCoin0, int onCoin1) { return {first, {onCoin0, onCoin1, 0}, 2, false, false}; }
BotCombo Ready(int first, std::array<int, 3> among, bool isBuff = false) { return {first, among, 3, true, isBuff}; }

}  // namespace

const BotCarKind& Sword() {
  // The reach fix sets attack 3's squared reach to 56, about 7.5 units. There are no plain shots,
  // so IEShot would only wait a frame here.
  static const BotCarKind k{{A, S, O, L}, {One(2, 3), One(4, 3)},     {{3, 0, 56}}, {},
                            F::Sword,     {"atack_start", "", "", ""}};
  return k;
}

const BotCarKind& Rhino() {
  static const BotCarKind k{{A, S, B, S}, {One(3, 1, true), One(2, 1), Coin(4, 1, 2)},         {{3, 1, 1}}, {},
                            F::Rhino,     {"skill_01", "skill_03_start", "skill_03_start", ""}};
  return k;
}

const BotCarKind& Fire() {
  static const BotCarKind k{
      {A, S, B, S}, {One(3, 1, true), Coin(2, 1, 4), Coin(4, 1, 2)},
      {{3, 1, 1}},  {{1, BulletName::Bullet_Fire1, 1, true, true, 0}, {4, BulletName::Bullet_Fire4, 4}},
      F::Fire,      {"skill_01", "shot", "", "skill_01"}};
  return k;
}

const BotCarKind& Poison() {
  // Attack 2 falls, so its shot is spawned unturned and with offset 0. With no reach fixes, Start
  // leaves the loaded ranges alone.
  static const BotCarKind k{{A, L, S, S},
                            {Ready(3, {1, 2, 4}), Ready(4, {1, 2, 3}), Ready(2, {1, 3, 4})},
                            {},
                            {{1, BulletName::Bullet_Poison1, 1},
                             {2, BulletName::Bullet_Poison2, 2, false, false},
                             {3, BulletName::Bullet_Poison3, 3},
                             {4, BulletName::Bullet_Poison4, 4}},
                            F::Poison,
                            {"skill_02", "skill_01", "skill_01", ""}};
  return k;
}

const BotCarKind& Panther() {
  // Both plain shots leave from spawn point 3; attacks 1 and 3 have no row in this table.
  static const BotCarKind k{
      {A, L, S, L},
      {One(3, 1), Coin(4, 1, 2), Coin(1, 4, 2)},
      {},
      {{2, BulletName::Bullet_Panther2, 3, false, false}, {4, BulletName::Bullet_Panther4, 3, false, false}},
      F::Panther,
      {"skill_01", "skill_02", "skill_03_start", ""}};
  return k;
}

const BotCarKind& Crane() {
  // The first combo is written out because no helper gives it: a plain draw of 1, 3 or 4, without
  // asking which are ready, and flagged as a buff. The repeated Coin row makes attack 4 open two
  // draws in three.
  static const BotCarKind k{{A, B, O, S},
                            {{2, {1, 3, 4}, 3, false, true}, Coin(4, 1, 3), Coin(4, 1, 3)},
                            {{2, 1, 1}, {3, 3, 0.25f}},
                            {{1, BulletName::Bullet_Crane1, 1, true, true, 0}},
                            F::Crane,
                            {"skill_01", "", "skill_01", "skill_03"}};
  return k;
}

const BotCarKind& Rocket() {
  // Shot 2 shows flash 0 only if it spawned; shots 3 and 4 share flash 1 and show it regardless.
  static const BotCarKind k{{A, L, S, S},
                            {Ready(2, {1, 3, 4}), One(4, 3)},
                            {},
                            {{1, BulletName::Bullet_Rocket1, 1},
                             {2, BulletName::Bullet_Rocket2, 2, false, false, 0, true},
                             {3, BulletName::Bullet_Rocket3, 3, true, true, 1},
                             {4, BulletName::Bullet_Rocket4, 4, true, true, 1}},
                            F::Rocket,
                            {"skill_1", "skill_2", "skill_1", ""}};
  return k;
}

const BotCarKind& Lightning() {
  static const BotCarKind k{{A, S, B, S}, {One(3, 1, true), Coin(2, 1, 4), Coin(4, 1, 2)},
                            {{3, 1, 1}},  {{2, BulletName::Bullet_Lightning2, 2, true, false}},
                            F::Lightning, {"skill_01", "Skill_02", "skill_01", ""}};
  return k;
}

const BotCarKind& Ice() {
  static const BotCarKind k{{A, S, S, L},
                            {Coin(2, 1, 4), Coin(3, 1, 4), One(4, 1)},
                            {},
                            {{1, BulletName::Bullet_Ice1, 1, true, true, 0},
                             {2, BulletName::Bullet_Ice2, 2, true, true, 0},
                             {3, BulletName::Bullet_Ice3, 3, true, true, 0},
                             {4, BulletName::Bullet_Ice4, 4, false, false, 1}},
                            F::Ice,
                            {"skill_01", "Skill_02", "Skill_03", ""}};
  return k;
}

const BotCarKind& Health() {
  static const BotCarKind k{{A, B, B, S},
                            {One(3, 2, true), Ready(2, {1, 3, 4}, true), Coin(4, 1, 2)},
                            {{2, 1, 1}, {3, 1, 1}},
                            {{1, BulletName::Bullet_Health1, 1, true, true, 0}, {4, BulletName::Bullet_Health4, 4}},
                            F::Health,
                            {"skill_01", "", "", ""},
                            true};
  return k;
}

const BotCarKind& Ancher() {
  // Attack 4 takes attack 2's reach and attack 3 takes attack 1's. Attack 3 has no shot row,
  // because the class overrides its body.
  static const BotCarKind k{
      {A, S, B, S},
      {One(3, 1, true), One(2, 4), Coin(2, 1, 4)},
      {{4, 2, 1}, {3, 1, 1}},
      {{1, BulletName::Bullet_Archer1, 1}, {2, BulletName::Bullet_Archer2, 2}, {4, BulletName::Bullet_Archer4, 4}},
      F::Archer,
      {"skill_01", "", "", ""},
      true};
  return k;
}

namespace {

// Turns an accessor into a plain function that returns a copy.
template <const BotCarKind& (*Of)()>
BotCarKind Copy() {
  return Of();
}

// The variants: the Ice car's with a straight fourth shot in place of its ground area.
void FrostChanges(BotCarKind& k) {
  // Index 3 is attack 4. Its tag, spawn point and flash stay the Ice car's, as do the combos.
  k.types[3] = S;
  for (BotShot& shot : k.shots)
    if (shot.attack == 4) shot.spawnRotation = shot.measureOffset = true;
}

const std::array<KindRow<BotCarKind>, 12> kRows{{
    {"Sword", "", Copy<Sword>},
    {"Rhino", "", Copy<Rhino>},
    {"Fire", "", Copy<Fire>},
    {"Poison", "", Copy<Poison>},
    {"Panther", "", Copy<Panther>},
    {"Crane", "", Copy<Crane>},
    {"Rocket", "", Copy<Rocket>},
    {"Lightning", "", Copy<Lightning>},
    {"Ice", "", Copy<Ice>},
    {"Health", "", Copy<Health>},
    {"Ancher", "", Copy<Ancher>},
    {"IceFrost", "Ice", nullptr, FrostChanges},
}};

}  // namespace

const BotCarKind* Named(std::string_view name) {
  // Built on the first call and kept for the program's life, so a bot may hold the returned
  // pointer.
  static const KindTable<BotCarKind> table(kRows);
  return table.Find(name);
}

}  // namespace bot_kinds
