/*
 * Carries a hit on a car through to its results: damage, health display, death, support and kill
 * credit. PlayerTakeDamage and BotTakeDamage are the two entries; each first drops hits that this
 * client should not handle, then calls CheckDamage and stops if the victim still has hit points.
 * Only a fatal hit goes on to the death count, the mode's own handling and the shooter's score.
 * Nothing is stored here: the state lives in the AttackedManager of victim and shooter, and the
 * mode comes from GameManager. Several steps go out as an RPC when the car has a view with a
 * nonzero ID and otherwise run locally.
 */
#include "combat/hit_entry.hpp"

#include <string>
#include <vector>

#include "car/profile_player.hpp"
#include "combat/attacked_manager.hpp"
#include "combat/bullet.hpp"
#include "common/manage_event_log.hpp"
#include "engine/core/game_object.hpp"
#include "match/car_sound_link.hpp"
#include "match/health_player.hpp"
#include "match/manager/bot_parts.hpp"
#include "match/manager/game_manager.hpp"
#include "match/manager/restore_player.hpp"
#include "match/team/flag_link.hpp"
#include "platform/room/network_view.hpp"

using plat::room::RpcTarget;

namespace hit_entry {
namespace {

// Without a running match the mode is NONE, so the team steps are skipped and a death gets no
// handling by mode.
ModeType Mode() {
  const GameManager* match = GameManager::Instance.get();
  return match ? match->modeGame : ModeType::NONE;
}

// A car with no view, or with view ID 0, is not networked and so counts as this client's own.
bool Owns(const eng::GameObject& car) {
  const auto* view = car.GetComponent<plat::room::NetworkView>();
  return !view || view->viewId() == 0 || view->IsMine();
}

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The killer's car type and star for the death log.
std::pair<int, int> KillerCar(const eng::GameObject* shooter) {
  // Zeros remain when there is no shooter or no usable profile. A bot profile is looked at last,
  // so it wins over a player profile on the same car.
  std::pair<int, int> car{0, 0};
  if (!shooter) return car;
  if (const auto* profile = shooter->GetComponent<ProfilePlayer>()) car = {profile->carID, profile->star};
  if (const auto* bot = shooter->GetComponent<ProfileBotController>()) {
    const int order = bot->Bot.Order;
    // Order is used as an index only after this check: with three cars in the list, 0 to 2 are
    // read, while -1 or 3 leaves the pair as it was.
    if (bot->Bot.listCar && order >= 0 && static_cast<std::size_t>(order) < bot->Bot.listCar->size()) {
      const auto& entry = (*bot->Bot.listCar)[static_cast<std::size_t>(order)];
      car = {entry.carId, entry.star};
    }
  }
  return car;
}

// A victim without a ProfilePlayer is logged with the carID of its manager and star 0.
void LogDeath(const char* mode, const AttackedManager& victim, const eng::GameObject* shooter) {
  const auto* profile = victim.GetComponent<ProfilePlayer>();
  const auto [killerCar, killerStar] = KillerCar(shooter);
  if (ManageEventLog* log = ManageEventLog::Instance())
    log->SendPlayerDeath(mode, profile ? profile->carID : victim.carID, profile ? profile->star : 0, killerCar,
                         killerStar);
}

}  // namespace

// Applies one hit and returns the damage. Callers read currentHealth afterwards to learn whether
// the victim survived, so the health update must be finished before this returns. A null bullet
// goes through the calculation with a skill damage of 0.
int CheckDamage(AttackedManager& victim, Bullet* bullet, bool isBot, AttackedManager* enemyShooter) {
  const bool team = Mode() == ModeType::TEAM;
  // Sent by a client that owns either car. The victim's ID recorded here is the same one that
  // CheckSupport hands to the shooter's team mates when the victim dies.
  if (team && enemyShooter && (victim.IsMine() || enemyShooter->IsMine())) {
    if (auto* shooterView = enemyShooter->GetComponent<plat::room::NetworkView>(); shooterView && shooterView->viewId())
      shooterView->RPC("RPC_SaveTimeSpan", RpcTarget::All, Bytes(victim.GetUId()));
  }
  const int damage = victim.CalculateDamage(bullet ? bullet->damageSkill : 0);
  // A hit breaks off the victim's flag activation: a bot cancels it itself,
  // a player's car through the flag.
  if (FlagLink* flag = FlagLink::instance.get();
      team && flag && flag->isActing() && flag->GetCarActiveFlag() == &victim.gameObject()) {
    if (victim.GetComponent<ProfilePlayer>())
      flag->UnActiveFlag();
    else
      victim.UnActive();
  }
  // The running total and CheckBestDame belong to team mode; BestDame is told in every mode.
  if (enemyShooter) {
    if (team) {
      enemyShooter->AddTotalDame(damage);
      enemyShooter->CheckBestDame(damage);
    }
    enemyShooter->BestDame(damage);
  }
  victim.SetCurrentHealth();
  // A bot's hit, or one on the own car, is shown on all clients. A copy that is idle-paused shows
  // it on this client only, and any other copy shows nothing. The amount is passed as a 16-bit
  // integer, so it holds up to 32767.
  if (isBot || victim.IsMine()) {
    if (auto* view = victim.GetComponent<plat::room::NetworkView>(); view && view->viewId())
      view->RPC("Rpc_ShowHealth", RpcTarget::All, static_cast<std::int16_t>(damage), false);
    else
      victim.Rpc_ShowHealth(static_cast<std::int16_t>(damage), false);
  } else if (victim.isIdlePause) {
    victim.Rpc_ShowHealth(static_cast<std::int16_t>(damage), false);
  }
  return damage;
}

void CheckSupport(AttackedManager& victim, Bullet* bullet) {
  RestorePlayer* registry = RestorePlayer::Instance.get();
  if (!registry) return;
  const std::string victimID = victim.GetUId();
  const eng::GameObject* shooter = bullet ? bullet->owner.get() : nullptr;
  if (!shooter) return;
  // The enemies of the victim's team are the shooter's side. The shooter is skipped because the
  // kill is already his, and each remaining car's manager decides for itself whether it earned
  // support.
  for (const auto& entry : registry->GetTeamEnemy(victim.GetTeamID())) {
    eng::GameObject* car = entry.get();
    if (!car || car == shooter) continue;
    if (auto* mate = car->GetComponent<AttackedManager>()) mate->CheckSupport(victimID);
  }
}

void PlayerTakeDamage(HealthManager& entry, Bullet* bullet, const CarCombatLink::Hit& hit) {
  auto* victim = entry.GetComponent<AttackedManager>();
  if (!victim) return;
  const bool ownsVictim = victim->IsMine();
  // Normally only the victim's own client handles the hit. While the victim is idle-paused, other
  // clients go on as well, which is why the steps after a death check again who may report it.
  if (!ownsVictim && !victim->isIdlePause) return;
  // A car with no hit points left takes no further hit: no second death,
  // kill credit or report.
  if (victim->currentHealth <= 0) return;
  if (!hit.isPoison) victim->ShowBulletEffect(bullet, hit.tagEffect, hit.isCrane, hit.isCrane3, hit.isFirst);
  // The shooter may be missing; the hit still counts, but no one is credited.
  eng::GameObject* shooterCar = bullet ? bullet->owner.get() : nullptr;
  AttackedManager* shooter = shooterCar ? shooterCar->GetComponent<AttackedManager>() : nullptr;
  const int damage = CheckDamage(*victim, bullet, false, shooter);
  // The hit sound is for survivors only, and only from kHitSoundDamage upwards; a fatal hit leaves
  // this block unentered.
  if (victim->currentHealth > 0) {
    if (damage >= kHitSoundDamage) CarSoundLink::Get().PlayHit(victim->transform());
    return;
  }
  const bool bulletIsMine = shooterCar && Owns(*shooterCar);
  // Picks who counts the death, so that AddDeath is not sent by each client that gets this far.
  // Take an idle-paused victim seen by the shooter's client and by a third one: both arrive here,
  // but bulletIsMine is true only on the first, so the third sends nothing.
  const bool judgedHere = (ownsVictim && !victim->isDie) || (victim->isIdlePause && bulletIsMine);
  if (judgedHere) {
    if (auto* view = victim->GetComponent<plat::room::NetworkView>(); view && view->viewId())
      view->RPC("AddDeath", RpcTarget::All);
    else
      ++victim->deathNm;
  }
  victim->SetDead();
  switch (Mode()) {
    case ModeType::TEAM:
      if (judgedHere) CheckSupport(*victim, bullet);
      victim->SetInforData(bulletIsMine);
      LogDeath("team_mate", *victim, shooterCar);
      break;
    case ModeType::IO:
      victim->SetDeadIO(bulletIsMine);
      LogDeath("free_fight", *victim, shooterCar);
      break;
    // DEMO passes false whoever fired, and it logs no death.
    case ModeType::DEMO: victim->SetDeadIO(false); break;
    default: break;
  }
  victim->SpawnDeadCar();
  // What follows is kill credit alone. A death without a shooter has already been handled and its
  // dead car spawned.
  if (!shooter) return;
  const bool hasProfile = victim->GetComponent<ProfilePlayer>() != nullptr;
  bool credit = false;
  if (ownsVictim) {
    // isDie is read again here, after SetDead and the mode's handling, so whatever those calls do
    // to it also decides the credit.
    credit = !victim->isDie && hasProfile;
  } else if (victim->isIdlePause && bulletIsMine && hasProfile) {
    if (auto* view = victim->GetComponent<plat::room::NetworkView>(); view && view->viewId())
      view->RPC("RPC_Die", RpcTarget::All);
    credit = true;
  }
  if (credit) shooter->Rpc_TakeScore(Bytes(victim->userID));
}

// The bot's version is stricter about who handles the hit: only the owning client, and only once
// the bot is ready, with no exception for idle pause. As a single client gets through, the death
// needs no further check on who reports it.
void BotTakeDamage(HealthManager& entry, Bullet* bullet, const CarCombatLink::Hit& hit) {
  auto* victim = entry.GetComponent<AttackedManager>();
  if (!victim || !victim->IsMine() || !victim->IsReady()) return;
  // A bot with no hit points left takes no further hit: no second death,
  // kill credit or respawn.
  if (victim->currentHealth <= 0) return;
  if (!hit.isPoison) victim->ShowBulletEffect(bullet, hit.tagEffect, hit.isCrane, hit.isCrane3, hit.isFirst);
  eng::GameObject* shooterCar = bullet ? bullet->owner.get() : nullptr;
  AttackedManager* shooter = shooterCar ? shooterCar->GetComponent<AttackedManager>() : nullptr;
  const int damage = CheckDamage(*victim, bullet, true, shooter);
  if (victim->currentHealth > 0) {
    if (damage >= kHitSoundDamage) CarSoundLink::Get().PlayHit(victim->transform());
    return;
  }
  if (auto* view = victim->GetComponent<plat::room::NetworkView>(); view && view->viewId())
    view->RPC("AddDeath", RpcTarget::All);
  else
    ++victim->deathNm;
  if (Mode() == ModeType::TEAM) {
    CheckSupport(*victim, bullet);
    if (auto* view = victim->GetComponent<plat::room::NetworkView>(); view && view->viewId())
      view->RPC("Rpc_AddData", RpcTarget::All);
  }
  victim->SetDead();
  // A bot is credited under its profile name, where a player's car uses its userID.
  if (const auto* profile = victim->GetComponent<ProfileBotController>(); shooter && profile)
    shooter->Rpc_TakeScore(Bytes(rec::TextString(profile->Bot.Name)));
  // Respawn comes last, so the count, the support and the score are all settled while the bot is
  // still in its dead state.
  victim->Respawn();
}

}  // namespace hit_entry
