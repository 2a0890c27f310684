#pragma once
// The bot's two probes. DetectedBullet, a trigger volume below the bot,
// starts a sidestep when an ordinary projectile flies straight at it.
// CatchBodyCollider finds the own team's healer zones (repair) and the
// hiding areas, which put the bot on a layer only its own team sees.
#include "engine/core/world.hpp"
#include "engine/physics/physics_listener.hpp"

class BotController;
class BotAttackedManager;
class Bullet;
class ProfileBotController;

class DetectedBullet : public eng::Component, public eng::PhysicsListener {
 public:
  eng::Ref<BotController> botController;

  void Start() override;
  void OnTriggerEnter(eng::Collider& other) override;
  // Whether the projectile's line passes within about `radius` of the detector.
  bool CheckBulletTarget(const Bullet& bullet, float radius) const;
};

class CatchBodyCollider : public eng::Component {
 public:
  eng::Ref<BotAttackedManager> botHealth;
  eng::Ref<ProfileBotController> profile;
  eng::Ref<BotController> botCtrl;
  float timerr = 0;
  bool isEnterHealer = false, isEnterHiden = false, isHealer = false, isHiden = false;

  void Start() override;
  void Update() override;
  void EnterHidenAread(const eng::GameObject& zone);
  void ExitHidenAread();

 private:
  int TeamID() const;
  bool OwnTeamHere() const;
  int enteredLayer_ = 0;
};
