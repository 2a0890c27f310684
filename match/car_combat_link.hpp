#pragma once
// What a car's synchronizers, profile and weapons read from and hand to the
// damage component, which the combat layer above provides. With no
// implementation registered, or an object without a damage component, the
// values read are zero and what is handed over is dropped.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/view_link.hpp"
#include "engine/core/game_object.hpp"

class Bullet;
class HealthManager;

class CarCombatLink : public ViewLink<CarCombatLink> {
 public:
  virtual ~CarCombatLink() = default;
  static CarCombatLink& Get() { return RegisteredOrEmpty(); }

  // The counters and name a car's attribute record carries.
  struct Attributes {
    std::string playerName;
    int maxHealth = 0, score = 0, kill = 0, deathNm = 0, supPortNm = 0;
  };

  // Health and shield of the car; 0 without a damage component.
  virtual int currentHealth(const eng::GameObject& /*car*/) { return 0; }
  virtual int extraHealth(const eng::GameObject& /*car*/) { return 0; }
  virtual void SetExtraHealth(eng::GameObject& /*car*/, int /*value*/) {}
  // A health pair read from the owner's state.
  virtual void DecodeCurrentHealth(eng::GameObject& /*car*/, std::int16_t /*currentHealth*/,
                                   std::int16_t /*extraHealth*/) {}

  // The counters to send; nullopt without a damage component.
  virtual std::optional<Attributes> AttributesOf(const eng::GameObject& /*car*/) { return std::nullopt; }
  // The counters and name bytes read from the owner's attribute record.
  virtual void DecodeReceiveData(eng::GameObject& /*car*/, std::int16_t /*maxHealth*/, std::int16_t /*score*/,
                                 std::int16_t /*kill*/, std::int16_t /*deathNm*/, std::int16_t /*support*/,
                                 const std::vector<std::uint8_t>& /*name*/) {}

  // Whether the match records of this car's player have arrived.
  virtual bool IsCarInfoplayer(const eng::GameObject& /*car*/) { return false; }
  // The match records of this car's player have arrived; false without a damage component.
  virtual bool SetCarInfoplayer(eng::GameObject& /*car*/) { return false; }

  // The status the weapons test before a cast; nullopt without a damage component.
  struct Status {
    bool isStun = false, isSlient = false, isPushFar = false;
  };
  virtual std::optional<Status> StatusOf(const eng::GameObject& /*car*/) { return std::nullopt; }
  // A timed shield of maxHealth x percentDef; false without a damage component.
  virtual bool DefBuff(eng::GameObject& /*car*/, float /*percentDef*/, float /*time*/) { return false; }
  // Heals the car; false without a damage component.
  virtual bool AddHealth(eng::GameObject& /*car*/, int /*addHealth*/) { return false; }

  // One hit through a car's hit entry (HealthManager::TakeDamage).
  struct Hit {
    std::string tagEffect;  // the impact effect to show; empty for none
    bool isCrane = false, isPoison = false, isCrane3 = false, isFirst = false;
  };
  virtual void TakeDamage(HealthManager& /*entry*/, Bullet* /*bullet*/, const Hit& /*hit*/) {}
  // A team mate's heal on the owner's client; nothing without a damage component.
  virtual void HealHealth(eng::GameObject& /*car*/, int /*addHealth*/) {}
  // The car's team (0 team A, 1 team B); 0 without a damage component.
  virtual int TeamOf(const eng::GameObject& /*car*/) { return 0; }

  // What a car hands a projectile before activating it.
  struct Shot {
    eng::GameObject* owner = nullptr;
    bool isBot = false;
    int star = 0;
    int typeTurret = 0;  // 0 Rote, 1 Region, 2 None
    float offset = 0, alpha = 0, percentBuffDame = 0;
    std::string userID;
    std::optional<int> teamID;      // set only in team matches
    std::optional<float> addRange;  // the shot's range bonus, when the weapon gives one
    // The crane hook's firing point and the weapon it tells when it is done.
    std::optional<eng::Vector3> vectorStart;
    eng::Component* craneWeapon = nullptr;
    // A homing missile's target car (none: it flies to `point`) and whether it deals damage.
    struct Missile {
      eng::GameObject* target = nullptr;
      eng::Vector3 point;
      bool hasDame = true;
    };
    std::optional<Missile> missile;
  };
  // Fills the projectile component of `projectile`; false when it has none.
  virtual bool ArmProjectile(eng::GameObject& /*projectile*/, const Shot& /*shot*/) { return false; }

  // The numbers a skill effect object carries once switched on (its
  // projectile component's); nullopt when it has none.
  struct Stats {
    float active_timeSkill = 0, dame_increase = 0, def_increase = 0, speed_increase = 0, health_increase = 0,
          active_dameSkill = 0, rankSkill = 0;
  };
  virtual std::optional<Stats> StatsOf(const eng::GameObject& /*projectile*/) { return std::nullopt; }

  // The way back of the own car after a free-for-all death: nameBtn "revival"
  // is the paid instant revival, any other the free respawn; `index` is the
  // number of paid revivals left before this one. False without a damage component.
  virtual bool RevivalButton(eng::GameObject& /*car*/, const std::string& /*nameBtn*/, int /*index*/) { return false; }
  // Reports the end of the free-for-all run ("io_endgame").
  virtual void IOEndGame(eng::GameObject& /*car*/) {}
};
