#pragma once
// The attack frame of the bot car types: one shooting turn with its combo,
// the random choice, the firing of attacks 1 to 4 with their aim calls to
// every client, the attack windows, the stamping of the bot's projectiles,
// the timed buffs, and the turning of the whole car toward an aim point
// that the dashing car types share. The car type's constant (BotCarKind)
// gives the attack types, combos, reach corrections, plain shots, sounds
// and animations; a car type overrides the steps it does differently.
//
// Remote calls that change the bot are taken only from its owner.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "bots/bot_controller.hpp"
#include "bots/cars/bot_car_kind.hpp"
#include "engine/physics/rigidbody.hpp"

class Bullet;

class BotCarFrame : public BotController {
 public:
  eng::Ref<eng::GameObject> turret2, turret3, turret4;
  eng::Ref<eng::GameObject> bullet_Spawn2, bullet_Spawn3, bullet_Spawn4;
  eng::Ref<eng::GameObject> regionObj2, regionObj3, regionObj4;
  float offset2 = 0, offset3 = 0, offset4 = 0;
  std::array<bool, 4> immediatelyShoot{};
  bool isFireFind = false;  // the fire's flame took its target
  bool isPush = false;      // a dash pushes the car (the owner's physics acts on it)
  eng::Ref<eng::Rigidbody> rb;
  eng::Ref<eng::GameObject> bullet;  // the last bolt-linked shot
  // Whether the last aim computation sent its point (false: no target).
  bool lastAimSent = false;

  const BotCarKind& kind() const { return kind_; }

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  // The shoot step.
  eng::Routine Shoot() override;
  virtual void GetCombo(int& indexFirst, int& indexSecond, bool& isBuff);
  virtual eng::Routine SelectAttack(bool value1, bool value2, bool value3, bool value4);
  eng::Routine PerformanceAttack(int index);
  void CheckCanAttack(bool v1, bool v2, bool v3, bool v4);
  bool CheckSkillCanAttack(int index) const;

  // Firing.
  virtual eng::Routine Shoot1();
  virtual eng::Routine Shoot2() { return ShootSkill(2); }
  virtual eng::Routine Shoot3() { return ShootSkill(3); }
  virtual eng::Routine Shoot4() { return ShootSkill(4); }
  virtual eng::Routine Attack1();
  virtual eng::Routine Attack2(bool isNeedPrePosition, bool isRegion) {
    return AttackSkill(2, isNeedPrePosition, isRegion);
  }
  virtual eng::Routine Attack3(bool isNeedPrePosition, bool isRegion) {
    return AttackSkill(3, isNeedPrePosition, isRegion);
  }
  virtual eng::Routine Attack4(bool isNeedPrePosition, bool isRegion) {
    return AttackSkill(4, isNeedPrePosition, isRegion);
  }
  // Starts the attack body of attack n here and plays its sound.
  void Rpc_Attack(int n);
  void Rpc_Attack1() { Rpc_Attack(1); }
  void Rpc_Attack2() { Rpc_Attack(2); }
  void Rpc_Attack3() { Rpc_Attack(3); }
  void Rpc_Attack4() { Rpc_Attack(4); }
  // The attack bodies; by default the car type's plain shot of that attack.
  eng::Routine IEAttack1() override { return IEShot(1); }
  virtual eng::Routine IEAttack2() { return IEShot(2); }
  virtual eng::Routine IEAttack3() { return IEShot(3); }
  virtual eng::Routine IEAttack4() { return IEShot(4); }

  // Aiming.
  virtual void PredictPosition(int index, bool onlyRegion);
  virtual void RotateTurret(eng::Vector3 position, int index);
  void RotateTurret1();
  bool RotateTurret2(bool isStraight) { return RotateTurretSkill(2, isStraight); }
  bool RotateTurret3(bool isStraight) { return RotateTurretSkill(3, isStraight); }
  bool RotateTurret4(bool isStraight) { return RotateTurretSkill(4, isStraight); }
  void SetRegionPosition(int index, eng::Vector3 position);
  eng::Routine CountDownSkill(int index);
  // Halts the bot for a standing shot; the movement loop holds the car.
  void StopToShoot();

  // Hooks.
  void Rpc_PlaySound(std::int16_t index) override;
  void ShowAnim(int index) override;

  // Projectiles.
  using BotController::RespawnBullet;
  bool RespawnBullet(eng::GameObject* object, float percentAddDame);
  void AssignAttribute(Bullet& bullet, float offset, float percentAddDame, float addRange);
  // The bonus of attack n: its damage bonus when above 0, else 0.
  float BonusOf(int attack) const;
  // The horizontal distance from a spawn point to the car's centre.
  float MuzzleOffset(const eng::GameObject* spawn) const;
  // The match manager exists and the profile is ready.
  bool Ready() const;
  std::string PoolKey() const;
  eng::GameObject* SpawnOf(int n) const;
  float& OffsetOf(int n);

