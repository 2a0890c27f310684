/*
 * Turns stick and axis input into a car body's velocity, heading and engine pitch, and switches
 * layers when the car enters or leaves a hiding area. Start claims the local car and sets up the
 * cameras, then a coroutine waits for the profile, whose speed unlocks driving. FixedUpdate reads
 * the axes into direction and runs KeyboardDrive or RotatePlayer; the stick, handled last,
 * overrides the axes when it is deflected. Update then settles the body and passes the flags to
 * the animator. Both drives share isRotatePlayer and, with a stick bound, one ramp time, which
 * runs down to 0 and lowers speed and turn rate while it lasts.
 */
#include "car/player_controller.hpp"

#include "car/driving/car_constants.hpp"
#include "car/driving/car_layers.hpp"
#include "car/driving/fixed_joystick.hpp"
#include "car/driving/yaw.hpp"
#include "car/profile_player.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "match/manager/game_manager.hpp"
#include "match/manager/restore_player.hpp"
#include "match/match_constants.hpp"
#include "platform/room/network_view.hpp"
#include "platform/room/room_client.hpp"

using eng::Quaternion;
using eng::Vector3;

namespace {

constexpr float kLargeTurn = 45;
constexpr float kLean = 5;
constexpr float kLargeTurnRamp = 0.5f;
constexpr float kSmallTurnRamp = 0.4f;
constexpr const char* kHidingTag = "Hiden";
constexpr const char* kKeptLayerName = "Line2 (1)";

float Yaw(Quaternion q) { return q.eulerAngles().y; }
// Share of the remaining turn covered per physics step, growing as the ramp runs out: 0.02 at a
// ramp time of 0.5, 0.12 at 0.
float TurnFraction(float timeStart) { return (0.6f - timeStart) * 0.2f; }

void ForEachCamera(const eng::World& world, const std::function<void(eng::Camera&)>& fn) {
  for (eng::Camera* camera : eng::Camera::allCameras(world)) fn(*camera);
}

// The object and all its descendants, inactive ones included.
void ForEachDescendant(eng::Transform& root, const std::function<void(eng::GameObject&)>& fn) {
  for (eng::Transform* child : root.children()) {
    fn(child->gameObject());
    ForEachDescendant(*child, fn);
  }
}

}  // namespace

void PlayerController::SetJoystick(FixedJoystick* stick) { joystick = stick; }

void PlayerController::HomeButton() {
  if (auto* room = world().findService<plat::room::RoomClient>()) room->LeaveRoom(true);
}

int PlayerController::ConvertTagToLayer(int layer) {
  eng::World* world = eng::World::Current();
  if (!world) return 0;
  const int hidden = ChildHidenLayerOf(world->layers(), layer);
  return hidden > 0 ? hidden : 0;
}

bool PlayerController::IsOwner() const {
  const auto* view = GetComponent<plat::room::NetworkView>();
  return !view || view->IsMine();
}

// Both drives count down the stick's ramp when a stick is bound, so a switch between keys and
// stick keeps the ramp; keyboardTimeStart serves only without one.
float& PlayerController::TimeStart() { return joystick ? joystick->timeStart : keyboardTimeStart; }

// Team 1's camera looks from the opposite side, so its axes are reversed: pressing up gives
// direction z -1, still away from the viewer.
int PlayerController::MirrorSign() const { return LocalTeam() == 1 ? -1 : 1; }

void PlayerController::SetPitch(float pitch) {
  if (auto* source = audionIdle ? audionIdle->GetComponent<eng::AudioSource>() : nullptr) source->SetPitch(pitch);
}

float PlayerController::Pitch() const {
  const auto* source = audionIdle ? audionIdle->GetComponent<eng::AudioSource>() : nullptr;
  return source ? source->pitch() : 1;
}

void PlayerController::SetVelocity(Vector3 v) {
  if (!rid) rid = GetComponent<eng::Rigidbody>();
  if (rid) rid->SetVelocity(v);
}

