/*
 * Fires a pair of homing missiles and performs a steered dash that drops a charge. For the dash,
 * Shoot3 stops the car, records the target's position, turns towards it and calls Attack3;
 * IEAttack3 then levels the car, places the charge and holds isPush for the length of the dash.
 * isRocketBotRotate is cleared on both ways out of IEAttack3.
 */
#include "bots/cars/panther_bot_controller.hpp"

#include <cmath>

#include "combat/bullet_name.hpp"
#include "combat/bullets/bullet_panther_car1.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "match/pool/object_pooler.hpp"

void PantherBotController::Awake() {
  BotCarFrame::Awake();
  UseCarTurn({3});
}

eng::Routine PantherBotController::Shoot3() {
  if (!player) co_return;
  StopToShoot();
  // The position is stored before the wait and the turn, so it is where the target stood when the
  // skill began.
  previousLocation = player->transform().position();
  co_await eng::WaitSeconds(0.1);
  if (!RotateCar()) {
    EndEarly();
    co_return;
  }
  co_await eng::WaitSeconds(0.3);
  co_await Attack3(true, false);
  // No aim went out: no dash follows to free the car.
  if (!lastAimSent) EndEarly();
}

void PantherBotController::RotateTurret(eng::Vector3 position, int index) {
  if (index == 3) SendAll("RotateCarAfter", false, position);
}

eng::Routine PantherBotController::IEAttack3() {
  if (!Ready()) {
    isRocketBotRotate = false;
    co_return;
  }
  // Keeps the heading but removes pitch and roll: (5, 90, 2) becomes (0, 90, 0). The 0.2 s wait
  // lets this 0.02 s turn finish before the charge is placed.
  eng::tween::Rotate(transform(), {0, transform().eulerAngles().y, 0}, 0.02f);
  co_await eng::WaitSeconds(0.2);
  ObjectPooler* pool = ObjectPooler::sharedInstance.get();
  eng::GameObject* charge = pool ? pool->GetBullet(PoolKey(), BulletName::Bullet_Panther3) : nullptr;
  eng::Ref<Bullet> part;
  // A pool that cannot serve the charge leaves the dash without it.
  if (charge) {
    charge->transform().SetPositionAndRotation(transform().position(), eng::Quaternion::identity());
    part = charge->GetComponent<Bullet>();
    if (Bullet* b = part.get()) AssignAttribute(*b, 0, BonusOf(3), 0);
    charge->SetActive(true);
  }
  co_await eng::WaitSeconds(0.05);
  isPush = true;
  // The dash time is a tenth of rankSkill, so 10 gives one second.
  co_await eng::WaitSeconds(part ? part->rankSkill / 10 : 0);
  isPush = false;
  co_await eng::WaitSeconds(0.2);
  isRocketBotRotate = false;
}

eng::Routine PantherBotController::IEAttack1() {
  eng::GameObject* spawnA = bullet_Spawn1.get();
  eng::GameObject* spawnB = bullet_Spawn2.get();
  ObjectPooler* pool = ObjectPooler::sharedInstance.get();
  if (!Ready() || !pool || !spawnA || !spawnB) {
    co_await eng::WaitSeconds(0.1);
    co_return;
  }
  offset1 = std::fabs(spawnA->transform().localPosition().z);
  eng::GameObject* target = player.get();
  eng::Vector3 point{};
  if (!target) {
    const eng::Vector3 a = spawnA->transform().position();
    const eng::Vector3 b = spawnB->transform().position();
    // Without a target the missiles need a point to fly to. With spawns at (1, 1, 0) and (3, 1, 0)
    // and the second facing +z, the middle is (2, 1, 0) and the point (2, 1, 7). The height comes
    // from the second spawn.
    point = eng::Vector3{(a.x + b.x) / 2, b.y, (a.z + b.z) / 2} + spawnB->transform().forward() * kFreeFlight;
  }
  struct Missile {
    eng::GameObject* spawn;
    float bonus;
    bool damages;
  };
  // Both missiles get the same target and point, but the second has no bonus and its damage flag
  // is off. A missile the pool cannot supply is skipped without stopping the other.
  for (const Missile& m : {Missile{spawnA, BonusOf(1), true}, Missile{spawnB, 0, false}}) {
    eng::GameObject* missile = pool->GetBullet(PoolKey(), BulletName::Bullet_Panther1);
    if (!missile) continue;
    missile->transform().SetPositionAndRotation(m.spawn->transform().position(), m.spawn->transform().rotation());
    if (auto* homing = missile->GetComponent<Bullet_PantherCar1>()) {
      AssignAttribute(*homing, offset1, m.bonus, 0);
      homing->SetTarget(target, point, m.damages);
    }
    missile->SetActive(true);
  }
  co_await eng::WaitSeconds(0.1);
}
