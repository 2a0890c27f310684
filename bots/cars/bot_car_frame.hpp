#pragma once
// What the bot car types add to the bot attack framework: the car type's
// constant (BotCarKind) gives the attack types, combos, reach corrections,
// plain shots, sounds and animations; the frame adds the plain-shot body,
// the muzzle flashes, and the turning and dashing of the whole car that the
// dashing car types share. A car type overrides the steps it does differently.
//
// Remote calls that change the bot are taken only from its owner.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bots/bot_controller.hpp"
#include "bots/cars/bot_car_kind.hpp"
#include "engine/physics/rigidbody.hpp"

class BotCarFrame : public BotController {
 public:
  bool isPush = false;  // a dash pushes the car (the owner's physics acts on it)
  eng::Ref<eng::Rigidbody> rb;
  // Whether the last aim computation sent its point (false: no target).
  bool lastAimSent = false;

  // The car's kind; a template may name another row of the kind table
  // ("kind"), such as a variant of the car type's own kind.
  const BotCarKind& kind() const { return *kind_; }
  // False for a name no kind row gives (the kind stays).
  bool SetKind(std::string_view name);

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  // The combo of the car type's table.
  void GetCombo(int& indexFirst, int& indexSecond, bool& isBuff) override;
  // The attack bodies; by default the car type's plain shot of that attack.
  eng::Routine IEAttack1() override { return IEShot(1); }
  eng::Routine IEAttack2() override { return IEShot(2); }
  eng::Routine IEAttack3() override { return IEShot(3); }
  eng::Routine IEAttack4() override { return IEShot(4); }
  // The framework's aim, noting whether a point was sent.
  void PredictPosition(int index, bool onlyRegion) override;

  // Hooks.
  void Rpc_PlaySound(std::int16_t index) override;
  void ShowAnim(int index) override;

  // Projectiles.
  using BotController::RespawnBullet;
  // The bonus of attack n: its damage bonus when above 0, else 0.
  float BonusOf(int attack) const;
  // The horizontal distance from a spawn point to the car's centre.
  float MuzzleOffset(const eng::GameObject* spawn) const;
  // The match manager exists and the profile is ready.
  bool Ready() const;
  // The key of the bot's projectiles in the shared pool.
  std::string PoolKey() const;
  float& OffsetOf(int n);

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
  explicit BotCarFrame(const BotCarKind& kind) : kind_(&kind) {}
  // A remote call to every client; with no networked object the call runs here.
  template <class... A>
  void SendAll(std::string_view method, bool viaServer, const A&... args);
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
  eng::Routine CountDownAdjust();

  const BotCarKind* kind_;
  eng::RoutineHandle adjust_;
};

template <class... A>
void BotCarFrame::SendAll(std::string_view method, bool viaServer, const A&... args) {
  if (auto* view = GetComponent<plat::room::NetworkView>())
    view->RPC(method, viaServer ? plat::room::RpcTarget::AllViaServer : plat::room::RpcTarget::All, args...);
}
