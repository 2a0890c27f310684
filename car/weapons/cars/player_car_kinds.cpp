// The player cars' weapon kinds, one row per car type, and their variants.
#include <array>

#include "car/weapons/cars/player_car_kind.hpp"
#include "car/weapons/kind_table.hpp"

namespace player_kinds {
namespace {

using F = CarSoundLink::Family;
using K = PlayerCarKind;
constexpr std::int32_t B = K::Button, D = K::Direction, A = K::Area;

K Fire() {
  K k{F::Fire, {B, D, B, D}, {"skill_01", "", "", "skill_01"}, 1};
  k.lineSpawn = 0;
  return k;
}
K Rhino() {
  K k{F::Rhino, {B, D, B, D}};
  k.lineSpawn = 1;
  return k;
}
K Lightning() {
  K k{F::Lightning, {B, D, D, D}};
  k.previewless = 2;  // the aura
  k.ringForgetsSkill = false;
  k.lineSpawn = 0;
  return k;
}
K Panther() { return {F::Panther, {B, A, D, A}, {"skill_01", "skill_01", "", "skill_01"}}; }
K Health() {
  K k{F::Health, {B, B, D, D}, {"skill_01", "", "", "skill_01"}};
  k.turretStick = 3;
  k.ringSkill = 2;  // the heal around the car
  k.ringForgetsSkill = false;
  k.lineSpawn = 0;
  return k;
}
K Poison() {
  K k{F::Poison, {B, A, D, D}, {"skill_02", "skill_01", "skill_01", "skill_01"}};
  k.markerAlwaysFollows = true;
  k.basicFreesTurret = false;
  k.ringForgetsSkill = false;
  k.straightPlaysAnim = true;
  return k;
}
K Ice() { return {F::Ice, {B, D, D, A}, {"Skill_01", "Skill_03", "Skill_03", "Skill_02"}, 1}; }
K Acher() { return {F::Archer, {B, D, B, D}}; }
K Crane() {
  K k{F::Crane, {B, B, D, D}, {"skill_01", "", "", ""}};
  k.ringSkill = 2;  // the earthquake
  k.ringForgetsSkill = false;
  k.lineSpawn = 3;
  return k;
}
K Rocket() { return {F::Rocket, {B, A, D, D}, {"skill_1", "", "", "skill_1"}, 2}; }
K Sword() {
  K k{F::Sword, {B, D, D, D}};
  k.ringSkill = 2;  // the third strike
  return k;
}

// The variants. The Ice car's frost variant fires a straight shot from its
// third skill in place of the ground area.
void IceFrost(K& k) { k.skillTypes[3] = D; }

const std::array<KindRow<K>, 12> kRows{{
    {"Fire", "", Fire},
    {"Rhino", "", Rhino},
    {"Lightning", "", Lightning},
    {"Panther", "", Panther},
    {"Health", "", Health},
    {"Poison", "", Poison},
    {"Ice", "", Ice},
    {"Acher", "", Acher},
    {"Crane", "", Crane},
    {"Rocket", "", Rocket},
    {"Sword", "", Sword},
    {"IceFrost", "Ice", nullptr, IceFrost},
}};

}  // namespace

const PlayerCarKind* Named(std::string_view name) {
  static const KindTable<PlayerCarKind> table(kRows);
  return table.Find(name);
}

}  // namespace player_kinds
