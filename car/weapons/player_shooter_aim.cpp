// Automatic target choice, visibility through hide areas, and turret and
// marker aim from a skill joystick with a short hold of the last aim.
#include <string>

#include "car/profile_player.hpp"
#include "car/weapons/player_shooter_manager.hpp"
#include "engine/core/game_object.hpp"
#include "match/hud/score_controller.hpp"
#include "match/manager/game_manager.hpp"
#include "platform/room/network_view.hpp"

namespace {
// Each rate times the step time is the share of the remaining way covered in one step: 12 at a
// step of 0.02 s closes 24 percent of the gap.
constexpr float kTurnRate = 12;   // turret and direction line, per second
constexpr float kMarkerRate = 8;  // area marker centre, per second
constexpr float kCraneLineRate = 10;
constexpr eng::Vector3 kMarkerRest{0, 0.05f, 0};

// The yaw part of a rotation: its x and z parts dropped.
eng::Quaternion YawPart(eng::Quaternion q) {
  q.x = 0;
  q.z = 0;
  return q;
}

// Maps the stick onto the ground plane, horizontal to x and vertical to z, so a stick at (1, 0)
// looks along +x. A centred stick has no direction; callers check HasInput first.
eng::Quaternion AimOf(const Joystick_GunRotate_direction& stick) {
  return YawPart(eng::Quaternion::LookRotation({stick.Horizontal(), 0, stick.Vertical()}));
}

bool HasInput(const Joystick_GunRotate_direction* stick) {
  return stick && !(stick->Direction() == eng::Vector2{0, 0});
}

// Team rules (visibility and teams) apply without a match manager and in team matches.
bool TeamRules() {
  const GameManager* manager = GameManager::Instance.get();
  return !manager || manager->modeGame == ModeType::TEAM;
}
// Differs from TeamRules only without a match manager: this gives false there and TeamRules gives
// true, so visibility is still checked while every car's team is read as -1.
bool TeamMatch() {
  const GameManager* manager = GameManager::Instance.get();
  return manager && manager->modeGame == ModeType::TEAM;
}
}  // namespace

void PlayerShooterManager::OnTurretRotation(eng::Quaternion value) {
  // Identity stands for no aim: it neither replaces the held rotation nor renews the hold time
  // that RotateTurret counts down.
  if (value == eng::Quaternion::identity()) return;
  rotationTurret = value;
  timer = kAimHold;
}

// The receiving end of the call sent by RotateTurretCrane2. Only the first rotation is kept; the
// other parameters are there to match the four values sent.
void PlayerShooterManager::OnTurretRotationCrane2(eng::Quaternion value, eng::Quaternion, eng::Quaternion,
                                                  eng::Quaternion) {
  if (value == eng::Quaternion::identity()) return;
  rotationTurret = value;
  timer = kAimHold;
}

bool PlayerShooterManager::BodyShows(const eng::GameObject& car) {
  const eng::Transform& t = car.transform();
  // A car shows when its first child is active in the hierarchy; one without children counts as
  // hidden and is never chosen as a target.
  return t.childCount() > 0 && t.GetChild(0)->gameObject().activeInHierarchy();
}

// Leaves the nearest permitted car within the radius in nearestObj and, for an attack, turns the
// turret to it. A car already in nearestObj competes with the new ones, even from beyond the
// radius, so a caller that wants a fresh search must clear it first.
void PlayerShooterManager::HdleShooting(bool isAttack, eng::Transform* turret, bool isPanther,
                                        eng::Ref<eng::GameObject>& nearestObj, float radius) {
  // A radius of 0 asks for the range of skill 0.
  if (radius == 0) radius = radiusShoot;
  // The list is filled completely before any car is judged, because PlayerCanSeeObject searches it
  // for teammates.
  listPlayersObjs.clear();
  if (const ScoreController* board = ScoreController::Instance.get())
    for (const auto& [key, ref] : board->listPlayersObjs) {
      eng::GameObject* car = ref.get();
      if (!car || car == &gameObject() || !BodyShows(*car)) continue;
      listPlayersObjs.emplace_back(car);
    }
  const eng::Vector3 here = transform().position();
  const bool teamRules = TeamRules();
  const bool teamMatch = TeamMatch();
  const ProfilePlayer* own = profile.get();
  for (const auto& ref : listPlayersObjs) {
    eng::GameObject* car = ref.get();
    if (!car) continue;
    const float distance = eng::Vector3::Distance(here, car->transform().position());
    if (distance > radius) continue;
    if (teamRules && !PlayerCanSeeObject(car)) continue;
    const int team = teamMatch ? TeamOf(*car) : -1;
    if (teamRules && own && team == own->teamID) continue;
    eng::GameObject* held = nearestObj.get();
    // The strict comparison keeps the first car on a tie: of distances 8, 5 and 5 the second car
    // is held.
    if (!held || distance < eng::Vector3::Distance(here, held->transform().position())) nearestObj = car;
  }
  eng::GameObject* target = nearestObj.get();
  if (isPanther || !target || !isAttack) return;
  timer = kAimHold;
  if (!turret) return;
  const eng::Vector3 at = target->transform().position();
  // Aiming at the turret's own height turns it sideways only; the target's real height would tilt
  // it.
  turret->LookAt({at.x, turret->position().y, at.z});
  OnTurretRotation(YawPart(turret->rotation()));
}

