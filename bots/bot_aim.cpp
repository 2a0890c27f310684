// Where a bot aims (at, ahead of or, on a miss by its IQ tier, beside its
// target), the aim calls every client acts out, and the per-frame turret
// motion: tracking while a skill aims, held after a shot, then easing back.
#include <string>

#include "bots/bot_controller.hpp"
#include "bots/bot_math.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"

using plat::room::MessageInfo;
using plat::room::RpcTarget;

namespace {

// The rotation about the vertical axis that faces from `from` toward `to`.
bool FacingFlat(eng::Vector3 from, eng::Vector3 to, eng::Quaternion& out) {
  // Positions that coincide seen from above, closer than about 0.0001 units, give no direction;
  // false then leaves out untouched, and callers keep the rotation they had.
  const eng::Vector3 d = botmath::Flat(to - from);
  if (d.sqrMagnitude() < 1e-8f) return false;
  out = eng::Quaternion::LookRotation(d);
  return true;
}

// Turns at once, without easing, and accepts a null turret, so callers can pass on what Turret
// returned.
void FacePoint(eng::GameObject* turret, eng::Vector3 point) {
  if (!turret) return;
  eng::Quaternion look;
  if (FacingFlat(turret->transform().position(), point, look)) turret->transform().SetRotation(look);
}

// Indexed by attack number minus 2. The strings must equal the names given to RegisterRpc, since
// SendAim passes them to the view or compares against them. Attack 1 has its own single call,
// SetRotate1.
constexpr const char* kTurnCalls[] = {"SetRotateTurret2", "SetRotateTurret3", "SetRotateTurret4"};
constexpr const char* kSnapCalls[] = {"SetImRotateTurret2", "SetImRotateTurret3", "SetImRotateTurret4"};
constexpr const char* kRegionCalls[] = {"SetPredictRegion2", "SetPredictRegion3", "SetPredictRegion4"};

}  // namespace

void BotController::RegisterAttackCalls(plat::room::NetworkView& view) {
  view.RegisterRpc("SetRotate1", &BotController::SetRotate1, this);
  view.RegisterRpc("SetRotateTurret2", &BotController::SetRotateTurret2, this);
  view.RegisterRpc("SetRotateTurret3", &BotController::SetRotateTurret3, this);
  view.RegisterRpc("SetRotateTurret4", &BotController::SetRotateTurret4, this);
  view.RegisterRpc("SetImRotateTurret2", &BotController::SetImRotateTurret2, this);
  view.RegisterRpc("SetImRotateTurret3", &BotController::SetImRotateTurret3, this);
  view.RegisterRpc("SetImRotateTurret4", &BotController::SetImRotateTurret4, this);
  view.RegisterRpc("SetPredictRegion2", &BotController::SetPredictRegion2, this);
  view.RegisterRpc("SetPredictRegion3", &BotController::SetPredictRegion3, this);
  view.RegisterRpc("SetPredictRegion4", &BotController::SetPredictRegion4, this);
}

// A call is refused only when the view has an id, the sender is known and that sender is not the
// view's controller. Without a view, an id or a sender it is accepted, which is what lets
// SendAim's local calls through.
bool BotController::FromOwner(const MessageInfo& info) const {
  const auto* view = GetComponent<plat::room::NetworkView>();
  return !view || !view->viewId() || !info.sender || info.sender->actorNumber == view->controllerActor();
}

// RpcTarget::All includes the sender, so the owner acts out its own aim in the same handler as the
// other clients, and callers must not fire a second time themselves.
void BotController::SendAim(const char* method, eng::Vector3 position) {
  auto* view = GetComponent<plat::room::NetworkView>();
  if (view && view->viewId()) {
    view->RPC(method, RpcTarget::All, position);
    return;
  }
  // Off the network (a bot on its own): the call runs here only.
  const std::string name = method;
  // The empty info passes FromOwner because this branch is reached only with no view or with a
  // view id of zero.
  const MessageInfo local{};
  if (name == "SetRotate1") return SetRotate1(position, local);
  for (int n = 2; n <= 4; ++n) {
    if (name == kTurnCalls[n - 2]) return SetRotateTurret(n, position, local);
    if (name == kSnapCalls[n - 2]) return SetImRotateTurret(n, position, local);
    if (name == kRegionCalls[n - 2]) return SetPredictRegion(n, position, local);
  }
}

