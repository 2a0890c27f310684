#pragma once
// The judging of one hit on a player car (HealthPlayer::TakeDamage), the
// damage step every car's hit entry shares, and the assists at a kill.
//
// Who judges: the victim owner's client; while that owner is paused, every
// client whose own copy of a projectile hits, with the death and kill credit
// handled by the client that owns the shooter.
#include "match/car_combat_link.hpp"

class AttackedManager;
class Bullet;
class HealthManager;

namespace hit_entry {

// A hit of at least this much that a car survives plays the car-hit sound.
inline constexpr int kHitSoundDamage = 150;

void PlayerTakeDamage(HealthManager& entry, Bullet* bullet, const CarCombatLink::Hit& hit);
// A hit on a bot, judged on the bot's owner once its profile is ready; at
// zero health the bot dies once: the death, the kill credit, the respawn.
void BotTakeDamage(HealthManager& entry, Bullet* bullet, const CarCombatLink::Hit& hit);
// Applies one hit's damage to the victim and returns it.
int CheckDamage(AttackedManager& victim, Bullet* bullet, bool isBot, AttackedManager* enemyShooter);
// Offers every other car of the killer's team an assist on the victim.
void CheckSupport(AttackedManager& victim, Bullet* bullet);

}  // namespace hit_entry
