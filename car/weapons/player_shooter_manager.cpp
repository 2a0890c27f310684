// Placeholder bodies of the weapon base, replaced by its own files.
#include "car/weapons/player_shooter_manager.hpp"

void PlayerShooterManager::AttackSk(int, bool) {}
void PlayerShooterManager::FindTarget(int) {}
void PlayerShooterManager::SetDataSkill() {}
void PlayerShooterManager::SetClick(bool) {}
void PlayerShooterManager::Awake() {}
void PlayerShooterManager::Start() {}
void PlayerShooterManager::InsLineReg(int) {}
void PlayerShooterManager::Rpc_PlaySound(int) {}
void PlayerShooterManager::RotateTurret(eng::Transform*, Joystick_GunRotate_direction*) {}
void PlayerShooterManager::OnDie() {}
void PlayerShooterManager::RotateTurret_Re(int, Joystick_GunRotate_direction*) {}
void PlayerShooterManager::OnTurretRotationCrane2(eng::Quaternion, eng::Quaternion, eng::Quaternion, eng::Quaternion) {}
void PlayerShooterManager::RotateTurretCrane2(eng::Transform*, eng::Transform*, eng::Transform*,
                                              Joystick_GunRotate_direction*) {}
void PlayerShooterManager::AttackSkill(std::int16_t, bool) {}
bool PlayerShooterManager::SpawnBullet(eng::GameObject*, eng::Animator*, const std::string&, const std::string&,
                                       eng::Vector3, eng::Quaternion, float, float, float, int) {
  return false;
}
bool PlayerShooterManager::PlayerCanSeeObject(eng::GameObject*) { return true; }
void PlayerShooterManager::HdleShooting(bool, eng::Transform*, bool, eng::Ref<eng::GameObject>&, float) {}
void PlayerShooterManager::Rpc_AttackSkill(std::int16_t, bool, bool, const plat::room::MessageInfo&) {}
void PlayerShooterManager::PlayAttackSkill(std::int16_t, bool, bool) {}
bool PlayerShooterManager::CanSpawnBullet(std::int16_t) { return true; }
void PlayerShooterManager::OnTurretRotation(eng::Quaternion) {}
void PlayerShooterManager::BuffDamage(float, float, int, bool) {}
void PlayerShooterManager::BuffDef(float, float) {}
void PlayerShooterManager::BuffPower(float, int, float, float, bool) {}
void PlayerShooterManager::BuffRange(float, float, int) {}
void PlayerShooterManager::StopToShoot(float) {}
float PlayerShooterManager::RangeOf(int) const { return 0; }
float PlayerShooterManager::ActiveAreaOf(int) const { return 0; }
eng::Transform* PlayerShooterManager::SpawnPointOf(int) const { return nullptr; }
float PlayerShooterManager::OffsetOf(int) const { return 0; }
eng::Routine PlayerShooterManager::GetRangeSkill() { co_return; }
void PlayerShooterManager::SetScaleRegionSkill() {}