// Picks a point from two facts, whether this shot misses and whether the target moves, then sends
// it as a region or a snap call. The handlers of those calls fire the attack, so this is the last
// step of an aimed shot. Index 1 sends nothing from here.
void BotController::PredictPosition(int index, bool onlyRegion) {
  const eng::GameObject* target = player.get();
  if (!target) {
    // Nothing to shoot at: the window its turret turn opened closes now,
    // or the bot would start no shooting turn until its next life.
    if (index >= 1 && index <= 4) isSkill[static_cast<std::size_t>(index - 1)] = false;
    return;
  }
  eng::Random& random = world().random();
  const eng::Vector3 p = target->transform().position();
  const eng::Vector3 here = transform().position();
  // ShootN stores previousLocation about half a second before an aimed shot gets here, so a target
  // that drifted less than 0.05 units in that time counts as standing.
  const bool moving = (p - previousLocation).magnitude() > 0.05f;
  const int rateShoot = profile ? profile->profileAI.rateShoot : 100;
  // rateShoot is a hit chance in percent. At 70, rolls of 71 to 99 miss, 29 in 100; at 100, also
  // the value without a profile, no roll misses.
  const bool miss = rateShoot < random.Range(0, 100);
  const eng::Vector3 forward = target->transform().forward();
  eng::Vector3 point;
  if (miss && onlyRegion) {
    point = p + AccuracyTarget(0, 180, 3, 5);
  } else if (miss && !moving) {
    point = p + AccuracyTarget(60, 90, 2, 3);
  } else if (miss) {
    const int a = random.Range(90, 120);
    // The miss on a moving target goes beside or behind its heading, 2.5 to 3.5 units off. The
    // side depends on whether the target is heading within 45 degrees of the bot.
    const float theta = botmath::AngleDeg(forward, here - p);
    const eng::Vector3 g = botmath::TurnFlat(forward, theta < 45 ? static_cast<float>(a) : -static_cast<float>(a));
    point = p + g * random.Range(2.5f, 3.5f);
  } else if (!moving) {
    point = p;
  } else {
    // A hit on a moving target leads it, up to 29 degrees to either side of its forward direction.
    const int u = random.Range(0, 30);
    const int s = random.Range(0, 2);
    const eng::Vector3 g = botmath::TurnFlat(forward, s == 0 ? static_cast<float>(u) : -static_cast<float>(u));
    if (onlyRegion) {
      point = p + g;
    } else {
      // The lead grows with distance. Both limits are squared: 49 stands for 7 units, and
      // rangeSKill[0] is already a square. With rangeSKill[0] at 25, a target 6 units away (36) is
      // led by 1.5 to 2 units.
      const float d2 = (p - here).sqrMagnitude();
      float r;
      if (d2 <= rangeSKill[0])
        r = random.Range(0.5f, 1.0f);
      else if (d2 <= 49)
        r = random.Range(1.5f, 2.0f);
      else
        r = random.Range(2.0f, 3.0f);
      point = p + g * r;
    }
  }
  if (onlyRegion)
    SetRegionPosition(index, {point.x, 0, point.z});
  else
    RotateTurret(point, index);
}

// Gives an offset from the target, not a position: the flat line from target to bot, turned to a
// random side and cut to a random length. A turn of 60 degrees and a length of 2 land 1 unit
// nearer the bot and about 1.7 to the side.
eng::Vector3 BotController::AccuracyTarget(int minAngle, int maxAngle, float minDis, float maxDis) {
  eng::Random& random = world().random();
  const eng::GameObject* target = player.get();
  const eng::Vector3 p = target ? target->transform().position() : transform().position();
  const eng::Vector3 v = botmath::Flat(transform().position() - p);
  const int a = random.Range(minAngle, maxAngle);
  const int s = random.Range(0, 2);
  const eng::Vector3 turned = botmath::TurnFlat(v, s == 1 ? -static_cast<float>(a) : static_cast<float>(a));
  return turned.normalized() * random.Range(minDis, maxDis);
}

// The snap call both turns the turret and fires, so sending it is the shot.
void BotController::RotateTurret(eng::Vector3 position, int index) {
  if (index >= 2 && index <= 4) SendAim(kSnapCalls[index - 2], position);
}

void BotController::SetRegionPosition(int index, eng::Vector3 position) {
  if (index >= 2 && index <= 4) SendAim(kRegionCalls[index - 2], position);
}

void BotController::RotateTurret1() {
  if (const eng::GameObject* target = player.get()) SendAim("SetRotate1", target->transform().position());
}

