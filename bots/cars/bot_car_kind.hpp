#pragma once
// What tells one bot car type from another where a table can say it: the
// delivery type of each attack, the combo draws, the reach corrections, the
// projectiles of the plain shooting attacks, the sound family and the
// animation states. Each car type has one constant of this kind; the attack
// frame reads it, so eleven car types share one mechanism.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "bots/bot_controller.hpp"
#include "match/car_sound_link.hpp"

struct BotCombo {
  int first = 0;
  // The second attack: the only entry, or the entry a coin (two entries) or a
  // draw of three picks; with `fromReady` a random ready attack among them.
  std::array<int, 3> second{};
  int count = 1;
  bool fromReady = false;
  bool isBuff = false;
};

// A corrected squared reach: attack `target` takes `scale` times the squared
// reach of attack `source`, or `scale` itself when `source` is 0.
struct BotReachFix {
  int target = 0, source = 0;
  float scale = 1;
};

// A plain shooting attack: a projectile of `tag` from spawn point `spawn`,
// turned as the spawn point or not turned, with the muzzle's horizontal
// offset measured and passed or 0; then the car's follow-up `flash` (-1: none).
struct BotShot {
  int attack = 0;
  std::string_view tag;
  int spawn = 1;
  bool spawnRotation = true;
  bool measureOffset = true;
  int flash = -1;
  bool flashOnlyWhenSpawned = false;
};

struct BotCarKind {
  std::array<BotController::TypeSkill, 4> types{};
  std::vector<BotCombo> combos;
  std::vector<BotReachFix> reach;
  std::vector<BotShot> shots;
  CarSoundLink::Family family{};
  // Animation states of indexes 1 to 4 (empty: nothing); with `anyIndex` every
  // index plays the first.
  std::array<std::string_view, 4> anims{};
  bool anyIndex = false;

  const BotShot* ShotOf(int attack) const {
    for (const BotShot& s : shots)
      if (s.attack == attack) return &s;
    return nullptr;
  }
};

// The car types' constants, one per class.
namespace bot_kinds {
const BotCarKind& Sword();
const BotCarKind& Rhino();
const BotCarKind& Fire();
const BotCarKind& Poison();
const BotCarKind& Panther();
const BotCarKind& Crane();
const BotCarKind& Rocket();
const BotCarKind& Lightning();
const BotCarKind& Ice();
const BotCarKind& Health();
const BotCarKind& Ancher();

// The kinds by name ("Ice", ...): the eleven car types' and the variants that
// name a base kind and change only what differs; nullptr for any other name.
const BotCarKind* Named(std::string_view name);
}  // namespace bot_kinds
