/*
 * Answers the match layer's questions and commands about cars and projectiles by finding the
 * combat component on the game object passed in, then reading or writing it. The view holds no
 * state, so each call stands alone and looks the component up afresh. When the component is
 * missing, queries give zero, false or an empty optional and commands change nothing. Hits are not
 * worked out here but routed to the bot or player entry of hit_entry.
 */
#include "combat/car_combat_view.hpp"

#include "car/profile_player.hpp"
#include "combat/bullet.hpp"
#include "combat/bullets/bullet_panther_car1.hpp"
#include "combat/hit_entry.hpp"
#include "combat/player_attacked_manager.hpp"
#include "engine/core/game_object.hpp"
#include "match/car_combat_link.hpp"
#include "match/manager/bot_parts.hpp"
#include "match/manager/game_manager.hpp"

namespace {

// The const of the car does not carry over to the result: the manager comes back mutable. It is
// null on an object that has none, so each caller tests it first.
AttackedManager* Manager(const eng::GameObject& car) { return car.GetComponent<AttackedManager>(); }

class CombatView : public CarCombatLink {
 public:
  // Zero means either no hit points left or no manager on the car; a caller that must tell them
  // apart can use AttributesOf, which is empty in the second case.
  int currentHealth(const eng::GameObject& car) override {
    const AttackedManager* m = Manager(car);
    return m ? m->currentHealth : 0;
  }
  int extraHealth(const eng::GameObject& car) override {
    const AttackedManager* m = Manager(car);
    return m ? m->extraHealth : 0;
  }
  void SetExtraHealth(eng::GameObject& car, int value) override {
    if (AttackedManager* m = Manager(car)) m->extraHealth = value;
  }
  void DecodeCurrentHealth(eng::GameObject& car, std::int16_t current, std::int16_t extra) override {
    if (AttackedManager* m = Manager(car)) m->DecodeCurrentHealth(current, extra);
  }

  // Returns a copy taken at the moment of the call. The values are matched by position, so their
  // order has to follow the fields of Attributes; swapping two counters would still compile.
  std::optional<Attributes> AttributesOf(const eng::GameObject& car) override {
    const AttackedManager* m = Manager(car);
    if (!m) return std::nullopt;
    return Attributes{m->playerName, m->maxHealth, m->score, m->kill, m->deathNm, m->supPortNm};
  }
  void DecodeReceiveData(eng::GameObject& car, std::int16_t maxHealth, std::int16_t score, std::int16_t kill,
                         std::int16_t deathNm, std::int16_t support, const std::vector<std::uint8_t>& name) override {
    if (AttackedManager* m = Manager(car)) m->DecodeReceiveData(maxHealth, score, kill, deathNm, support, name);
  }

  // The own car's flag is set once its player's records are in the match's
  // car data; a copy's as soon as its player (named by its attribute record)
  // has a record there.
  bool IsCarInfoplayer(const eng::GameObject& car) override {
    auto* m = car.GetComponent<PlayerAttackedManager>();
    if (!m) return false;
    // Once set, the flag answers at once and the list below is not scanned again. A match in that
    // scan sets the flag as it returns, so later calls end here.
    if (m->isCarInfoplayer) return true;
    const GameManager* match = GameManager::Instance.get();
    const auto* profile = car.GetComponent<ProfilePlayer>();
    // A profile without an ID must not reach the comparison, where it could equal a record that
    // also has none and set the flag for the wrong player.
    if (!match || !profile || profile->userID.empty()) return false;
    for (const GenericUserInfor& user : match->listGenericUsers)
      if (user.userID == profile->userID) return m->isCarInfoplayer = true;
    return false;
  }