// The result says whether a target still exists, and ShootN gives up on false. For attacks that
// are not straight it makes that check and sends nothing.
bool BotController::RotateTurretStraight(int index, bool isStraight) {
  const eng::GameObject* target = player.get();
  if (!target) return false;
  if (isStraight && index >= 2 && index <= 4) SendAim(kTurnCalls[index - 2], target->transform().position());
  return true;
}

void BotController::SetRotate1(eng::Vector3 position, const MessageInfo& info) {
  if (!FromOwner(info)) return;
  // ResetTurret skips a turret whose isSkill is false, and ShootLoop starts nothing while one is
  // true. CountDownSkill, started below, clears it.
  isSkill[0] = true;
  FacePoint(turret1.get(), position);
  targetPos = position;
  isLookAt[0] = true;
  Rpc_Attack1();
  StartCoroutine(CountDownSkill(1));
}

// Opens the aim without firing: ResetTurret then swings the turret toward targetDir frame by
// frame. No countdown starts here, so the window stays open until the following shot's countdown
// or PredictPosition without a target closes it. The index must be 2 to 4.
void BotController::SetRotateTurret(int index, eng::Vector3 position, const MessageInfo& info) {
  if (!FromOwner(info)) return;
  const auto i = static_cast<std::size_t>(index - 1);
  isLookAt[i] = true;
  isSkill[i] = true;
  if (const eng::GameObject* turret = Turret(index)) {
    eng::Quaternion look;
    if (FacingFlat(turret->transform().position(), position, look)) targetDir[i] = look;
  }
}

void BotController::SetImRotateTurret(int index, eng::Vector3 position, const MessageInfo& info) {
  if (!FromOwner(info)) return;
  // The turn comes before the attack, so the attack starts with the turret already facing the
  // point.
  FacePoint(Turret(index), position);
  Rpc_AttackN(index);
  // Makes ResetTurret hold the turret still until CountDownSkill clears the flag 0.1 seconds
  // later.
  immediatelyShoot[static_cast<std::size_t>(index - 1)] = true;
  StartCoroutine(CountDownSkill(index));
}

void BotController::SetPredictRegion(int index, eng::Vector3 position, const MessageInfo& info) {
  if (!FromOwner(info)) return;
  // The sent height is ignored and the marker lies at 0.05. A bot without a marker for this attack
  // still fires.
  if (eng::GameObject* marker = RegionObj(index)) marker->transform().SetPosition({position.x, 0.05f, position.z});
  Rpc_AttackN(index);
  StartCoroutine(CountDownSkill(index));
}

// Ends the aim and starts the hold that ResetTurret counts down before it eases the turret back.
void BotController::ResetRotateTurret(int index) {
  if (index < 1 || index > 4) return;
  const auto i = static_cast<std::size_t>(index - 1);
  isLookAt[i] = false;
  if (index == 1) {
    timerResetRotate[0] = 0.5f;
    targetPos = {};
  } else {
    targetDir[i] = eng::Quaternion::identity();
    timerResetRotate[i] = 0.8f;
  }
}

void BotController::ResetTurret() {
  const float dt = world().clock().deltaTime;
  const auto easeBack = [](eng::Transform& t) {
    // Each call covers a tenth of the turn that is left, so after ten calls about 35 percent
    // remains. Local identity lines the turret up with its parent.
    t.SetLocalRotation(eng::Quaternion::Lerp(t.localRotation(), eng::Quaternion::identity(), 0.1f));
  };
  if (eng::GameObject* turret = turret1.get(); turret && isSkill[0]) {
    // Turret 1 is set on the stored point again each frame, so it stays on that point while the
    // bot's body moves.
    if (isLookAt[0])
      FacePoint(turret, targetPos);
    else if (timerResetRotate[0] >= 0)
      timerResetRotate[0] -= dt;
    else
      easeBack(turret->transform());
  }
  for (int n = 2; n <= 4; ++n) {
    const auto i = static_cast<std::size_t>(n - 1);
    eng::GameObject* turret = Turret(n);
    if (!turret || !isSkill[i]) continue;
    // A turret just snapped for a shot holds still, and so do the later ones.
    if (immediatelyShoot[i]) return;
    eng::Transform& t = turret->transform();
    if (isLookAt[i])
      t.SetRotation(eng::Quaternion::Lerp(t.rotation(), targetDir[i], 0.2f));
    else if (timerResetRotate[i] >= 0)
      timerResetRotate[i] -= dt;
    else
      easeBack(t);
  }
}
