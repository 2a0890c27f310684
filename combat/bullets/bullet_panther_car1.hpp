#pragma once
// The Panther car's missile. Without a target it arcs to a point on the
// ground; given a target car it loops up over its launcher, hovers, then
// chases that car at 30 units a second until it touches a car or the map, or
// the target goes away. The companion missile of a shot flies and bursts the
// same way without dealing damage.
#include "combat/bullet.hpp"
#include "engine/tween/tween.hpp"

class Bullet_PantherCar1 : public Bullet {
 public:
  eng::Ref<eng::GameObject> targetObj;
  eng::Vector3 targetPos;
  bool isAuto = false;
  bool isRunFollow = false;
  bool hasDame = true;

  static constexpr float kSpeed = 30;

  // Called by the shooter after placing the missile, before activating it.
  void SetTarget(eng::GameObject* target, eng::Vector3 point, bool dealsDamage);

  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter(eng::Collider& other) override;
  eng::Routine Despawn() override;
  void ShowEffectEx() override;

 private:
  void MoveNormal();
  eng::Routine MoveAuto();
  void FollowPath(std::vector<eng::Vector3> points, float duration);
  eng::tween::Tween path_;
};