void PlayerController::Awake() {
  _playX = this;
  minPitch = 0.8f;
  maxPitch = 1.5f;
  minPitchT = 0.8f;
  maxPitchT = 0.3f;
  DefineCarLayers(world().layers());
  if (!anim) anim = GetComponent<eng::Animator>();
  if (!rid) rid = GetComponent<eng::Rigidbody>();
}

void PlayerController::Start() {
  if (IsOwner()) {
    LocalPlayerInstance = &gameObject();
    if (GameManager* manager = GameManager::Instance.get(); manager && manager->playerPos != Vector3::zero())
      transform().SetPosition(manager->playerPos);
    const eng::Layers& layers = world().layers();
    // The hidden layers are taken from the cameras before the team's layers are added; the other
    // order could remove the layer of a team-mate who is already hiding.
    ForEachCamera(world(), [&](eng::Camera& camera) {
      for (int n = 1; n <= kHidingAreas; ++n) camera.RemoveLayer(layers.NameToLayer(ChildHidenName(n)));
    });
    const int team = LocalTeam();
    for (eng::GameObject* car : world().FindGameObjectsWithTag("Player")) {
      if (const auto* driver = car->GetComponent<PlayerController>()) {
        if (driver->profile.teamID != team) continue;
        if (auto* main = eng::Camera::main(world())) main->AddLayer(car->layer());
      } else if (TeamOfCar(*car) == team) {
        ForEachCamera(world(), [&](eng::Camera& camera) { camera.AddLayer(car->layer()); });
      }
    }
    cameraDeltaPos = team == 1 ? cameraDeltaPos1 : Vector3{0, 16, -20};
  }
  StartCoroutine(WaiProfile());
}

// The car's match profile, when the car has one, is what the driving reads.
void PlayerController::ReadProfile() {
  const ProfilePlayer* match = GetComponent<ProfilePlayer>();
  if (!match) return;
  // An empty level list keeps isReady false, because the speed is read from its first row.
  profile.isReady = match->isReady && !match->listLevels.empty();
  profile.teamID = match->teamID;
  if (profile.isReady) profile.speed = match->listLevels.front().speed;
}

eng::Routine PlayerController::WaiProfile() {
  // The condition itself refreshes the profile each time it is tested. Until it holds, speed keeps
  // its earlier value, 0 by default, and FixedUpdate does no driving at 0.
  co_await eng::WaitUntil([this] {
    ReadProfile();
    return profile.isReady;
  });
  maxSpeed = speed = crrSpeed = profile.speed;
  RestorePlayer* registry = RestorePlayer::Instance.get();
  if (!registry) co_return;
  const GameManager* manager = GameManager::Instance.get();
  if (manager && manager->modeGame == ModeType::TEAM) {
    // Team 0 goes to list A and every other team value to list B; outside TEAM mode the sides are
    // not told apart here.
    if (profile.teamID != 0)
      registry->AddTeamB(&gameObject());
    else
      registry->AddTeamA(&gameObject());
  } else {
    registry->AddPlayer(&gameObject());
  }
}

void PlayerController::Update() {
  if (!IsOwner() || isStop) return;
  isIdle = direction == Vector3::zero();
  const eng::Transform* wreck = transform().GetChild(0);
  // Once a dead car's first child has been switched off, the car rises by 5 percent of the
  // remaining gap to y 6 each frame: from y 0 to 0.3, then 0.585.
  if (isDead && wreck && !wreck->gameObject().activeSelf()) {
    if (joystick) joystick->ResetInput();
    const Vector3 p = transform().position();
    transform().SetPosition(Vector3::Lerp(p, {p.x, 6, p.z}, 0.05f));
  }
  SettleBody();
  SetAnimRighLeft();
}