  // Timed buffs of the bot; skill index 0 to 3.
  void BuffDamage(float percentDame, float activeTime, int skillIndex);
  void BuffDef(float percentDef, float activeTime);
  void BuffPower(float percentSpeed, int addHealth, float activeTime, float activeDame, bool isDirect);
  void BuffRange(float addRange, float activeTime, int skillIndex);

  // Remote-call receivers of the frame.
  void SetRotate1(eng::Vector3 position, const plat::room::MessageInfo& info);
  void SetRotateTurret(int n, eng::Vector3 position, const plat::room::MessageInfo& info);
  void SetImRotateTurret(int n, eng::Vector3 position, const plat::room::MessageInfo& info);
  void SetPredictRegion(int n, eng::Vector3 position, const plat::room::MessageInfo& info);
  void SetRotateTurret2(eng::Vector3 p, const plat::room::MessageInfo& i) { SetRotateTurret(2, p, i); }
  void SetRotateTurret3(eng::Vector3 p, const plat::room::MessageInfo& i) { SetRotateTurret(3, p, i); }
  void SetRotateTurret4(eng::Vector3 p, const plat::room::MessageInfo& i) { SetRotateTurret(4, p, i); }
  void SetImRotateTurret2(eng::Vector3 p, const plat::room::MessageInfo& i) { SetImRotateTurret(2, p, i); }
  void SetImRotateTurret3(eng::Vector3 p, const plat::room::MessageInfo& i) { SetImRotateTurret(3, p, i); }
  void SetImRotateTurret4(eng::Vector3 p, const plat::room::MessageInfo& i) { SetImRotateTurret(4, p, i); }
  void SetPredictRegion2(eng::Vector3 p, const plat::room::MessageInfo& i) { SetPredictRegion(2, p, i); }
  void SetPredictRegion3(eng::Vector3 p, const plat::room::MessageInfo& i) { SetPredictRegion(3, p, i); }
  void SetPredictRegion4(eng::Vector3 p, const plat::room::MessageInfo& i) { SetPredictRegion(4, p, i); }

  // Turning the whole car (the dashing car types).
  bool RotateCar();
  void OnSetAdjust(bool value, eng::Vector3 direction, const plat::room::MessageInfo& info);
  // The car faces `aim` about the vertical axis; then attack n's body runs.
  void RotateCarAfter(int n, eng::Vector3 aim, const plat::room::MessageInfo& info);
  void RotateCarAfter2(eng::Vector3 aim, const plat::room::MessageInfo& i) { RotateCarAfter(2, aim, i); }
  void RotateCarAfter3(eng::Vector3 aim, const plat::room::MessageInfo& i) { RotateCarAfter(3, aim, i); }
  void RotateCarAfter4(eng::Vector3 aim, const plat::room::MessageInfo& i) { RotateCarAfter(4, aim, i); }
  // Levels the car, pushes it behind `hitObject` for its reach / 10 s and
  // frees the movement loop; `hitObject` may be empty.
  eng::Routine IEDash(eng::Ref<eng::GameObject> hitObject, float bonus);

 protected:
  explicit BotCarFrame(const BotCarKind& kind) : kind_(kind) {}
  // A remote call to every client; with no networked object the call runs here.
  template <class... A>
  void SendAll(std::string_view method, bool viaServer, const A&... args);
  bool FromOwner(const plat::room::MessageInfo& info) const;
  // Registers "OnSetAdjust" and the given turn calls ("RotateCarAfter2", ...).
  void UseCarTurn(std::vector<int> attacks);

  // The plain shot of attack n from the car type's table, then its follow-up.
  eng::Routine IEShot(int n);
  // A car type's muzzle flashes: groups shown in turn for `hold` s with `gap` s
  // between them, each playing `anim`; `lead` waits one frame first.
  struct Flash {
    bool lead = false;
    float hold = 0.2f, gap = 0.1f;
    std::string_view anim;
    std::vector<std::vector<eng::Ref<eng::GameObject>>> groups;
  };
  virtual Flash FlashOf(int /*which*/) { return {}; }
  eng::Routine ShowFlash(Flash flash);
  // Ends an attack that stopped early after the stop step: frees the car.
  void EndEarly();
  eng::Transform* TurretOf(int n) const;
  eng::Routine WaitToGetProfile();

 private:
  eng::Routine ShootSkill(int n);
  eng::Routine AttackSkill(int n, bool isNeedPrePosition, bool isRegion);
  bool RotateTurretSkill(int n, bool isStraight);
  eng::Routine CountDownAdjust();
  eng::Routine IEBuffDamage(float percent, float time, int index);
  eng::Routine IEBuffRange(float add, float time, int index);
  eng::Routine IEBuffSpeed(float percent, float time);

  const BotCarKind& kind_;
  eng::RoutineHandle adjust_;
};

template <class... A>
void BotCarFrame::SendAll(std::string_view method, bool viaServer, const A&... args) {
  if (auto* view = GetComponent<plat::room::NetworkView>())
    view->RPC(method, viaServer ? plat::room::RpcTarget::AllViaServer : plat::room::RpcTarget::All, args...);
}
