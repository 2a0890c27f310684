#include "car/weapons/cars/player_shooter_lighning_car.hpp"

#include <string>

#include "car/profile_player.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/lightning_bolt.hpp"
#include "match/game_manager.hpp"
#include "match/object_pooler.hpp"

void PlayerShooter_Lighning_car::SetDataSkill() {
  joySkill1 = joySkill01();
  joySkill3 = joySkill03();
  StartCoroutine(WaitToSetRegion());
}

eng::Routine PlayerShooter_Lighning_car::WaitToSetRegion() {
  co_await eng::WaitUntil([this] { return isAllReadyRange; });
  for (Joystick_GunRotate_direction* stick : {joySkill01(), joySkill02(), joySkill03()})
    if (stick) stick->SetDirection();
}

void PlayerShooter_Lighning_car::FindTarget(int skill) {
  if (skill != 1 && skill != 3) return;  // the aura has no preview
  const Joystick_GunRotate_direction* stick = skill == 1 ? joySkill1.get() : joySkill3.get();
  if (!stick || stick->numberPointer == 4) {
    canRotate = true;
    Rpc_On_Off(static_cast<std::int16_t>(skill), false);
    return;
  }
  canRotate = false;
  SendOnOff(static_cast<std::int16_t>(skill));
}

void PlayerShooter_Lighning_car::Rpc_On_Off(std::int16_t type, bool setBool) {
  if (!Loaded()) return;
  if (type == 0) {
    ShowRing(scaleRegionSkill0, SpawnHeight(positionSpawnSkill0), setBool);
    return;
  }
  if (type != 1 && type != 3) return;
  skillIndex = type;
  if (!setBool) {
    HideLineDir();
    ShowRing({}, 0, false);
    return;
  }
  targerObj = {};
  HdleShooting(true, Turret(), false, targerObj, RangeOf(type) * kDistanceUnit);
  if (!isMine) return;
  ShowRing(ScaleRegionOf(type), SpawnHeight(type == 1 ? positionSpawnSkill1 : positionSpawnSkill3), true);
  InsLineDirection(SpawnHeight(positionSpawnSkill0), RangeOf(type),
                   Turret() ? Turret()->rotation() : eng::Quaternion::identity());
}

void PlayerShooter_Lighning_car::SetClick(bool isClick) {
  if (isClick) return;
  canRotate = true;
  ShowRing({}, 0, false);
}

void PlayerShooter_Lighning_car::FixedUpdate() {
  if (!isMine || !canRotate) return;
  if (skillIndex == 3) RotateTurret(Turret(), joySkill3.get());
  if (skillIndex == 1) RotateTurret(Turret(), joySkill1.get());
}

void PlayerShooter_Lighning_car::AttackSk(int index, bool isClick) {
  if (!IsSkill(index)) return;
  AttackSkill(static_cast<std::int16_t>(index), isClick);
  if (index == 3) Rpc_On_Off(3, false);
  if (index == 1) Rpc_On_Off(1, false);
}

void PlayerShooter_Lighning_car::PlayAttackSkill(std::int16_t index, bool isClick, bool canSpanwBullet) {
  switch (index) {
    case 0:
      Rpc_PlaySound(1);
      StartCoroutine(IEShooting(0, Turret()));
      return;
    case 1:
    case 3:
      if (isClick) {
        if (!AimTap(index, Turret(), RangeOf(index) * kDistanceUnit)) return;
      } else if (!canSpanwBullet) {
        canRotate = true;
        return;
      }
      if (index == 1)
        SpawnBullet2(1);
      else
        SpawnBullet4(3);
      canRotate = true;
      return;
    case 2:
      // The aura plays whatever the cast's flags say.
      Rpc_PlaySound(3);
      if (SpawnBullet(lightningAttack.get(), animPlayer.get(), "", "", {}, eng::Quaternion::identity(), 0, 0, 0, None))
        StartCoroutine(IEWaitToHideLightningAttack());
      return;
    default: return;
  }
}

float PlayerShooter_Lighning_car::AddRangeOf(int index) const {
  if (!listAddRanges || index < 0 || index >= static_cast<int>(listAddRanges->size())) return 0;
  return (*listAddRanges)[static_cast<std::size_t>(index)];
}

void PlayerShooter_Lighning_car::Shooting(int index) {
  targerObj = {};
  HdleShooting(isAttack1, Turret(), false, targerObj, 0);
  SpawnBullet1(positionSpawnSkill0.get(), "skill_01", index, SpawnPointOf(0), AddRangeOf(0));
}

void PlayerShooter_Lighning_car::SpawnBullet1(eng::GameObject* source, const char* nameAnim, int index,
                                              eng::Transform* spawn, float addRange) {
  ObjectPooler* pool = ObjectPooler::sharedInstance.get();
  const ProfilePlayer* p = profile.get();
  if (!pool || !p || !p->isCarInfoplayer || !spawn) return;
  if (eng::Animator* anim = animPlayer.get()) anim->Play(nameAnim);
  const std::string tag = BulletNameOf(index);
  if (tag.empty()) return;
  // An empty pool fires nothing; the cast goes on.
  eng::GameObject* shot = pool->GetBullet(p->userID + "_" + std::to_string(p->carID), tag);
  if (!shot) return;
  shot->transform().SetPositionAndRotation(spawn->position(), spawn->rotation());
  CarCombatLink::Shot fill;
  fill.owner = &gameObject();
  fill.star = p->star;
  fill.typeTurret = Rote;
  fill.percentBuffDame = PercentDameOf(index);
  fill.addRange = addRange;
  fill.userID = p->userID;
  if (const GameManager* gm = GameManager::Instance.get(); gm && gm->modeGame == ModeType::TEAM)
    fill.teamID = p->teamID;
  CarCombatLink::Get().ArmProjectile(*shot, fill);
  shot->SetActive(true);
  if (eng::GameObject* spark = sparkElectricity.get()) {
    if (auto* bolt = spark->GetComponent<eng::LightningBolt>()) bolt->SetEnds(source, shot);
    spark->SetActive(true);
  }
  StartCoroutine(UpdateBullet1(shot));
}

eng::Routine PlayerShooter_Lighning_car::UpdateBullet1(eng::Ref<eng::GameObject> projectile) {
  while (eng::GameObject* shot = projectile.get()) {
    if (!shot->activeInHierarchy()) break;
    co_await eng::NextFrame();
  }
  co_await eng::WaitSeconds(kSparkLinger);
  if (eng::GameObject* spark = sparkElectricity.get()) spark->SetActive(false);
}

void PlayerShooter_Lighning_car::SpawnBullet2(int index) {
  Rpc_PlaySound(index + 1);
  offset1 = 0;
  SpawnFrom(index, SpawnPointOf(1), "skill_01", offset1);
}

void PlayerShooter_Lighning_car::SpawnBullet4(int index) {
  Rpc_PlaySound(index + 1);
  SpawnBullet1(positionSpawnSkill3.get(), "skill_02", index, SpawnPointOf(3), 0);
}

eng::Routine PlayerShooter_Lighning_car::IEWaitToHideLightningAttack() {
  float t = 0;
  if (const auto stats = StatsOf(lightningAttack)) {
    t = stats->active_timeSkill;
    BuffRange(kAuraRange, t, 0);
  }
  co_await eng::WaitSeconds(t);
  if (eng::GameObject* aura = lightningAttack.get()) aura->SetActive(false);
}
