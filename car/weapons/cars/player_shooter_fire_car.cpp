#include "car/weapons/cars/player_shooter_fire_car.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "platform/room/network_view.hpp"

namespace {
constexpr float kFireFlash = 0.5f;
constexpr float kFlameLineShown = 0.2f;
constexpr float kFlameStart = 0.05f;
}  // namespace

void PlayerShooter_Fire_car::Awake() {
  PlayerShooterCar::Awake();
  plat::room::NetworkView* view = View();
  view->RegisterRpc("Rpc_FireGunSkillOn", &PlayerShooter_Fire_car::FlameOnReceived, this);
  view->RegisterRpc("Rpc_FireGunSkillOff", &PlayerShooter_Fire_car::FlameOffReceived, this);
}

void PlayerShooter_Fire_car::FlameOnReceived(const plat::room::MessageInfo& info) { FlameCall(true, info); }
void PlayerShooter_Fire_car::FlameOffReceived(const plat::room::MessageInfo& info) { FlameCall(false, info); }

void PlayerShooter_Fire_car::FlameCall(bool on, const plat::room::MessageInfo& info) {
  // The flame is the car's own: only its owner switches it.
  const int controller = View()->controllerActor();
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

void PlayerShooter_Fire_car::CmdFireOn() { View()->RPC("Rpc_FireGunSkillOn", plat::room::RpcTarget::AllViaServer); }
void PlayerShooter_Fire_car::CmdFireOff() { View()->RPC("Rpc_FireGunSkillOff", plat::room::RpcTarget::AllViaServer); }

void PlayerShooter_Fire_car::FindTarget(int skill) {
  if (skill == 1) {
    if (isCheckFireGunCooldown) return;  // a press while held starts nothing
    isCheckFireGunCooldown = true;
    Rpc_On_Off(1, true);
    CmdFireOn();
  } else if (skill == 3) {
    const Joystick_GunRotate_direction* stick = joySkill3.get();
    if (!stick || stick->numberPointer == 4) {
      canRotate = true;
      Rpc_On_Off(3, false);
      return;
    }
    canRotate = false;
    SendOnOff(3);
  }
}

void PlayerShooter_Fire_car::AttackSk(int index, bool isClick) {
  if (!IsSkill(index)) return;
  AttackSkill(static_cast<std::int16_t>(index), isClick);  // sends nothing for skill 1
  if (index == 3) Rpc_On_Off(3, false);
  if (index == 1) {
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
  const float t = stats ? stats->active_timeSkill : 0;
  co_await eng::WaitSeconds(kFlameStart);
  co_await eng::WaitSeconds(t);
  if (eng::GameObject* flame = fire_Gun.get()) flame->SetActive(false);
}

void PlayerShooter_Fire_car::Rpc_FireGunSkillOff() {
  if (eng::GameObject* flame = fire_Gun.get()) flame->SetActive(false);
}

void PlayerShooter_Fire_car::Rpc_On_Off(std::int16_t attack, bool setBool) {
  if (!Loaded()) return;
  switch (attack) {
    case 3:
      skillIndex = 3;
      if (!setBool) {
        HideLineDir();
        ShowRing({}, 0, false);
        return;
      }
      targerObj = {};
      HdleShooting(true, Turret(), false, targerObj, rangeSkill3 * kDistanceUnit);
      if (!isMine) return;
      ShowRing(scaleRegionSkill3, SpawnHeight(positionSpawnSkill3), true);
      InsLineDirection(SpawnHeight(positionSpawnSkill0), rangeSkill3,
                       Turret() ? Turret()->rotation() : eng::Quaternion::identity());
      return;
    case 1: {
      skillIndex = 1;
      if (!setBool) return;
      eng::Quaternion aim = eng::Quaternion::identity();
      if (const Joystick_GunRotate_direction* stick = joySkill1.get()) {
        const eng::Vector3 toward =
            transform().right() * stick->Horizontal() + transform().forward() * stick->Vertical();
        if (toward.sqrMagnitude() > 0) {
          aim = eng::Quaternion::LookRotation(toward);
          aim.x = 0;
          aim.z = 0;
          aim = aim.normalized();
        }
      }
      InsLineDirection(SpawnHeight(positionSpawnSkill0), rangeSkill1, aim);
      StartCoroutine(HideLineDirLater());
      return;
    }
    case 0:
      skillIndex = 0;
      ShowRing(scaleRegionSkill0, SpawnHeight(positionSpawnSkill0), setBool);
      return;
    default: return;
  }
}

eng::Routine PlayerShooter_Fire_car::HideLineDirLater() {
  co_await eng::WaitSeconds(kFlameLineShown);
  HideLineDir();
}

void PlayerShooter_Fire_car::FixedUpdate() {
  if (!isMine || !canRotate) return;
  if (skillIndex == 0 || skillIndex == 1)
    RotateTurret(Turret(), joySkill1.get());
  else if (skillIndex == 3)
    RotateTurret(Turret(), joySkill3.get());
}

void PlayerShooter_Fire_car::SetClick(bool isClick) {
  if (isClick) return;
  canRotate = true;
  ShowRing({}, 0, false);
}

void PlayerShooter_Fire_car::SetDataSkill() {
  joySkill1 = joySkill01();
  joySkill3 = joySkill03();
  StartCoroutine(WaitToSetRegion());
}

eng::Routine PlayerShooter_Fire_car::WaitToSetRegion() {
  co_await eng::WaitUntil([this] { return isAllReadyRange; });
  for (Joystick_GunRotate_direction* stick : {joySkill01(), joySkill03()})
    if (stick) stick->SetDirection();
}

void PlayerShooter_Fire_car::PlayAttackSkill(std::int16_t index, bool isClick, bool canSpanwBullet) {
  switch (index) {
    case 0:
      Rpc_PlaySound(1);
      StartCoroutine(IEShooting(0, Turret()));
      return;
    case 2: AttackSk2(); return;
    case 3:
      if (isClick) {
        if (!AimTap(3, Turret(), rangeSkill3 * kDistanceUnit)) return;
        SpawnBullet3();
      } else if (canSpanwBullet) {
        SpawnBullet3();
      }
      canRotate = true;
      return;
    default: return;  // skill 1 travels by its own calls
  }
}

void PlayerShooter_Fire_car::Shooting(int index) {
  targerObj = {};
  HdleShooting(isAttack1, Turret(), false, targerObj, 0);
  eng::Transform* spawn = SpawnPointOf(0);
  offset0 = HorizontalOffset(spawn);
  SpawnFrom(index, spawn, "skill_01", offset0);
  StartCoroutine(ShowFor(flashGun0, kFireFlash));
  canRotate = true;
}

void PlayerShooter_Fire_car::SpawnBullet3() {
  Rpc_PlaySound(4);
  eng::Transform* spawn = SpawnPointOf(3);
  offset3 = HorizontalOffset(spawn);
  SpawnFrom(3, spawn, "skill_01", offset3);
  StartCoroutine(ShowFor(flashGun0, kFireFlash));
}

void PlayerShooter_Fire_car::AttackSk2() {
  Rpc_PlaySound(3);
  if (!SpawnBullet(red_Gun.get(), animPlayer.get(), "skill_01", "", {}, eng::Quaternion::identity(), 0, 0, 0, None))
    return;
  ShowBuffEffect(true);
  StartCoroutine(CoolDownRedGun());
}

eng::Routine PlayerShooter_Fire_car::CoolDownRedGun() {
  float t = 0;
  if (const auto stats = StatsOf(red_Gun)) {
    t = stats->active_timeSkill;
    BuffDamage(stats->dame_increase, t, 0, true);
  }
  co_await eng::WaitSeconds(t);
  if (eng::GameObject* gun = red_Gun.get()) gun->SetActive(false);
  ShowBuffEffect(false);
}

void PlayerShooter_Fire_car::ShowBuffEffect(bool isBuff) {
  for (const auto& effect : buffEffect)
    if (eng::GameObject* e = effect.get()) e->SetActive(isBuff);
}
