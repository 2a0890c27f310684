#pragma once
// The Crane car: an auto-aimed basic shot with its flash, the iron shield
// (skill 1, a timed defence on the owner), the earthquake around the car
// (skill 2) and the chain hook thrown from the archery arm (skill 3), whose
// chain shows until the hook says it is done. The frame plays the basic
// shot, the sticks and the hook's preview by their controls.
#include "car/weapons/cars/player_shooter_car.hpp"
#include "car/weapons/chain_shooter.hpp"
#include "engine/render/line_renderer.hpp"

class PlayerShooter_Crane_car : public PlayerShooterCar, public ChainShooter {
 public:
  PlayerShooter_Crane_car() : PlayerShooterCar("Crane") {}

  eng::Ref<eng::GameObject> turret1, archery;
  eng::Ref<eng::LineRenderer> chain;
  eng::Ref<eng::GameObject> ironShield, earthQuake, flashGun;
  bool checkshootChain = false;
  eng::Vector3 transStart;
  eng::Ref<eng::GameObject> transFinish;  // the hook in flight

  void Start() override;
  void FindTarget(int _skill) override;
  void PlayAttackSkill(std::int16_t skillIndex, bool isClick, bool canSpanwBullet) override;
  void FixedUpdate() override;
  void SetcheckshootChain(bool is) override;

  static constexpr float kShieldDefault = 4;  // seconds when the skill's time is 0

 protected:
  eng::Transform* AimTurret() const override { return T(turret1); }
  eng::Transform* PreviewTurret() const override { return T(archery); }
  std::vector<eng::Transform*> AimParts() override { return {T(turret1), T(archery)}; }
  void AfterShot(int, std::int32_t) override { StartCoroutine(ShowFor(flashGun, 0.2f)); }

 private:
  static eng::Transform* T(const eng::Ref<eng::GameObject>& o) { return o ? &o->transform() : nullptr; }
  void RotateTurretCrane3();
  void OnTurretRotationCrane3(eng::Quaternion value);
  void SpawnBullet4(int skillIndex);
  eng::Routine IEActiveSkill2();
  eng::Routine IESetspeed();
  eng::Routine WaitGetRange();
};
