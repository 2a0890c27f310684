// Start-up, range loading, the cast entry with its remote call, and the
// common cast of car types without a weapon class of their own.
#include "car/weapons/player_shooter_manager.hpp"

#include <any>
#include <string>

#include "car/player_controller.hpp"
#include "car/profile_player.hpp"
#include "car/weapons/skill_player_in_game.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "match/car_combat_link.hpp"
#include "match/manager/bot_parts.hpp"
#include "match/sync/sync_transform.hpp"
#include "platform/room/network_view.hpp"

// Adds the network view when the car has none, so callers use the result without a null check.
plat::room::NetworkView* PlayerShooterManager::View() {
  return gameObject().GetOrAddComponent<plat::room::NetworkView>();
}

// Picks the step of the loop that is running, so the turret smoothing keeps its pace from both
// frame and fixed updates.
float PlayerShooterManager::StepTime() const {
  const auto& clock = world().clock();
  return clock.inFixedStep ? clock.fixedDeltaTime : clock.deltaTime;
}

void PlayerShooterManager::Awake() {
  profile = gameObject().GetComponent<ProfilePlayer>();
  control = gameObject().GetComponent<PlayerController>();
  syncTransform = gameObject().GetComponent<SyncTransform>();
  // A body that is already set is kept; the car's own is only the fallback.
  if (!rid) rid = gameObject().GetComponent<eng::Rigidbody>();
  plat::room::NetworkView* view = View();
  // The names must match the strings given to RPC in AttackSkill and RotateTurretCrane2, or the
  // calls find no handler.
  view->RegisterRpc("Rpc_AttackSkill", &PlayerShooterManager::Rpc_AttackSkill, this);
  view->RegisterRpc("OnTurretRotationCrane2", &PlayerShooterManager::OnTurretRotationCrane2, this);
  // The damage component sends "OnDie" to the car's components when it is taken out.
  OnMessage("OnDie", [this](const std::any&) { OnDie(); });
}

void PlayerShooterManager::Start() {
  isAllReadyRange = false;
  // Read once here; the cast, aim and ring code tests this stored flag rather than asking the view
  // again.
  isMine = View()->IsMine();
  if (isMine) Rpc_PlaySound(0);
  StartCoroutine(GetRangeSkill());
}

// Waits for the profile's car data before reading ranges from it. Until then the ranges are not
// loaded and the bonus lists are unset.
eng::Routine PlayerShooterManager::GetRangeSkill() {
  co_await eng::WaitUntil([this] {
    const ProfilePlayer* p = profile.get();
    return p && p->isCarInfoplayer;
  });
  const ProfilePlayer& p = *profile;
  // The buff methods take a set list as the sign that loading is done, so bonuses begin at 0 for
  // each skill here.
  listPercentDameSkills = std::vector<float>(kSkills, 0.0f);
  listAddRanges = std::vector<float>(kSkills, 0.0f);
  rangeSkill0 = p.GetRangeSkill(0);
  rangeSkill1 = p.GetRangeSkill(1);
  rangeSkill2 = p.GetRangeSkill(2);
  rangeSkill3 = p.GetRangeSkill(3);
  activeAreaSkill1 = p.GetActiveArea(1);
  activeAreaSkill2 = p.GetActiveArea(2);
  activeAreaSkill3 = p.GetActiveArea(3);
  radiusShoot = rangeSkill0 * kDistanceUnit;
  SetScaleRegionSkill();
}

void PlayerShooterManager::SetScaleRegionSkill() {
  // The ring is flat: a range of 10 gives a scale of 11.33 in x and y and leaves z at 1.
  const auto scale = [](float r) { return eng::Vector3{r * 1.133f, r * 1.133f, 1}; };
  scaleRegionSkill0 = scale(rangeSkill0);
  scaleRegionSkill1 = scale(rangeSkill1);
  scaleRegionSkill2 = scale(rangeSkill2);
  scaleRegionSkill3 = scale(rangeSkill3);
  // Start clears this flag, so it turns true once the ranges have been loaded and scaled; range
  // buffs come through here again.
  isAllReadyRange = true;
}

// ---- per-skill look-ups ------------------------------------------------

float PlayerShooterManager::RangeOf(int index) const {
  switch (index) {
    case 0: return rangeSkill0;
    case 1: return rangeSkill1;
    case 2: return rangeSkill2;
    case 3: return rangeSkill3;
    default: return 0;
  }
}

float PlayerShooterManager::ActiveAreaOf(int index) const {
  switch (index) {
    case 1: return activeAreaSkill1;
    case 2: return activeAreaSkill2;
    case 3: return activeAreaSkill3;
    default: return 0;
  }
}