// Layers tell the hide areas apart. A car is visible on the "Player" layer, on this car's own
// layer, or on a layer shared with a listed teammate, so a teammate in the same area reveals it.
bool PlayerShooterManager::PlayerCanSeeObject(eng::GameObject* objView) {
  if (!objView) return false;
  if (world().layers().LayerToName(objView->layer()) == "Player") return true;
  if (objView->layer() == gameObject().layer()) return true;
  const int ownTeam = TeamOf(gameObject());
  listTeamatePlayers.clear();
  for (const auto& ref : listPlayersObjs)
    if (eng::GameObject* car = ref.get(); car && TeamOf(*car) == ownTeam) listTeamatePlayers.emplace_back(car);
  for (const auto& ref : listTeamatePlayers)
    if (const eng::GameObject* mate = ref.get(); mate && mate->layer() == objView->layer()) return true;
  return false;
}

// Works in three stages: follow the stick smoothly, hold the last aim until timer falls below
// zero, then swing back to the car's forward direction, which is the identity in local space.
void PlayerShooterManager::RotateTurret(eng::Transform* turret, Joystick_GunRotate_direction* joySkill) {
  if (!turret) return;
  const float dt = StepTime();
  eng::GameObject* line = lineDir.get();
  if (HasInput(joySkill)) {
    const eng::Quaternion aim = AimOf(*joySkill);
    turret->SetRotation(eng::Quaternion::Lerp(turret->rotation(), aim, dt * kTurnRate));
    if (line) line->transform().SetRotation(eng::Quaternion::Lerp(line->transform().rotation(), aim, dt * kTurnRate));
    // Stores the full aim, not the smoothed rotation, so the hold stage snaps the turret to where
    // the stick pointed.
    OnTurretRotation(aim);
  } else if (timer >= 0) {
    turret->SetRotation(rotationTurret);
    timer -= dt;
  } else if (!(turret->localRotation() == eng::Quaternion::identity())) {
    turret->SetLocalRotation(
        eng::Quaternion::Lerp(turret->localRotation(), eng::Quaternion::identity(), dt * kTurnRate));
    if (line) line->transform().SetRotation(turret->rotation());
  }
}

// Moves the area marker's centre by the stick and keeps the resulting target point in blSpawnPos2.
// The whole vector is scaled, height included: a stick at (0.5, 0) with a region range of 6 gives
// (3, 0.3, 0).
void PlayerShooterManager::RotateTurret_Re(int index, Joystick_GunRotate_direction* joySkill) {
  eng::GameObject* marker = lineReg.get();
  eng::Transform* centre = marker && marker->transform().childCount() > 0 ? marker->transform().GetChild(0) : nullptr;
  if (HasInput(joySkill)) {
    joyStickVector = {joySkill->Horizontal(), 0.05f, joySkill->Vertical()};
    switch (index) {
      case 1: joyStickVector = joyStickVector * rangeRegion1; break;
      case 2: joyStickVector = joyStickVector * rangeRegion2; break;
      case 3: joyStickVector = joyStickVector * rangeRegion3; break;
      default: break;
    }
    if (centre) {
      centre->SetLocalPosition(eng::Vector3::Lerp(centre->localPosition(), joyStickVector, StepTime() * kMarkerRate));
      // Read after the centre has moved, so the target point is the smoothed marker position the
      // player sees, not the stick's end position.
      if (centre->childCount() > 0) blSpawnPos2 = centre->GetChild(0)->position();
    }
    return;
  }
  if (centre) centre->SetLocalPosition(kMarkerRest);
  const eng::Vector3 here = transform().position();
  // Without input the target point falls back to the ground beneath the car.
  blSpawnPos2 = {here.x, 0.05f, here.z};
}

void PlayerShooterManager::RotateTurretCrane2(eng::Transform* turret, eng::Transform* turret03, eng::Transform* archery,
                                              Joystick_GunRotate_direction* joySkill) {
  if (!HasInput(joySkill)) return;
  const eng::Quaternion aim = AimOf(*joySkill);
  // The parts turn at once, without smoothing; only the direction line below eases towards the
  // aim.
  for (eng::Transform* part : {turret03, turret, archery})
    if (part) part->SetRotation(aim);
  // A part that is missing is sent as identity, because the remote call takes a fixed set of four
  // rotations.
  const auto rotationOf = [](const eng::Transform* t) { return t ? t->rotation() : eng::Quaternion::identity(); };
  View()->RPC("OnTurretRotationCrane2", plat::room::RpcTarget::All, aim, rotationOf(turret), rotationOf(turret03),
              rotationOf(archery));
  if (eng::GameObject* line = lineDir.get())
    line->transform().SetRotation(
        eng::Quaternion::Lerp(line->transform().rotation(), aim, StepTime() * kCraneLineRate));
  timer = kAimHold;
}