void PlayerController::SettleBody() {
  if (LocalPlayerInstance.get() != &gameObject() || !audionIdle || !rid) return;
  // Nothing else stops a body without drag or gravity: once this frame's
  // physics steps are done, a car that is not driven (no input, the glide
  // over, not held by a stun or a weapon) comes to rest, so that a push, a
  // recoil or a charge does not carry it on for ever; and it keeps to the
  // ground. A weapon that drives the body sets its velocity again each step.
  const FixedJoystick* stick = joystick.get();
  const bool driven = direction != Vector3::zero() || (stick && stick->timeStop > 0);
  Vector3 v = rid->velocity();
  // A speed of 0 means something else is holding or moving the car, so its velocity is kept, apart
  // from the vertical part; death clears it in either case.
  if (isDead || (speed != 0 && !driven)) v = {};
  v.y = 0;
  if (v != rid->velocity()) SetVelocity(v);
}

void PlayerController::SetAnimRighLeft() {
  if (!anim) return;
  anim->SetBool(AnimationName::Left, isLeft);
  anim->SetBool(AnimationName::Right, isRight);
  anim->SetBool(AnimationName::Idle, isIdle);
}

void PlayerController::FixedUpdate() {
  // Without the engine-sound object nothing below runs, so the car neither drives nor moves the
  // camera.
  if (!IsOwner() || LocalPlayerInstance.get() != &gameObject() || !audionIdle) return;
  const float dt = world().clock().fixedDeltaTime;
  const int sign = MirrorSign();
  const eng::Input& input = eng::Input::Of(world());
  direction = {input.GetAxis("Horizontal") * static_cast<float>(sign), 0,
               input.GetAxis("Vertical") * static_cast<float>(sign)};
  if (isDead) {
    // A dead car does not move; its wreck only rises (the per-frame step).
    SetVelocity({});
  } else if (speed != 0 && !isStop) {
    if (direction.x == 0 && direction.z == 0)
      RotatePlayer();
    else
      KeyboardDrive(dt);
  }
  if (!isCamFolow) FollowCamera(sign);
}

void PlayerController::KeyboardDrive(float dt) {
  const Quaternion target = Quaternion::LookRotation(direction);
  const float d = YawDifference(Yaw(target), Yaw(transform().localRotation()));
  if (d >= kLargeTurn || d <= -kLargeTurn) {
    // The ramp is armed once, on the step that finds the large turn. Arming it on each step would
    // hold it near 0.5, and the car would stay at about half speed and turn slowly.
    if (!isRotatePlayer) {
      TimeStart() = kLargeTurnRamp;
      isRotatePlayer = true;
    }
  } else {
    isRotatePlayer = false;
  }
  float& timeStart = TimeStart();
  if (timeStart > 0) {
    timeStart -= dt;
    SetPitch(timeStart > maxPitchT ? minPitchT : maxPitch * (1 - timeStart));
  } else {
    timeStart = 0;
    SetPitch(maxPitch);
  }
  transform().SetLocalRotation(Quaternion::Lerp(transform().localRotation(), target, TurnFraction(timeStart)));
  // The velocity is scaled by the step length, so speed is not in units per second: speed 500 with
  // a step of 0.02 and the ramp at 0.5 gives 5, and 10 when the ramp is over. Changing the physics
  // step changes how fast cars drive.
  SetVelocity(direction.normalized() * speed * (1 - timeStart) * dt);
  RotatePlayer();
}

