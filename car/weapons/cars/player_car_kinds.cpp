// The player cars' weapon kinds, one row per car type, and their variants.
#include <array>

#include "car/weapons/cars/player_car_kind.hpp"
#include "car/weapons/kind_table.hpp"

namespace player_kinds {
namespace {

using F = CarSoundLink::Family;
using K = PlayerCarKind;
constexpr std::int32_t B = K::Button, D = K::Direction, A = K::Area;

K Fire() { return {F::Fire, {B, D, B, D}}; }
K Rhino() { return {F::Rhino, {B, D, B, D}}; }
K Lightning() { return {F::Lightning, {B, D, D, D}}; }
K Panther() { return {F::Panther, {B, A, D, A}}; }
K Health() { return {F::Health, {B, B, D, D}}; }
K Poison() {
  K k{F::Poison, {B, A, D, D}, {"skill_02", "skill_01", "skill_01", "skill_01"}};
  k.markerAlwaysFollows = true;
  k.basicFreesTurret = false;
  k.hidingAreaForgetsSkill = false;
  k.straightPlaysAnim = true;
  return k;
}
K Ice() { return {F::Ice, {B, D, D, A}, {"Skill_01", "Skill_03", "Skill_03", "Skill_02"}, 1}; }
K Acher() { return {F::Archer, {B, D, B, D}}; }
K Crane() { return {F::Crane, {B, B, D, D}}; }
K Rocket() { return {F::Rocket, {B, A, D, D}}; }
K Sword() { return {F::Sword, {B, D, D, D}}; }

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
