/*
 * Holds the constant tables behind the match's sounds and the lookups into them. A car's sound is
 * found in two steps: CarSound turns a family and a sound number into a SoundId, and InfoOf turns
 * that id into its field, tag and volume rule. Both tables are indexed directly by enum value, so
 * their rows must stay in the order of SoundId and CarFamily.
 */
#include "app/sound_table.hpp"

namespace {

// A row out of place gives its id another sound's data, and a missing row still compiles, leaving
// null strings at the end. Field and tag are separate spellings and neither can be derived from
// the other: "Sword_engine" goes with "SWORD_Engine", but "Sword_weapon4" with "Sword_Weapon4".
constexpr std::array<SoundInfo, kSoundCount> kSounds{{
    {"bgMucsic1", "MusicBg1", false},
    {"carExp", "Car_explosion", true},
    {"Car_hit", "Car_hit", false},
    {"click", "ClickSound", false},
    {"doubleKill", "DoubleKill", false},
    {"tripleKill", "TripleKill", false},
    {"quadraKill", "QuadraKill", false},
    {"pentalKill", "PentaKill", false},
    {"megaKill", "MegaKill", false},
    {"acher_idle1", "acher_idle1", true},
    {"acher_shot", "acher_shot", false},
    {"acher_skill2", "acher_skill2", false},
    {"acher_skill3", "acher_skill3", false},
    {"acher_skill4", "acher_skill4", false},
    {"Fire_Engine", "Fire_Engine", true},
    {"Fire_Weapon1", "Fire_Weapon1", false},
    {"Fire_Weapon2", "Fire_Weapon2", false},
    {"Fire_Weapon3", "Fire_Weapon3", false},
    {"Fire_Weapon4", "Fire_Weapon4", false},
    {"Ice_engine", "Ice_engine", true},
    {"Ice_weapon1", "Ice_weapon1", false},
    {"Ice_weapon2", "Ice_weapon2", false},
    {"Ice_weapon3", "Ice_weapon3", false},
    {"Ice_weapon4", "Ice_Weapon4", false},
    {"Lighning_Engine", "Lighning_Engine", true},
    {"Lighning_Weapon1", "Lighning_Weapon1", false},
    {"Lighning_Weapon2", "Lighning_Weapon2", false},
    {"Lighning_Weapon3", "Lighning_Weapon3", false},
    {"Lighning_Weapon4", "Lighning_Weapon4", false},
    {"Rocket_engine", "Rocket_engine", true},
    {"Rocket_weapon1", "Rocket_weapon1", false},
    {"Rocket_weapon2", "Rocket_weapon2", false},
    {"Rocket_weapon3", "Rocket_weapon3", false},
    {"Rocket_weapon4", "Rocket_Weapon4", false},
    {"Health_engine", "Health_Engine", true},
    {"Health_weapon1", "Health_Weapon1", false},
    {"Health_weapon2", "Health_Weapon2", false},
    {"Health_weapon3", "Health_Weapon3", false},
    {"Health_weapon4", "Health_Weapon4", false},
    {"Sword_engine", "SWORD_Engine", true},
    {"Sword_weapon1", "SWORD_Weapon1", false},
    {"Sword_weapon2", "SWORD_Weapon2", false},
    {"Sword_weapon3", "SWORD_Weapon3", false},
    {"Sword_weapon4", "Sword_Weapon4", false},
    {"Crane_engine", "Crane_Engine", true},
    {"Crane_weapon1", "Crane_Weapon1", false},
    {"Crane_weapon2", "Crane_Weapon2", false},
    {"Crane_weapon3", "Crane_Weapon3", false},
    {"Crane_weapon4", "Crane_Weapon4", false},
    {"Panther_engine", "Panther_engine", true},
    {"Panther_weapon1", "Panther_weapon1", false},
    {"Panther_weapon2", "Panther_weapon2", false},
    {"Panther_weapon3", "Panther_weapon3", false},
    {"Panther_weapon4", "Panther_weapon4", false},
    {"Panther_Explose", "Panther_Explose", false},
    {"Possion_engine", "Possion_Engine", true},
    {"Possion_weapon1", "Possion_Weapon1", false},
    {"Possion_weapon2", "Possion_Weapon2", false},
    {"Possion_weapon3", "Possion_Weapon3", false},
    {"Possion_weapon4", "Possion_Weapon4", false},
    {"Rhino_engine", "Rhino_Engine", true},
    {"Rhino_weapon1", "Rhino_Weapon1", false},
    {"Rhino_weapon2", "Rhino_Weapon2", false},
    {"Rhino_weapon3", "Rhino_Weapon3", false},
    {"Rhino_weapon4", "Rhino_Weapon4", false},
}};

// Builds a followsMask with one bit per sound number: Bits({0, 2, 3}) is 1 + 4 + 8 = 13. Numbers
// must be 0 to 7, as the cast to eight bits drops higher ones.
constexpr std::uint8_t Bits(std::initializer_list<int> numbers) {
  std::uint8_t mask = 0;
  for (int n : numbers) mask = static_cast<std::uint8_t>(mask | (1u << n));
  return mask;
}

// Bit 0 is set in every row, so each family's engine or idle loop follows its car; the other bits
// pick out the numbered sounds that do so too.
constexpr std::array<CarFamilySounds, kCarFamilyCount> kFamilies{{
    {SoundId::AcherIdle1, Bits({0})},
    {SoundId::FireEngine, Bits({0, 2, 3})},
    {SoundId::IceEngine, Bits({0})},
    {SoundId::LightningEngine, Bits({0, 3})},
    {SoundId::RocketEngine, Bits({0})},
    {SoundId::HealthEngine, Bits({0, 2})},
    {SoundId::SwordEngine, Bits({0, 3, 4})},
    {SoundId::CraneEngine, Bits({0, 2})},
    {SoundId::PantherEngine, Bits({0})},
    {SoundId::PoisonEngine, Bits({0})},
    {SoundId::RhinoEngine, Bits({0})},
}};

}  // namespace

// Not range-checked: `id` must be a real sound, since Count is one past the last row.
const SoundInfo& InfoOf(SoundId id) { return kSounds[static_cast<std::size_t>(id)]; }
const CarFamilySounds& SoundsOf(CarFamily family) { return kFamilies[static_cast<std::size_t>(family)]; }

// The range is tested before SoundsOf is called, because that lookup indexes its table unchecked.
std::optional<SoundId> CarSound(CarFamily family, int soundNumber) {
  if (soundNumber < 0 || soundNumber > 4 || static_cast<std::size_t>(family) >= kCarFamilyCount) return std::nullopt;
  // Relies on each family's five ids being consecutive in SoundId. FireEngine is 14, so Fire with
  // number 3 gives 17, FireWeapon3. PantherExplose comes sixth in its group and has no sound
  // number: Panther's numbers run from 49 to 53, and it is 54.
  return static_cast<SoundId>(static_cast<int>(SoundsOf(family).first) + soundNumber);
}