// Null means the skill has no spawn point or the index is unknown; PlayAttackSkill then uses the
// car's own transform.
eng::Transform* PlayerShooterManager::SpawnPointOf(int index) const {
  switch (index) {
    case 0: return positionSpawnSkill0 ? &positionSpawnSkill0->transform() : nullptr;
    case 1: return positionSpawnSkill1 ? &positionSpawnSkill1->transform() : nullptr;
    case 2: return positionSpawnSkill2 ? &positionSpawnSkill2->transform() : nullptr;
    case 3: return positionSpawnSkill3 ? &positionSpawnSkill3->transform() : nullptr;
    default: return nullptr;
  }
}

float PlayerShooterManager::OffsetOf(int index) const {
  switch (index) {
    case 0: return offset0;
    case 1: return offset1;
    case 2: return offset2;
    case 3: return offset3;
    default: return 0;
  }
}

eng::Vector3 PlayerShooterManager::ScaleRegionOf(int index) const {
  switch (index) {
    case 0: return scaleRegionSkill0;
    case 1: return scaleRegionSkill1;
    case 2: return scaleRegionSkill2;
    case 3: return scaleRegionSkill3;
    default: return {1, 1, 1};
  }
}

float PlayerShooterManager::PercentDameOf(int index) const {
  // Casts may come before the lists are loaded, in which case the bonus is simply 0.
  if (!listPercentDameSkills || index < 0 || index >= static_cast<int>(listPercentDameSkills->size())) return 0;
  const float bonus = (*listPercentDameSkills)[static_cast<std::size_t>(index)];
  return bonus > 0 ? bonus : 0;
}

std::string PlayerShooterManager::BulletNameOf(int index) const {
  if (index < 0 || index >= static_cast<int>(lstbulletName.size())) return {};
  return lstbulletName[static_cast<std::size_t>(index)];
}

// Prefers the sticks taken over by SetDataSkill and asks the virtual getters otherwise. Skill 0
// has no stick, so callers must expect null.
Joystick_GunRotate_direction* PlayerShooterManager::JoystickOf(int index) const {
  switch (index) {
    case 1: return joySkill1 ? joySkill1.get() : joySkill01();
    case 2: return joySkill2 ? joySkill2.get() : joySkill02();
    case 3: return joySkill3 ? joySkill3.get() : joySkill03();
    default: return nullptr;
  }
}

// Players are looked up before bots; -1 stands for a car that has neither profile.
int PlayerShooterManager::TeamOf(const eng::GameObject& car) {
  if (const auto* p = car.GetComponent<ProfilePlayer>()) return p->teamID;
  if (const auto* bot = car.GetComponent<ProfileBotController>()) return bot->Bot.teamID;
  return -1;
}

// ---- cast entry --------------------------------------------------------

bool PlayerShooterManager::CanSpawnBullet(std::int16_t index) {
  const auto status = CarCombatLink::Get().StatusOf(gameObject());
  // A car without a combat status has nothing that could block it.
  if (!status) return true;
  // Stun and being pushed block every index, while silence spares skill 0.
  return !(status->isStun || status->isPushFar || (status->isSlient && index != 0));
}

// Runs on the owner's client and only sends the cast; firing happens in Rpc_AttackSkill, which the
// owner receives too because the call goes to All.
void PlayerShooterManager::AttackSkill(std::int16_t index, bool isClick) {
  if (!isMine) return;
  if (index == 1 && isFireCar) return;  // the Fire car casts that skill itself
  if (isClick) {
    // The HUD's stun and silence masks keep a tap from being pressed.
    View()->RPC("Rpc_AttackSkill", plat::room::RpcTarget::All, index, true, true);
    return;
  }
  // Skill 0 skips the status check here, so a stun does not hold it back.
  canSpawnBullet = index == 0 ? true : CanSpawnBullet(index);
  if (!canSpawnBullet)
    if (SkillPlayerInGame* hud = SkillPlayerInGame::_instance.get()) hud->StunEffect(index);
  // A blocked cast is still sent: every client then fires nothing for it.
  View()->RPC("Rpc_AttackSkill", plat::room::RpcTarget::All, index, false, canSpawnBullet);
}

