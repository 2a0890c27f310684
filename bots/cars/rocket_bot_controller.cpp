/*
 * Adds a stop-and-fire third skill with recoil and supplies the barrel flashes. Shoot3 halts the
 * car, aims the turret at the target's stored position and calls Attack3; IEAttack3 launches the
 * rocket, then sets the car's velocity backwards.
 */
#include "bots/cars/rocket_bot_controller.hpp"

#include "car/driving/car_constants.hpp"
#include "combat/bullet_name.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"

eng::Routine RocketBotController::Shoot3() {
  if (!player) co_return;
  StopToShoot();
  previousLocation = player->transform().position();
  co_await eng::WaitSeconds(0.1);
  if (!RotateTurret3(true)) {
    EndEarly();
    co_return;
  }
  co_await eng::WaitSeconds(0.4);
  co_await Attack3(true, false);
  co_await eng::WaitSeconds(0.1);
  // Called on the normal path as well, so the car is freed whether or not a shot left.
  EndEarly();
}

eng::Routine RocketBotController::IEAttack3() {
  eng::Rigidbody* body = rb.get();
  eng::GameObject* spawn = bullet_Spawn3.get();
  if (!Ready() || !body) {
    co_await eng::WaitSeconds(0.1);
    co_return;
  }
  offset3 = MuzzleOffset(spawn);
  if (spawn) RespawnBullet(std::string(BulletName::Bullet_Rocket3), &spawn->transform(), false, offset3, BonusOf(3), 0);
  // The recoil throws the car back along the line of fire.
  const eng::Transform* turret = TurretOf(3);
  const eng::Vector3 line = turret ? turret->forward() : transform().forward();
  // This replaces the current velocity instead of adding to it: with the turret facing (0, 0, 1),
  // the car moves along (0, 0, -1) at forcePush.
  body->SetVelocity(line * -SkillControl::forcePush);
  StartCoroutine(ShowFlash(FlashOf(1)));
  co_await eng::WaitSeconds(0.1);
}

BotCarFrame::Flash RocketBotController::FlashOf(int which) {
  if (which == 1) return {true, 0.2f, 0, "", {{flashGun3}}};
  const std::vector<eng::Ref<eng::GameObject>> odd{flashGun2_1, flashGun2_3, flashGun2_5};
  const std::vector<eng::Ref<eng::GameObject>> even{flashGun2_2, flashGun2_4, flashGun2_6};
  // The odd and even barrels alternate, so each group of three flashes twice.
  return {true, 0.2f, 0.1f, "skill_2", {odd, even, odd, even}};
}
