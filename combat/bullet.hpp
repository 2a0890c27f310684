#pragma once
// The component of every pooled projectile, beam, area and hook. The shooting
// car takes an inactive object from the pool, places it, sets who fired it and
// activates it. On activation the projectile loads its skill's numbers once
// (from the shooter's match record, else the menu catalogue), rolls its
// damage, flies straight along its forward direction for its range, hands
// every car it touches to that car's hit entry, deals repeating area damage
// when it is an area, shows its impact effect and returns to the pool by
// switching itself off. Variants override the despawn, hit and visual steps.
#include <string>
#include <vector>

#include "data/records/car_records.hpp"
#include "data/records/match_records.hpp"
#include "engine/core/world.hpp"
#include "engine/math/vector.hpp"
#include "engine/physics/physics_listener.hpp"
#include "engine/physics/rigidbody.hpp"
#include "match/pool/pooled_shot.hpp"

class HitEntry;

class Bullet : public eng::Component, public eng::PhysicsListener, public PooledShot {
 public:
  // How the flight distance is corrected for the muzzle's position.
  enum TypeTurret : int { Rote = 0, Region = 1, None = 2 };
  static constexpr float distance_unit = 2.5f;  // world units per range unit

  // Loaded from the shooter's car record (damage and range recomputed per shot).
  int skillID = 0;
  int damageSkill = 0;
  float rankSkill = 0;
  float active_dameSkill = 0;  // seconds between area ticks (0: 0.3 after the second)
  float active_timeSkill = 0;
  float active_areaSkill = 0;
  float slow_timeSkill = 0, stun_timeSkill = 0, silent_timeSkill = 0, bomb_timeSkill = 0;
  float health_increase = 0, def_increase = 0, speed_increase = 0, dame_increase = 0;
  float cast_time = 0, duration_time = 0;
  float critical = 0;  // critical-hit chance in percent
  int maxHealth = 0;

  // Set by the shooter before activation.
  eng::Ref<eng::GameObject> owner;
  int teamID = 0;  // set only in team matches
  bool isBot = false;
  int star = 1;
  eng::Vector3 vectorStart;
  std::string userID;
  int botID = 0;
  float offset = 0;  // horizontal distance from the car's centre to the muzzle
  float alpha = 0;   // turret angle in degrees (TypeTurret None)
  int typeTurret = None;
  float percentBuffDame = 0;
  float addRange = 0;

  // Set on the template.
  int carID = 0;
  int skillIndex = 0;  // 0 basic attack, 1 to 3 the skills
  std::string tagEffect;
  bool isCrane = false;
  bool isSetParticle = false;
  bool isOnlyGetData = false;
  bool catchTriggerStay = false;
  bool dontDisable = false;
  bool isTriggerMap = true;
  float speed = 20;  // world units per second

  // As loaded, before the shot's bonus and critical roll.
  int originalDamage = 0;
  float originalRange = 0;
  bool isGetData = false;

  eng::Ref<eng::Rigidbody> rib;  // looked up once

  // Cars inside an area and the seconds until each one's next tick.
  std::vector<std::string> listObject;
  std::vector<float> listCountTime;

  // The crane weapons to release when a hook ends.
  eng::Ref<eng::Component> playershootercrane;
  eng::Ref<eng::Component> botShooterCrane;

  // Loading the numbers (once per object).
  void AddData(int carID);
  void SetProfile(int carID);
  void SetProfileBot(int carID);
  void GetLocalData(int CarID, int star);
  void SetData(const GenericCarInfor& carDetail);
  void SetLocalData(const RovarkGenericInfor::GenericCarInforDetail& carDetail, int star);

  void CriticalDame();
  void AddDame(float percentBuffDame);
  void AddRange(float addRange);
  // The flight distance in world units. A distance that would be NaN or
  // negative (the muzzle beyond the range, a zero range) is the plain range.
  float GetDistanceFly();

  virtual void InitializeBullet(eng::Vector3 originalDirection, float lag);
  virtual eng::Routine Despawn();
  virtual void SetParticle() {}
  virtual void DisableBullet();
  virtual void ShowEffectEx();
  void ShowCraneEnd();

  void setParentShooterCrane(eng::Component* weapon) { playershootercrane = weapon; }
  void setParentShooterCraneBot(eng::Component* weapon, bool bot) {
    botShooterCrane = weapon;
    isBot = bot;
  }

  eng::GameObject* ShotOwner() const override { return owner.get(); }

  void OnEnable() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerStay(eng::Collider& other) override;

 protected:
  // The hit entry of the car `other` belongs to, when the projectile may hit
  // it: not the shooter's own car, not a bot's sensor, not a team mate.
  HitEntry* HittableEntry(eng::Collider& other);
  // Shows the pooled effect `tag` at the projectile with no rotation.
  void ShowPooledEffect(const std::string& tag);

 private:
  // What both loading steps end with.
  void FinishLoading();
};