void PlayerShooterManager::Rpc_AttackSkill(std::int16_t index, bool isClick, bool canSpanwBullet,
                                           const plat::room::MessageInfo& info) {
  // A cast changes the car's state on every client: only its owner may send one.
  const int controller = View()->controllerActor();
  if (!info.sender || info.sender->actorNumber != controller) {
    eng::Log::Warning("weapons: \"Rpc_AttackSkill\" on " + gameObject().name() + " from actor " +
                      std::to_string(info.sender ? info.sender->actorNumber : 0) + ", not its owner " +
                      std::to_string(controller) + "; ignored");
    return;
  }
  const ProfilePlayer* p = profile.get();
  // Without loaded car data there are no ranges to cast with, so the call is dropped.
  if (!p || !p->isCarInfoplayer) return;
  // The index arrives over the network and goes on to select ranges and bullet names, so it is
  // checked before use.
  if (!IsSkill(index)) {
    eng::Log::Warning("weapons: cast of unknown skill " + std::to_string(index) + " ignored");
    return;
  }
  PlayAttackSkill(index, isClick, canSpanwBullet);
}

// Fires on each client that accepts the call. A tap searches for its target locally with this
// client's car positions; an aimed cast takes the turret's present direction.
void PlayerShooterManager::PlayAttackSkill(std::int16_t index, bool isClick, bool canSpanwBullet) {
  if (!IsSkill(index)) return;
  eng::Transform* turret = SpawnPointOf(index);
  if (!turret) turret = &transform();
  const std::string tag = BulletNameOf(index);
  if (isClick) {
    // Cleared because HdleShooting would otherwise keep the previous target if it were still the
    // nearest.
    targerObj = {};
    // A range of 0 arrives as radius 0, which HdleShooting replaces with radiusShoot.
    HdleShooting(true, turret, false, targerObj, RangeOf(index) * kDistanceUnit);
    eng::GameObject* target = targerObj.get();
    if (!target) {
      // Nothing to hit means no bullet, so the owner's control is reset, which also gives back the
      // cooldown begun on release.
      if (isMine)
        if (Joystick_GunRotate_direction* stick = JoystickOf(index)) stick->resetStatusJoystick();
      return;
    }
    const eng::Vector3 from = turret->position();
    eng::Vector3 toward = target->transform().position() - from;
    toward.y = 0;
    // With the height removed, a target straight above or below leaves a zero vector that has no
    // direction; the turret's rotation is used instead.
    const eng::Quaternion aim = toward.sqrMagnitude() > 0 ? eng::Quaternion::LookRotation(toward) : turret->rotation();
    SpawnBullet(nullptr, animPlayer.get(), "", tag, from, aim, PercentDameOf(index), OffsetOf(index), 0, Rote);
    return;
  }
  // A blocked aimed cast ends here on each client. The tap branch above does not look at this
  // flag.
  if (!canSpanwBullet) return;
  SpawnBullet(nullptr, animPlayer.get(), "", tag, turret->position(), turret->rotation(), PercentDameOf(index),
              OffsetOf(index), 0, Rote);
}

// ---- the controls' interface -------------------------------------------

void PlayerShooterManager::AttackSk(int index, bool isClick) {
  if (!IsSkill(index)) return;
  AttackSkill(static_cast<std::int16_t>(index), isClick);
  if (eng::GameObject* ring = regionSellect.get(); ring && isMine) ring->SetActive(false);
}

// The control calls this both on a press and on a cancel; only numberPointer on its stick tells
// which, so the stick must set it before calling.
void PlayerShooterManager::FindTarget(int index) {
  if (!isMine || !IsSkill(index)) return;
  eng::GameObject* ring = regionSellect.get();
  if (!ring) return;
  const Joystick_GunRotate_direction* stick = JoystickOf(index);
  if (stick && stick->numberPointer == 4) {
    ring->SetActive(false);  // the aim was cancelled
    return;
  }
  // Scaled anew each time because the skills share one ring and range buffs change the sizes.
  ring->transform().SetLocalScale(ScaleRegionOf(index));
  ring->SetActive(true);
}

void PlayerShooterManager::SetDataSkill() {
  joySkill1 = joySkill01();
  joySkill2 = joySkill02();
  joySkill3 = joySkill03();
}

// The common car keeps no tap state of its own, since AttackSk is told with each cast whether it
// was a tap.
void PlayerShooterManager::SetClick(bool) {}

void PlayerShooterManager::Rpc_PlaySound(int) {}

void PlayerShooterManager::OnDie() {
  if (!isMine) return;
  // Hides the aim aids of the player's own car so that none stays on screen once it is out; each
  // may be unset.
  for (const eng::Ref<eng::GameObject>* shown : {&regionSellect, &lineDir, &lineReg, &lineGun2})
    if (eng::GameObject* o = shown->get()) o->SetActive(false);
}
