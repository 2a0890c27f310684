#pragma once
// The crane car's chain hook, from the shared pool (one hook may serve any
// crane in turn). It flies out, catches the first enemy car it touches,
// damages it, and pulls it back towards its firing point once the victim's
// manager relays the catch to every client; it ends at the end of its range,
// on the map, 0.3 s after a catch that no pull follows, on arrival, or 1.5 s
// into a pull. It tells its weapon when it is done.
#include "combat/bullet.hpp"
#include "engine/physics/collider.hpp"

class Bullet_Crane_car4 : public Bullet {
 public:
  eng::Ref<eng::GameObject> objmodel;   // the visible hook
  eng::Ref<eng::Collider> _shecolider;  // its trigger volume
  bool isCatchTarget = false;
  bool ismove = false;
  eng::Ref<eng::GameObject> obj;       // the last end effect shown
  eng::Ref<eng::GameObject> transEnd;  // the car being pulled

  void OnEnable() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void FixedUpdate() override;
  eng::Routine Despawn() override;

  // Pulls `car` towards the firing point (relayed "RPCBulletCrane").
  void StartPull(eng::GameObject& car);
  // Releases the weapon; with `parentobj` the hook hides and drives the pull,
  // without it it ends with its effect.
  void ShowEndCrane(eng::GameObject* parentobj);

  static constexpr float kCatchWait = 0.3f;
  static constexpr float kPullLimit = 1.5f;

 private:
  eng::Routine WaitDame();
  eng::Routine IEPull();
  void ReleaseWeapon();
  eng::RoutineHandle deSpawn, waitDame, pull_;
};