  std::optional<Status> StatusOf(const eng::GameObject& car) override {
    const AttackedManager* m = Manager(car);
    if (!m) return std::nullopt;
    return Status{m->isStun, m->isSlient, m->isPushFar};
  }
  bool SetCarInfoplayer(eng::GameObject& car) override {
    auto* damage = car.GetComponent<PlayerAttackedManager>();
    if (!damage) return false;
    damage->isCarInfoplayer = true;
    return true;
  }
  // The result says only that the car had a manager to receive the call, not that the shield had
  // any effect. AddHealth answers in the same way.
  bool DefBuff(eng::GameObject& car, float percentDef, float time) override {
    AttackedManager* m = Manager(car);
    if (!m) return false;
    m->DefBuff(percentDef, time);
    return true;
  }
  bool AddHealth(eng::GameObject& car, int addHealth) override {
    AttackedManager* m = Manager(car);
    if (!m) return false;
    m->AddHealth(addHealth);
    return true;
  }

  void TakeDamage(HealthManager& entry, Bullet* bullet, const Hit& hit) override {
    // The HealthBot component alone decides the route; an entry without it is treated as a
    // player's.
    if (entry.GetComponent<HealthBot>())
      hit_entry::BotTakeDamage(entry, bullet, hit);
    else
      hit_entry::PlayerTakeDamage(entry, bullet, hit);
  }
  void HealHealth(eng::GameObject& car, int addHealth) override {
    // Unlike AddHealth, this acts only where the manager is this client's own, so a call made on
    // several clients is dropped on the others.
    AttackedManager* m = Manager(car);
    if (m && m->IsMine()) m->HealTeamMate(addHealth);
  }
  int TeamOf(const eng::GameObject& car) override {
    const AttackedManager* m = Manager(car);
    return m ? m->GetTeamID() : 0;
  }

  // Copies the shot onto the projectile and returns false, with nothing written, if it carries no
  // Bullet.
  bool ArmProjectile(eng::GameObject& projectile, const Shot& shot) override {
    auto* bullet = projectile.GetComponent<Bullet>();
    if (!bullet) return false;
    bullet->owner = shot.owner;
    bullet->isBot = shot.isBot;
    bullet->star = shot.star;
    bullet->typeTurret = shot.typeTurret;
    bullet->offset = shot.offset;
    bullet->alpha = shot.alpha;
    bullet->percentBuffDame = shot.percentBuffDame;
    bullet->userID = shot.userID;
    // The optional values overwrite the bullet only when the shot sets them; otherwise the bullet
    // keeps what it already held.
    if (shot.teamID) bullet->teamID = *shot.teamID;
    if (shot.addRange) bullet->addRange = *shot.addRange;
    if (shot.vectorStart) bullet->vectorStart = *shot.vectorStart;
    if (shot.craneWeapon) bullet->setParentShooterCrane(shot.craneWeapon);
    // Target data matters to one bullet type only. On another type the cast gives null, the data
    // is ignored and the call still returns true.
    if (shot.missile)
      if (auto* missile = dynamic_cast<Bullet_PantherCar1*>(bullet))
        missile->SetTarget(shot.missile->target, shot.missile->point, shot.missile->hasDame);
    return true;
  }
  std::optional<Stats> StatsOf(const eng::GameObject& projectile) override {
    const auto* b = projectile.GetComponent<Bullet>();
    if (!b) return std::nullopt;
    // Matched by position like Attributes, so this order must follow the fields of Stats.
    return Stats{b->active_timeSkill, b->dame_increase,    b->def_increase, b->speed_increase,
                 b->health_increase,  b->active_dameSkill, b->rankSkill};
  }

  // False means that the car has no PlayerAttackedManager, as with a car that carries only the
  // base manager; it says nothing about the outcome of the button.
  bool RevivalButton(eng::GameObject& car, const std::string& nameBtn, int index) override {
    auto* m = car.GetComponent<PlayerAttackedManager>();
    if (!m) return false;
    m->RevivalButton(nameBtn, index);
    return true;
  }
  void IOEndGame(eng::GameObject& car) override {
    if (auto* m = car.GetComponent<PlayerAttackedManager>()) m->IOEndGame();
  }
};

}  // namespace

void RegisterCarCombatView() { CarCombatLink::Provide<CombatView>(); }
