#pragma once
// The damage manager of a car. This holds the battle-reward values that the
// end-of-battle replies write for the end screens, the status the weapons
// test before a cast, and the health with its timed shields; the combat flow
// fills in the rest.
#include <cstdint>
#include <vector>

#include "engine/core/routine.hpp"
#include "engine/core/world.hpp"

class PlayerAttackedManager : public eng::Component {
 public:
  // Coin and gem amounts are 64-bit, as the wallet's are.
  std::int64_t coinUser = 0;    // the user's coin total
  std::int64_t gemUser = 0;     // the user's gem total
  std::int64_t respawnGem = 0;  // gem price of a respawn (free-for-all)
  std::int64_t gifCoin = 0;     // coins won in the battle
  int typeBox = 0;

  // Stunned, silenced, pushed away.
  bool isStun = false, isSlient = false, isPushFar = false;
  int maxHealth = 0, currentHealth = 0, extraHealth = 0;
  // The match records of the car's player have arrived; the car's profile
  // waits for this (or its own time limit) before it takes its statistics.
  bool isCarInfoplayer = false;

  // When the car's statistics are known: a shield of maxHealth x percentDef
  // for `time` seconds; each call is its own entry with its own timer.
  void DefBuff(float percentDef, float time);
  // Heals by addHealth, never past maxHealth; nothing when the bar is full.
  void AddHealth(int addHealth);

 private:
  eng::Routine RemoveShield(int amount, float time);
};
