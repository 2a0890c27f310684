#pragma once
// Components that sit beside the combat code and that nothing in the game
// creates or calls: a stand for trying the lightning bolt, a small physics
// sample (a nucleon pulled to its parent's origin and a spawner of them) and
// a logger of trigger contacts.
#include <vector>

#include "engine/core/world.hpp"
#include "engine/physics/physics_listener.hpp"
#include "engine/physics/rigidbody.hpp"

// Fires its bolt ahead, or at a player car inside its trigger volume.
class TestLightningCarBl : public eng::Component, public eng::PhysicsListener {
 public:
  static constexpr float kReach = 10;  // the idle bolt's length along the forward axis

  eng::Template LightningTemplate;
  eng::Ref<eng::GameObject> obj;
  bool isCheckShoot = false;

  void OnEnable() override;
  void Update() override;
  void OnTriggerStay(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

 private:
  void Bolt(eng::Vector3 to);
};

// A body pulled back to its parent's origin like a spring.
class Nucleon : public eng::Component {
 public:
  float attractionForce = 0;
  eng::Ref<eng::Rigidbody> body;

  void Awake() override;
  void FixedUpdate() override;
};

// Makes a random nucleon every `timeBetweenSpawns` seconds, at most one per
// physics step, on a sphere of `spawnDistance` around the world's origin.
class NucleonSpawner : public eng::Component {
 public:
  float timeBetweenSpawns = 0;
  float spawnDistance = 0;
  std::vector<eng::Template> nucleonTemplates;
  float timeSinceLastSpawn = 0;

  void FixedUpdate() override;
};

// Writes each trigger contact to the log.
class CatchHide : public eng::Component, public eng::PhysicsListener {
 public:
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
};

void RegisterSampleComponents();