void PlayerController::RotatePlayer() {
  FixedJoystick* stick = joystick.get();
  if (!stick) return;
  const float dt = world().clock().fixedDeltaTime;
  // The glide repeats the last stick direction with a velocity proportional to the time left, so
  // it fades out: at 0.25 left it is a quarter of full speed.
  if (stick->timeStop > 0) {
    stick->timeStop -= dt;
    SetVelocity(stick->dirSop.normalized() * (speed * stick->timeStop) * dt);
    SetPitch(Pitch() > minPitch ? maxPitch * stick->timeStop * 2 : minPitch);
  } else {
    stick->timeStop = 0;
  }
  if (stick->Direction() == eng::Vector2::zero()) return;
  direction = {stick->Horizontal(), 0, stick->Vertical()};
  if (direction == Vector3::zero()) return;

  const Quaternion target = Quaternion::LookRotation(direction);
  const float d = YawDifference(Yaw(target), Yaw(transform().localRotation()));
  isRight = d >= kLean;
  isLeft = d <= -kLean;
  if (d >= kLargeTurn || d <= -kLargeTurn) {
    if (!isRotatePlayer) {
      stick->timeStart = kLargeTurnRamp;
      isRotatePlayer = true;
      // Lets SetTimer arm the small-turn ramp once more when this turn has narrowed to less than
      // 45 degrees.
      isTimeStart = false;
    }
  } else {
    // Cleared before SetTimer, which does nothing while a large turn is under way.
    isRotatePlayer = false;
    SetTimer();
  }

  const float t = stick->timeStart;
  if (t > 0) {
    if (t > minPitchT)
      SetPitch(minPitchT);
    else if (isRotatePlayer) {
      if (Pitch() > minPitchT) SetPitch(Pitch() - dt);
    } else {
      SetPitch(maxPitch * (1 - t));
    }
    stick->timeStart -= dt;
  } else {
    stick->timeStart = 0;
    SetPitch(maxPitch);
  }
  transform().SetLocalRotation(Quaternion::Lerp(transform().localRotation(), target, TurnFraction(stick->timeStart)));

  if (eng::GameObject* marker = stick->gTarget.get()) {
    const float k = static_cast<float>(MirrorSign());
    marker->transform().SetLocalScale({k, k, k});
    // The car's yaw becomes a rotation about the marker's z axis with the sign reversed: a heading
    // of 90 degrees gives -90. Half of the remaining angle is closed per step.
    const Quaternion heading = Quaternion::AngleAxis(-Yaw(target), Vector3::forward());
    marker->transform().SetLocalRotation(Quaternion::Lerp(marker->transform().localRotation(), heading, 0.5f));
  }
  SetVelocity(direction.normalized() * speed * (1 - stick->timeStart) * dt);
  // Remembered for the glide, when the stick itself no longer gives a direction.
  stick->dirSop = direction;
}

void PlayerController::SetTimer() {
  if (isRotatePlayer || isTimeStart || !joystick) return;
  joystick->timeStart = kSmallTurnRamp;
  isTimeStart = true;
}

void PlayerController::FollowCamera(int sign) {
  eng::Camera* main = eng::Camera::main(world());
  if (!main) return;
  eng::Transform& cam = main->transform();
  const Vector3 car = transform().position();
  cam.SetLocalPosition(Vector3::Lerp(cam.localPosition(), car + cameraDeltaPos, 0.2f));
  cam.LookAt(car + Vector3{0, 0, static_cast<float>(sign)});
}

// Hiding areas.

bool PlayerController::VisibleHere() const { return IsOwner() || profile.teamID == LocalTeam(); }

void PlayerController::ShowTeamLayers() {
  const int team = LocalTeam();
  for (eng::GameObject* car : world().FindGameObjectsWithTag("Player")) {
    if (TeamOfCar(*car) != team) continue;
    ForEachCamera(world(), [&](eng::Camera& camera) { camera.AddLayer(car->layer()); });
  }
}

void PlayerController::OnHidingTrigger(eng::Collider& other) {
  if (!other.gameObject().CompareTag(kHidingTag)) return;
  if (const int hidden = ConvertTagToLayer(other.gameObject().layer()); hidden > 0) GoOnHidenArea(true, hidden);
}

void PlayerController::OnTriggerEnter(eng::Collider& other) { OnHidingTrigger(other); }
void PlayerController::OnTriggerStay(eng::Collider& other) { OnHidingTrigger(other); }

