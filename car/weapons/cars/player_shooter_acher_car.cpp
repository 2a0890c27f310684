/*
 * Aims and fires the Acher car's weapon with its own code in place of the base class's
 * control-driven casts. Rpc_On_Off pre-aims the turret and draws the owner's ring and lines, and
 * FixedUpdate then lets the sticks turn it. PlayAttackSkill starts the cast: the base's IEShooting
 * calls back into Shooting, skills 1 and 3 share one path, and skill 2 shows a gun that a routine
 * hides again. The casts set canRotate once they have fired, which gives the turret back to the
 * sticks.
 */
#include "car/weapons/cars/player_shooter_acher_car.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "match/tutorial.hpp"

void PlayerShooter_Acher_car::Rpc_On_Off(std::int16_t attack, bool setBool) {
  if (!Loaded()) return;
  skillIndex = attack;
  const float height0 = SpawnHeight(positionSpawnSkill0), height1 = SpawnHeight(positionSpawnSkill1);
  switch (attack) {
    case 0: ShowRing(scaleRegionSkill0, height0, setBool); return;
    case 1:
    case 3:
      if (!setBool) {
        if (attack == 1) HideLineDir();
        if (attack == 3)
          if (eng::GameObject* line = lineGun2.get()) line->SetActive(false);
        ShowRing({}, 0, false);
        return;
      }
      // Both arrows pre-aim within skill 1's reach.
      targerObj = {};
      // This runs on each copy before the owner test, so the turret turns for everyone while the
      // ring and lines below are the owner's alone.
      HdleShooting(true, Turret(), false, targerObj, rangeSkill1 * kDistanceUnit);
      if (!isMine) return;
      ShowRing(scaleRegionSkill1, attack == 1 ? height1 : SpawnHeight(positionSpawnSkill3), true);
      InsLineDirection(height1, rangeSkill1, Turret() ? Turret()->rotation() : eng::Quaternion::identity());
      if (attack == 3) {
        HideLineDir();  // it only carries the aim for skill 3
        if (eng::GameObject* line = lineGun2.get(); line && Turret()) {
          // The extra 90 degrees about x must match the turn in FixedUpdate, or the line would
          // jump at the next physics step.
          line->transform().SetRotation(Turret()->rotation() * eng::Quaternion::Euler({90, 0, 0}));
          line->SetActive(true);
        }
      }
      return;
    default: return;
  }
}

void PlayerShooter_Acher_car::FixedUpdate() {
  if (!isMine || !canRotate) return;
  // Index 0 is the state after a basic attack, where skill 1's stick still turns the turret.
  if (skillIndex == 0 || skillIndex == 1) {
    RotateTurret(Turret(), joySkill1.get());
  } else if (skillIndex == 3) {
    RotateTurret(Turret(), joySkill3.get());
    eng::GameObject* dir = lineDir.get();
    // lineDir is hidden during skill 3, yet its rotation is still read here, so the reference has
    // to stay set.
    if (eng::GameObject* line = lineGun2.get(); line && dir)
      line->transform().SetRotation(dir->transform().rotation() * eng::Quaternion::Euler({90, 0, 0}));
  }
}

void PlayerShooter_Acher_car::PlayAttackSkill(std::int16_t index, bool isClick, bool canSpanwBullet) {
  switch (index) {
    case 0: StartCoroutine(IEShooting(0, Turret())); return;
    case 1: AttackSk13("skill_01", 1, isClick, canSpanwBullet); return;
    case 2: AttackSk2(); return;
    case 3: AttackSk13("skill_01", 3, isClick, canSpanwBullet); return;
    default: return;
  }
}

// IEShooting sets isAttack1 before it calls this, and the aim comes before the spawn point is
// read, so the arrow leaves with the turret's new direction.
void PlayerShooter_Acher_car::Shooting(int index) {
  targerObj = {};
  HdleShooting(isAttack1, Turret(), false, targerObj, 0);
  Rpc_PlaySound(index + 1);
  eng::Transform* spawn = SpawnPointOf(0);
  offset0 = HorizontalOffset(spawn);
  SpawnFrom(index, spawn, "skill_01", offset0);
  canRotate = true;
  if (Tutorial* tutorial = Tutorial::instance.get()) tutorial->ShowSKill2();
}

void PlayerShooter_Acher_car::AttackSk13(const char* nameAnim, int index, bool isClick, bool canSpanwBullet) {
  // Skill 3 searches within the basic attack's radius.
  if (!AimedCastGoes(index, isClick, canSpanwBullet, Turret(), index == 1 ? rangeSkill1 * kDistanceUnit : 0)) return;
  SpawnBullet23(index, nameAnim);
  canRotate = true;
}

void PlayerShooter_Acher_car::SpawnBullet23(int index, const char* nameAnim) {
  Rpc_PlaySound(index + 1);
  eng::Transform* spawn = SpawnPointOf(1);  // both arrows leave from skill 1's point
  offset1 = HorizontalOffset(spawn);
  // Only the bullet's name and damage share differ between skills 1 and 3. Without a spawn point
  // no arrow leaves, though the sound and the tutorial step still happen.
  if (spawn)
    SpawnBullet(nullptr, animPlayer.get(), nameAnim, BulletNameOf(index), spawn->position(), spawn->rotation(),
                PercentDameOf(index), offset1, 0, Rote);
  if (Tutorial* tutorial = Tutorial::instance.get()) {
    if (index == 3) tutorial->ShowOnlyNPC();
    if (index == 1) tutorial->ShowSkill3();
  }
}

void PlayerShooter_Acher_car::AttackSk2() {
  Rpc_PlaySound(3);
  // The gun object itself is passed instead of a bullet name, and the routine that ends it starts
  // only if SpawnBullet reports success.
  if (SpawnBullet(KillingGun.get(), animPlayer.get(), "", "", {}, eng::Quaternion::identity(), 0, 0, 0, None))
    StartCoroutine(IEActiveKillingGun());
}

eng::Routine PlayerShooter_Acher_car::IEActiveKillingGun() { co_await DamageGun(KillingGun, kGunDefault); }
