// Projectiles from the car's own pool and the pooled area marker.
#include <string>

#include "car/driving/car_constants.hpp"
#include "car/profile_player.hpp"
#include "car/weapons/line_markers.hpp"
#include "car/weapons/player_shooter_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "match/car_combat_link.hpp"
#include "match/game_manager.hpp"
#include "match/object_pooler.hpp"

// Returns true only once a projectile has been activated; a missing pool, profile or car info ends
// the call before the animation plays. With a tag, `bullet` is ignored and a pooled object is
// placed at the given pose. With an empty tag, `bullet` itself is fired from where it already
// stands and the pose arguments go unused.
bool PlayerShooterManager::SpawnBullet(eng::GameObject* bullet, eng::Animator* anim, const std::string& nameAnim,
                                       const std::string& tagBlet, eng::Vector3 blSpawnPos, eng::Quaternion blspawnRot,
                                       float perCentAddDame, float offset, float alpha, int typeTurret) {
  ObjectPooler* pool = ObjectPooler::sharedInstance.get();
  const ProfilePlayer* p = profile.get();
  if (!pool || !p || !p->isCarInfoplayer) return false;
  if (!nameAnim.empty() && anim) anim->Play(nameAnim);
  eng::GameObject* shot = bullet;
  if (!tagBlet.empty()) {
    shot = pool->GetBullet(PoolKey(), tagBlet);
    if (!shot) {
      eng::Log::Warning("weapons: no projectile \"" + tagBlet + "\" in the pool; nothing fired");
      return false;
    }
    shot->transform().SetPositionAndRotation(blSpawnPos, blspawnRot);
  }
  if (!shot) return false;
  CarCombatLink::Shot fill = ShotOfCar(perCentAddDame);
  fill.typeTurret = typeTurret;
  fill.offset = offset;
  fill.alpha = alpha;
  // Arming comes before activation, so the projectile already carries its owner, damage bonus and
  // turret kind when it becomes active.
  CarCombatLink::Get().ArmProjectile(*shot, fill);
  shot->SetActive(true);
  return true;
}

// User "u7" with car 3 gives "u7_3". Without a profile the key is empty, a case SpawnBullet has
// already turned away.
std::string PlayerShooterManager::PoolKey() const {
  const ProfilePlayer* p = profile.get();
  return p ? p->userID + "_" + std::to_string(p->carID) : std::string();
}

CarCombatLink::Shot PlayerShooterManager::ShotOfCar(float percentDame) {
  CarCombatLink::Shot fill;
  const ProfilePlayer* p = profile.get();
  if (!p) return fill;
  fill.owner = &gameObject();
  fill.isBot = false;
  fill.star = p->star;
  fill.userID = p->userID;
  fill.percentBuffDame = percentDame;
  // Outside a team match teamID keeps the default of Shot.
  if (const GameManager* manager = GameManager::Instance.get(); manager && manager->modeGame == ModeType::TEAM)
    fill.teamID = p->teamID;
  return fill;
}

// Does nothing while the marker held in lineReg is still active, so repeated calls during one aim
// do not take another from the pool.
void PlayerShooterManager::InsLineReg(int index) {
  if (eng::GameObject* shown = lineReg.get(); shown && shown->activeInHierarchy()) return;
  ObjectPooler* pool = ObjectPooler::sharedInstance.get();
  if (!pool) return;
  eng::GameObject* marker = pool->GetPooledObject("LineReg", nullptr);
  if (!marker) return;
  lineReg = marker;
  // An index outside 1 to 3 gets factor 1, which leaves the marker at its base size.
  const float area = index >= 1 && index <= 3 ? ActiveAreaOf(index) : 1.0f;
  // Scaling starts from the fixed base, not from the marker's current scale, so reusing a pooled
  // marker never compounds sizes. With a base of (2, 2, 1) and an area of 3 the sphere becomes (6,
  // 6, 1).
  const eng::Vector3 base = SkillControl::originalRegScale;
  if (auto* reg = marker->GetComponent<LineReg>()) {
    reg->owner = &gameObject();
    if (eng::GameObject* sphere = reg->sphere.get())
      sphere->transform().SetLocalScale({base.x * area, base.y * area, base.z});
  }
  marker->SetActive(true);
}