void PlayerController::OnTriggerExit(eng::Collider& other) {
  // Leaving uses the car's own layer, the hidden one it took on entry, rather than the layer of
  // the area.
  if (other.gameObject().CompareTag(kHidingTag)) GoOnHidenArea(false, gameObject().layer());
}

void PlayerController::GoOnHidenArea(bool isOnHiden, int layerHiden) {
  RestorePlayer* registry = RestorePlayer::Instance.get();
  const eng::Layers& layers = world().layers();
  if (isOnHiden) {
    // The stay step repeats the entry every physics step; the arena hears
    // of a car's hiding area once, when the car takes its layer.
    const bool arriving = gameObject().layer() != layerHiden;
    // The walk below starts at the children, so the car's own object is set here.
    gameObject().SetLayer(layerHiden);
    ForEachDescendant(transform(), [&](eng::GameObject& part) {
      if (part.name() != kKeptLayerName) part.SetLayer(layerHiden);
    });
    if (VisibleHere()) ForEachCamera(world(), [&](eng::Camera& camera) { camera.AddLayer(layerHiden); });
    UpdateHidenMesh(bodyMesh ? &bodyMesh->transform() : nullptr, true);
    if (registry && arriving) registry->PushOrRemoveHideArea(profile.teamID, gameObject().layer(), true);
    return;
  }
  // Team-mates in the same area may still be on this layer; ShowTeamLayers at the end gives it
  // back to the cameras for them.
  if (VisibleHere()) ForEachCamera(world(), [&](eng::Camera& camera) { camera.RemoveLayer(layerHiden); });
  UpdateHidenMesh(bodyMesh ? &bodyMesh->transform() : nullptr, false);
  // Must come before the layer reset below, since the report names the hidden layer the car still
  // has. A car on another layer reports nothing.
  if (registry && IsChildHidenLayer(layers, gameObject().layer()))
    registry->PushOrRemoveHideArea(profile.teamID, gameObject().layer(), false);
  const int player = layers.NameToLayer("Player");
  const int miniMap = layers.NameToLayer("tagetMiniMap");
  gameObject().SetLayer(player > 0 ? player : 0);
  ForEachDescendant(transform(), [&](eng::GameObject& part) {
    if (part.CompareTag("Player"))
      part.SetLayer(player > 0 ? player : 0);
    else if (part.name() == "tagetMiniMap")
      part.SetLayer(miniMap > 0 ? miniMap : 0);
    else if (part.name() != kKeptLayerName)
      part.SetLayer(0);
  });
  ShowTeamLayers();
}

void PlayerController::UpdateHidenMesh(eng::Transform* meshTrans, bool isOnHiden) {
  if (!meshTrans) return;
  if (auto* skin = meshTrans->gameObject().GetComponent<eng::SkinnedMeshRenderer>();
      skin && !skin->sharedMaterials().empty())
    skin->material().SetColor("_Diffusecolor",
                              isOnHiden ? TextureColor::colortTextureOnHiden : TextureColor::colorTextureNormal);
  // The walk goes on through parts without a skinned mesh, so nested meshes are recoloured too.
  for (eng::Transform* child : meshTrans->children()) UpdateHidenMesh(child, isOnHiden);
}

void PlayerController::OnDisable() {
  const eng::Layers& layers = world().layers();
  if (IsOwner() || profile.teamID != LocalTeam() || !IsChildHidenLayer(layers, gameObject().layer())) return;
  // The layer is noted and the car reset before ShowTeamLayers, so that this car does not bring
  // its hidden layer back to the cameras.
  const int layer = gameObject().layer();
  ForEachCamera(world(), [&](eng::Camera& camera) { camera.RemoveLayer(layer); });
  const int player = layers.NameToLayer("Player");
  gameObject().SetLayer(player > 0 ? player : 0);
  ShowTeamLayers();
}
