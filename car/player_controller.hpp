#pragma once
// The driving component of a player's car. On the owning client it turns the
// driving stick and the keyboard axes into the body's velocity and heading
// (a slow start after a large turn, a short glide after the stick is let
// go), sets the engine pitch, keeps the main camera behind the car and sets
// the animator's lean and idle flags. On every client it moves the car onto
// a hiding area's hidden layer and decides which cameras draw that layer, and
// registers the car with the arena once its profile is ready.
#include "car/driving/driving_profile.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector.hpp"
#include "engine/physics/physics_listener.hpp"
#include "engine/physics/rigidbody.hpp"

class FixedJoystick;

class IPlayerMove {
 public:
  virtual ~IPlayerMove() = default;
  virtual void SetJoystick(FixedJoystick* joystick) = 0;
};

class PlayerController : public eng::Component, public eng::PhysicsListener, public IPlayerMove {
 public:
  // The car component created last on this client (the stand-alone stick reads it).
  static inline eng::PerWorld<eng::Ref<PlayerController>> _playX;
  // The local player's car; written only here, on the owner's first frame.
  static inline eng::PerWorld<eng::Ref<eng::GameObject>> LocalPlayerInstance;

  float maxSpeed = 0;
  eng::Ref<FixedJoystick> joystick;
  eng::Ref<eng::Rigidbody> rid;
  eng::Ref<eng::Animator> anim;
  eng::Vector3 direction;
  bool isLeft = false;
  bool isRight = false;
  bool isIdle = false;
  // The current drive speed; 0 stops all driving until it is set again.
  float speed = 0;
  float crrSpeed = 0;
  bool isCamFolow = false;  // true: the camera is left where it is
  bool isDead = false;
  eng::Ref<eng::GameObject> audionIdle;  // holds the engine-sound source
  float minPitch = 0.5f;
  float maxPitch = 1.5f;
  float minPitchT = 0.5f;  // a pitch and a ramp-time threshold
  float maxPitchT = 0.5f;  // a ramp-time threshold
  bool isStop = false;     // true: no per-frame step and no driving
  // Read from the car's ProfilePlayer while the driving waits for it; a car
  // without one is driven from what its scene or spawn code sets here.
  DrivingProfile profile;
  bool isRotatePlayer = false;         // a large turn (45 degrees or more) is under way
  bool isTimeStart = false;            // the small-turn ramp has been armed
  eng::Ref<eng::GameObject> bodyMesh;  // root of the body's skinned meshes
  eng::Vector3 cameraDeltaPos{0, 16, -20};
  eng::Vector3 cameraDeltaPos1{0, 16, 20};
  float speedCollision = 0;

  void SetJoystick(FixedJoystick* stick) override;
  void HomeButton();

  // A hiding area's layer "HidenN" to the hidden layer "ChildHidenN" of the
  // current world (N 1..6); 0 for any other layer.
  static int ConvertTagToLayer(int layer);
  void GoOnHidenArea(bool isOnHiden, int layerHiden);
  void UpdateHidenMesh(eng::Transform* meshTrans, bool isOnHiden);

  // Whether this client drives the car: the owner of its networked object,
  // or any car that has none (a local-only car).
  bool IsOwner() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDisable() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerStay(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
  void OnCollisionEnter(eng::Collision&) override {}

  virtual void SetAnimRighLeft();
  virtual void RotatePlayer();
  void SetTimer();

 protected:
  // The ramp time of the keyboard drive when no stick is bound.
  float keyboardTimeStart = 0;

 private:
  eng::Routine WaiProfile();
  void ReadProfile();
  float& TimeStart();
  int MirrorSign() const;
  void KeyboardDrive(float dt);
  void FollowCamera(int sign);
  void SetPitch(float pitch);
  float Pitch() const;
  void SetVelocity(eng::Vector3 v);
  // After the frame's physics steps: an undriven or dead car comes to rest on the ground.
  void SettleBody();
  // Whether a car on this client is drawn in hiding areas: the own car or a team-mate.
  bool VisibleHere() const;
  // Every camera draws the layers of the local team's cars (players and bots).
  void ShowTeamLayers();
  void OnHidingTrigger(eng::Collider& other);
};
