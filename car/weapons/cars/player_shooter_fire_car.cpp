/*
 * Runs the fire car's held flame and its timed damage gun, and passes the other skills to the
 * frame. The flame does not use the frame's attack call: a press sends one room call and the
 * release another, and each client switches its own flame object on receipt.
 * isCheckFireGunCooldown is set from press to release, so one hold sends one start. The flame ends
 * at the release or when its time runs out, whichever comes first.
 */
#include "car/weapons/cars/player_shooter_fire_car.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "platform/room/network_view.hpp"

namespace {
constexpr float kFireFlash = 0.5f;
constexpr float kFlameLineShown = 0.2f;
// Added to the flame's own time, so even a flame without stats is shown this long.
constexpr float kFlameStart = 0.05f;
}  // namespace

void PlayerShooter_Fire_car::Awake() {
  PlayerShooterCar::Awake();
  plat::room::NetworkView* view = View();
  // These names must match the strings in CmdFireOn and CmdFireOff, since a call finds its handler
  // by name.
  view->RegisterRpc("Rpc_FireGunSkillOn", &PlayerShooter_Fire_car::FlameOnReceived, this);
  view->RegisterRpc("Rpc_FireGunSkillOff", &PlayerShooter_Fire_car::FlameOffReceived, this);
}

void PlayerShooter_Fire_car::FlameOnReceived(const plat::room::MessageInfo& info) { FlameCall(true, info); }
void PlayerShooter_Fire_car::FlameOffReceived(const plat::room::MessageInfo& info) { FlameCall(false, info); }

void PlayerShooter_Fire_car::FlameCall(bool on, const plat::room::MessageInfo& info) {
  // The flame is the car's own: only its owner switches it.
  const int controller = View()->controllerActor();
  // The sender is compared with the view's current controller; a call with no sender is dropped as
  // well.
  if (!info.sender || info.sender->actorNumber != controller) {
    eng::Log::Warning("weapons: flame call on " + gameObject().name() + " not from its owner; ignored");
    return;
  }
  if (on)
    Rpc_FireGunSkillOn();
  else
    Rpc_FireGunSkillOff();
}

void PlayerShooter_Fire_car::Start() {
  PlayerShooterCar::Start();
  isFireCar = true;
}

// Sent through the server to all clients, the owner included, so the owner's flame also starts on
// receipt and not at the press itself.
void PlayerShooter_Fire_car::CmdFireOn() { View()->RPC("Rpc_FireGunSkillOn", plat::room::RpcTarget::AllViaServer); }
void PlayerShooter_Fire_car::CmdFireOff() { View()->RPC("Rpc_FireGunSkillOff", plat::room::RpcTarget::AllViaServer); }

void PlayerShooter_Fire_car::FindTarget(int skill) {
  if (skill != 1) {
    PlayerShooterCar::FindTarget(skill);
    return;
  }
  if (isCheckFireGunCooldown) return;  // a press while held starts nothing
  isCheckFireGunCooldown = true;
  // Called directly, so the aim line shows on this client only; the flame itself goes to the
  // others by CmdFireOn.
  Rpc_On_Off(1, true);
  CmdFireOn();
}

void PlayerShooter_Fire_car::AttackSk(int index, bool isClick) {
  PlayerShooterCar::AttackSk(index, isClick);  // sends nothing for skill 1
  if (index == 1) {
    // Cleared on release even if the flame has already run out, otherwise the next press would be
    // ignored. The off call then just hides a hidden object.
    isCheckFireGunCooldown = false;
    CmdFireOff();
  }
}

void PlayerShooter_Fire_car::Rpc_FireGunSkillOn() {
  Rpc_PlaySound(2);
  SpawnBullet(fire_Gun.get(), animPlayer.get(), "", "", {}, eng::Quaternion::identity(), PercentDameOf(1), 0, 0, None);
  StartCoroutine(IECoolDownFireGunBox());
}

eng::Routine PlayerShooter_Fire_car::IECoolDownFireGunBox() {
  const auto stats = StatsOf(fire_Gun);
  // With an active time of 3 the flame hides after 3.05 s unless the release comes sooner; without
  // stats the time is 0.
  const float t = stats ? stats->active_timeSkill : 0;
  co_await eng::WaitSeconds(kFlameStart);
  co_await eng::WaitSeconds(t);
  if (eng::GameObject* flame = fire_Gun.get()) flame->SetActive(false);
}

void PlayerShooter_Fire_car::Rpc_FireGunSkillOff() {
  if (eng::GameObject* flame = fire_Gun.get()) flame->SetActive(false);
}

void PlayerShooter_Fire_car::Rpc_On_Off(std::int16_t attack, bool setBool) {
  if (attack != 1) {
    PlayerShooterCar::Rpc_On_Off(attack, setBool);
    return;
  }
  if (!Loaded()) return;
  // The flame's line shows its aim for a moment at the press.
  skillIndex = 1;
  // The off call draws nothing and hides nothing, because HideLineDirLater removes the line by
  // itself.
  if (!setBool) return;
  eng::Quaternion aim = eng::Quaternion::identity();
  if (const Joystick_GunRotate_direction* stick = joySkill1.get()) {
    const eng::Vector3 toward = transform().right() * stick->Horizontal() + transform().forward() * stick->Vertical();
    // A centred stick gives a zero vector, which has no direction to look along, so the line keeps
    // the identity rotation.
    if (toward.sqrMagnitude() > 0) {
      aim = eng::Quaternion::LookRotation(toward);
      aim.x = 0;
      aim.z = 0;
      aim = aim.normalized();
    }
  }
  // The line starts at the height of skill 0's spawn point but has skill 1's range as its length.
  InsLineDirection(SpawnHeight(positionSpawnSkill0), rangeSkill1, aim);
  StartCoroutine(HideLineDirLater());
}

eng::Routine PlayerShooter_Fire_car::HideLineDirLater() {
  co_await eng::WaitSeconds(kFlameLineShown);
  HideLineDir();
}

void PlayerShooter_Fire_car::PlayAttackSkill(std::int16_t index, bool isClick, bool canSpanwBullet) {
  if (index == 2)
    AttackSk2();
  else if (index != 1)  // skill 1 travels by its own calls
    PlayerShooterCar::PlayAttackSkill(index, isClick, canSpanwBullet);
}

void PlayerShooter_Fire_car::AfterShot(int, std::int32_t) { StartCoroutine(ShowFor(flashGun0, kFireFlash)); }

void PlayerShooter_Fire_car::AttackSk2() {
  Rpc_PlaySound(3);
  // Spawned with a bonus of 0, as the gun's effect comes from DamageGun. If the spawn fails, no
  // buff effects are shown and no timer starts.
  if (!SpawnBullet(red_Gun.get(), animPlayer.get(), "skill_01", "", {}, eng::Quaternion::identity(), 0, 0, 0, None))
    return;
  ShowBuffEffect(true);
  StartCoroutine(CoolDownRedGun());
}

eng::Routine PlayerShooter_Fire_car::CoolDownRedGun() {
  // Waits until DamageGun has ended the bonus and hidden the gun, so the effects last as long as
  // the gun. The 0 adds no extra showing time when the gun's own time is 0.
  co_await DamageGun(red_Gun, 0);
  ShowBuffEffect(false);
}

void PlayerShooter_Fire_car::ShowBuffEffect(bool isBuff) {
  // Empty entries in the list are skipped.
  for (const auto& effect : buffEffect)
    if (eng::GameObject* e = effect.get()) e->SetActive(isBuff);
}
