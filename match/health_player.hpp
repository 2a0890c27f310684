#pragma once
// The hit entry of a car: every projectile hit and every poison tick reaches a
// car through its HealthManager's TakeDamage. HealthPlayer is the player
// car's; its presence marks an object tagged "Player" as a player car (the
// battle report counts those). The judging, damage and death sequence belong
// to the combat layer, which answers through CarCombatLink.
#include <string>

#include "engine/core/world.hpp"
#include "match/car_combat_link.hpp"
#include "match/hit_entry.hpp"

class Bullet;  // the projectile component

class HealthManager : public eng::Component, public HitEntry {
 public:
  // What a projectile calls (HitEntry), handed to the operations below.
  void TakeDamage(Bullet& bullet, const std::string& tagEffect, bool isCrane, bool isPoison, bool isCrane3,
                  bool isFirst) final {
    TakeDamage(&bullet, tagEffect, isCrane, isPoison, isCrane3, isFirst);
  }
  void TakeDameTut(Bullet& bullet, const std::string& tagEffect) final { TakeDameTut(&bullet, tagEffect); }

  // One hit: `bullet` may be null (a projectile already gone); `tagEffect`
  // names the impact effect to show, empty for none.
  virtual void TakeDamage(Bullet* /*bullet*/, const std::string& /*tagEffect*/, bool /*isCrane*/, bool /*isPoison*/,
                          bool /*isCrane3*/, bool /*isFirst*/) {}
  // The tutorial's hit; nothing for player cars.
  virtual void TakeDameTut(Bullet* /*bullet*/, const std::string& /*tagEffect*/) {}

  // A team mate's heal, applied on the car owner's client only.
  void HealHealth(int addHealth) { CarCombatLink::Get().HealHealth(gameObject(), addHealth); }
  int GetTeamID() const override { return CarCombatLink::Get().TeamOf(gameObject()); }
};

class HealthPlayer : public HealthManager {
 public:
  using HealthManager::TakeDamage;
  void TakeDamage(Bullet* bullet, const std::string& tagEffect, bool isCrane, bool isPoison, bool isCrane3,
                  bool isFirst) override {
    CarCombatLink::Get().TakeDamage(*this, bullet, {tagEffect, isCrane, isPoison, isCrane3, isFirst});
  }
};
