#include "app/sound_table.hpp"

namespace {

constexpr std::array<SoundInfo, kSoundCount> kSounds{{
    {"bgMucsic1", "MusicBg1", false, false},
    {"carExp", "Car_explosion", true, false},
    {"Car_hit", "Car_hit", false, false},
    {"click", "ClickSound", false, false},
    {"doubleKill", "DoubleKill", false, true},
    {"tripleKill", "TripleKill", false, true},
    {"quadraKill", "QuadraKill", false, true},
    {"pentalKill", "PentaKill", false, true},
    {"megaKill", "MegaKill", false, true},
    {"acher_idle1", "acher_idle1", true, false},
    {"acher_shot", "acher_shot", false, false},
    {"acher_skill2", "acher_skill2", false, false},
    {"acher_skill3", "acher_skill3", false, false},
    {"acher_skill4", "acher_skill4", false, false},
    {"Fire_Engine", "Fire_Engine", true, false},
    {"Fire_Weapon1", "Fire_Weapon1", false, false},
    {"Fire_Weapon2", "Fire_Weapon2", false, false},
    {"Fire_Weapon3", "Fire_Weapon3", false, false},
    {"Fire_Weapon4", "Fire_Weapon4", false, false},
    {"Ice_engine", "Ice_engine", true, false},
    {"Ice_weapon1", "Ice_weapon1", false, false},
    {"Ice_weapon2", "Ice_weapon2", false, false},
    {"Ice_weapon3", "Ice_weapon3", false, false},
    {"Ice_weapon4", "Ice_Weapon4", false, false},
    {"Lighning_Engine", "Lighning_Engine", true, false},
    {"Lighning_Weapon1", "Lighning_Weapon1", false, false},
    {"Lighning_Weapon2", "Lighning_Weapon2", false, false},
    {"Lighning_Weapon3", "Lighning_Weapon3", false, false},
    {"Lighning_Weapon4", "Lighning_Weapon4", false, false},
    {"Rocket_engine", "Rocket_engine", true, false},
    {"Rocket_weapon1", "Rocket_weapon1", false, false},
    {"Rocket_weapon2", "Rocket_weapon2", false, false},
    {"Rocket_weapon3", "Rocket_weapon3", false, false},
    {"Rocket_weapon4", "Rocket_Weapon4", false, false},
    {"Health_engine", "Health_Engine", true, false},
    {"Health_weapon1", "Health_Weapon1", false, false},
    {"Health_weapon2", "Health_Weapon2", false, false},
    {"Health_weapon3", "Health_Weapon3", false, false},
    {"Health_weapon4", "Health_Weapon4", false, false},
    {"Sword_engine", "SWORD_Engine", true, false},
    {"Sword_weapon1", "SWORD_Weapon1", false, false},
    {"Sword_weapon2", "SWORD_Weapon2", false, false},
    {"Sword_weapon3", "SWORD_Weapon3", false, false},
    {"Sword_weapon4", "Sword_Weapon4", false, false},
    {"Crane_engine", "Crane_Engine", true, false},
    {"Crane_weapon1", "Crane_Weapon1", false, false},
    {"Crane_weapon2", "Crane_Weapon2", false, false},
    {"Crane_weapon3", "Crane_Weapon3", false, false},
    {"Crane_weapon4", "Crane_Weapon4", false, false},
    {"Panther_engine", "Panther_engine", true, false},
    {"Panther_weapon1", "Panther_weapon1", false, false},
    {"Panther_weapon2", "Panther_weapon2", false, false},
    {"Panther_weapon3", "Panther_weapon3", false, false},
    {"Panther_weapon4", "Panther_weapon4", false, false},
    {"Panther_Explose", "Panther_Explose", false, false},
    {"Possion_engine", "Possion_Engine", true, false},
    {"Possion_weapon1", "Possion_Weapon1", false, false},
    {"Possion_weapon2", "Possion_Weapon2", false, false},
    {"Possion_weapon3", "Possion_Weapon3", false, false},
    {"Possion_weapon4", "Possion_Weapon4", false, false},
    {"Rhino_engine", "Rhino_Engine", true, false},
    {"Rhino_weapon1", "Rhino_Weapon1", false, false},
    {"Rhino_weapon2", "Rhino_Weapon2", false, false},
    {"Rhino_weapon3", "Rhino_Weapon3", false, false},
    {"Rhino_weapon4", "Rhino_Weapon4", false, false},
}};

constexpr std::uint8_t Bits(std::initializer_list<int> numbers) {
  std::uint8_t mask = 0;
  for (int n : numbers) mask = static_cast<std::uint8_t>(mask | (1u << n));
  return mask;
}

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

const SoundInfo& InfoOf(SoundId id) { return kSounds[static_cast<std::size_t>(id)]; }
const CarFamilySounds& SoundsOf(CarFamily family) { return kFamilies[static_cast<std::size_t>(family)]; }

std::optional<SoundId> CarSound(CarFamily family, int soundNumber) {
  if (soundNumber < 0 || soundNumber > 4 || static_cast<std::size_t>(family) >= kCarFamilyCount) return std::nullopt;
  return static_cast<SoundId>(static_cast<int>(SoundsOf(family).first) + soundNumber);
}
