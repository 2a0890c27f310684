#include "combat/car_combat_view.hpp"

#include "combat/bullet.hpp"
#include "combat/player_attacked_manager.hpp"
#include "engine/core/game_object.hpp"
#include "match/car_combat_link.hpp"

namespace {

class CombatView : public CarCombatLink {
 public:
  std::optional<Status> StatusOf(const eng::GameObject& car) override {
    const auto* damage = car.GetComponent<PlayerAttackedManager>();
    if (!damage) return std::nullopt;
    return Status{damage->isStun, damage->isSlient, damage->isPushFar};
  }
  bool IsCarInfoplayer(const eng::GameObject& car) override {
    const auto* damage = car.GetComponent<PlayerAttackedManager>();
    return damage && damage->isCarInfoplayer;
  }
  bool SetCarInfoplayer(eng::GameObject& car) override {
    auto* damage = car.GetComponent<PlayerAttackedManager>();
    if (!damage) return false;
    damage->isCarInfoplayer = true;
    return true;
  }
  bool DefBuff(eng::GameObject& car, float percentDef, float time) override {
    auto* damage = car.GetComponent<PlayerAttackedManager>();
    if (!damage) return false;
    damage->DefBuff(percentDef, time);
    return true;
  }
  bool AddHealth(eng::GameObject& car, int addHealth) override {
    auto* damage = car.GetComponent<PlayerAttackedManager>();
    if (!damage) return false;
    damage->AddHealth(addHealth);
    return true;
  }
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
    if (shot.teamID) bullet->teamID = *shot.teamID;
    return true;
  }
};

}  // namespace

void RegisterCarCombatView() { CarCombatLink::Provide<CombatView>(); }
