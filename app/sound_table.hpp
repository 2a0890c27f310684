#pragma once
// Every sound of the match's sound manager: its template field name, the
// pool tag it is handed out under, and how it is played.
#include <array>
#include <cstdint>
#include <optional>

// clang-format off
enum class SoundId : std::uint8_t {
  BgMusic1, CarExp, CarHit, Click, DoubleKill, TripleKill, QuadraKill, PentaKill, MegaKill,
  AcherIdle1, AcherShot, AcherSkill2, AcherSkill3, AcherSkill4,
  FireEngine, FireWeapon1, FireWeapon2, FireWeapon3, FireWeapon4,
  IceEngine, IceWeapon1, IceWeapon2, IceWeapon3, IceWeapon4,
  LightningEngine, LightningWeapon1, LightningWeapon2, LightningWeapon3, LightningWeapon4,
  RocketEngine, RocketWeapon1, RocketWeapon2, RocketWeapon3, RocketWeapon4,
  HealthEngine, HealthWeapon1, HealthWeapon2, HealthWeapon3, HealthWeapon4,
  SwordEngine, SwordWeapon1, SwordWeapon2, SwordWeapon3, SwordWeapon4,
  CraneEngine, CraneWeapon1, CraneWeapon2, CraneWeapon3, CraneWeapon4,
  PantherEngine, PantherWeapon1, PantherWeapon2, PantherWeapon3, PantherWeapon4, PantherExplose,
  PoisonEngine, PoisonWeapon1, PoisonWeapon2, PoisonWeapon3, PoisonWeapon4,
  RhinoEngine, RhinoWeapon1, RhinoWeapon2, RhinoWeapon3, RhinoWeapon4,
  Count
};
// clang-format on
constexpr std::size_t kSoundCount = static_cast<std::size_t>(SoundId::Count);

struct SoundInfo {
  const char* field;     // the template field (the current object is "crr" + field)
  const char* tag;       // pool tag
  bool quarterTemplate;  // its template gets a quarter of the effects volume
};

// Car families in the order of the car sound table; each has sound numbers
// 0 (the engine or idle loop) to 4.
enum class CarFamily : std::uint8_t {
  Archer,
  Fire,
  Ice,
  Lightning,
  Rocket,
  Health,
  Sword,
  Crane,
  Panther,
  Poison,
  Rhino
};
constexpr std::size_t kCarFamilyCount = 11;

struct CarFamilySounds {
  SoundId first;             // sound number 0; numbers 1 to 4 follow it
  std::uint8_t followsMask;  // bit n: sound number n follows its car
};

const SoundInfo& InfoOf(SoundId id);
const CarFamilySounds& SoundsOf(CarFamily family);
// The sound of a car family's sound number 0..4; nothing outside that range.
std::optional<SoundId> CarSound(CarFamily family, int soundNumber);
