// A 6-car arena at 50 frames a second, one fixed step per frame: walls and
// pillars, 6 driven cars with a body box and a trigger each, 30 projectiles
// (trigger spheres on kinematic bodies) flying and respawning, and 6
// navigation agents that replan once a second. The time shown is per fixed
// step: physics, trigger delivery and the agents' frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/core/world.hpp"
#include "engine/nav/navigation.hpp"
#include "engine/physics/physics_world.hpp"

namespace {
using namespace eng;

constexpr float kHalf = 30;  // arena half size
constexpr float kStep = 0.02f;

// One instance is shared by all cars and projectiles through raw pointers, so its totals cover the
// whole arena, not one object.
struct Counter {
  long long enters = 0, stays = 0, exits = 0;
};

// Turning at 0.4 radians a second while moving at 8 units a second traces a circle of radius 8 /
// 0.4 = 20 when nothing is in the way.
struct Car : Component, PhysicsListener {
  Rigidbody* rb = nullptr;
  float angle = 0;
  Counter* counter = nullptr;
  void Start() override { rb = GetComponent<Rigidbody>(); }
  void FixedUpdate() override {
    angle += 0.4f * kStep;
    const Vector3 heading{std::cos(angle), 0, std::sin(angle)};
    // The vertical velocity is carried over, so steering does not cancel falling or contact
    // response.
    rb->SetVelocity(heading * 8 + Vector3{0, rb->velocity().y, 0});
  }
  void OnTriggerEnter(Collider&) override { ++counter->enters; }
  void OnTriggerStay(Collider&) override { ++counter->stays; }
  void OnTriggerExit(Collider&) override { ++counter->exits; }
};

struct Projectile : Component, PhysicsListener {
  Vector3 direction;
  Counter* counter = nullptr;
  // Picks a point at least 2 units inside the walls' centre lines (-28 to 28) and a unit direction
  // in the ground plane, so speed is set by FixedUpdate alone.
  void Respawn() {
    Random& r = world().random();
    transform().SetPosition({r.Range(-kHalf + 2, kHalf - 2), 0.5f, r.Range(-kHalf + 2, kHalf - 2)});
    const float a = r.Range(0.0f, 6.2831853f);
    direction = {std::cos(a), 0, std::sin(a)};
  }
  void Start() override { Respawn(); }
  void FixedUpdate() override {
    // Moves 25 * 0.02 = 0.5 units a step, less than the sphere's 0.6 diameter, so successive
    // positions overlap.
    Vector3 p = transform().position() + direction * (25 * kStep);
    // Tests the centre against the walls' centre lines: from x = 29.8 heading along +x, the next
    // 30.3 is never applied and the shot respawns instead.
    if (std::fabs(p.x) > kHalf || std::fabs(p.z) > kHalf) {
      Respawn();
    } else {
      transform().SetPosition(p);
    }
  }
  void OnTriggerEnter(Collider&) override { ++counter->enters; }
};

struct Bot : Component {
  NavMeshAgent* agent = nullptr;
  float timer = 0;
  void Start() override { agent = GetComponent<NavMeshAgent>(); }
  void Update() override {
    timer -= Time().deltaTime;
    if (timer > 0) return;
    // Adding 1 instead of assigning it keeps the overshoot, so late frames do not stretch the
    // average interval.
    timer += 1;
    Random& r = world().random();
    agent->SetDestination({r.Range(-kHalf + 2, kHalf - 2), 0, r.Range(-kHalf + 2, kHalf - 2)});
  }
};

// The collider and the navigation obstacle take the same size, so agents plan around what the
// physics blocks.
void Block(World& w, const std::string& name, Vector3 at, Vector3 size) {
  auto* go = w.CreateObject(name);
  go->transform().SetPosition(at);
  go->AddComponent<BoxCollider>(size);
  go->AddComponent<NavMeshObstacle>(size);
}

void BuildArena(World& w, Counter& counter, bool withAgents) {
  auto* ground = w.CreateObject("ground");
  // The box is 1 thick, so its centre at -0.5 puts the top face at y = 0.
  ground->transform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>(Vector3{2 * kHalf, 1, 2 * kHalf});
  auto* floor = w.CreateObject("floor");
  floor->AddComponent<NavMeshGround>(Vector2{2 * kHalf, 2 * kHalf});
  Block(w, "north", {0, 1, kHalf}, {2 * kHalf, 2, 1});
  Block(w, "south", {0, 1, -kHalf}, {2 * kHalf, 2, 1});
  Block(w, "east", {kHalf, 1, 0}, {1, 2, 2 * kHalf});
  Block(w, "west", {-kHalf, 1, 0}, {1, 2, 2 * kHalf});
  // The low bit of i picks the x side and the next bit the z side: i = 2 gives (-10, 10).
  for (int i = 0; i < 4; ++i)
    Block(w, "pillar" + std::to_string(i), {i % 2 ? 10.0f : -10.0f, 1, i / 2 ? 10.0f : -10.0f}, {3, 2, 3});

  for (int i = 0; i < 6; ++i) {
    auto* car = w.CreateObject("car" + std::to_string(i));
    // Cars start 6 apart, so their sensing spheres of radius 2.5 do not touch at first; boxes 1
    // high at 0.6 start 0.1 above the ground.
    car->transform().SetPosition({-15.0f + 6 * i, 0.6f, -20});
    car->AddComponent<BoxCollider>(Vector3{2, 1, 3});
    auto* rb = car->AddComponent<Rigidbody>();
    rb->SetConstraints(kFreezeRotation);
    auto* sense = w.CreateObject("sense", &car->transform());
    sense->AddComponent<SphereCollider>(2.5f)->SetTrigger(true);
    car->AddComponent<Car>()->counter = &counter;
  }
  for (int i = 0; i < 30; ++i) {
    auto* shot = w.CreateObject("shot" + std::to_string(i));
    shot->AddComponent<Rigidbody>()->SetKinematic(true);
    shot->AddComponent<SphereCollider>(0.3f)->SetTrigger(true);
    // No position is set here, because Projectile::Start places each shot through Respawn.
    shot->AddComponent<Projectile>()->counter = &counter;
  }
  for (int i = 0; i < (withAgents ? 6 : 0); ++i) {
    auto* bot = w.CreateObject("bot" + std::to_string(i));
    bot->transform().SetPosition({-15.0f + 6 * i, 0, 20});
    bot->AddComponent<Rigidbody>()->SetKinematic(true);
    bot->AddComponent<BoxCollider>(Vector3{2, 1, 3});
    auto* agent = bot->AddComponent<NavMeshAgent>();
    agent->SetSpeed(5.5f);
    agent->SetAcceleration(4);
    bot->AddComponent<Bot>()->timer = i / 6.0f;  // replans spread over the second
  }
}

// Argument 1: with the navigation agents; 0: physics and triggers only.
void BM_ArenaFixedStep(benchmark::State& state) {
  World world;
  Counter counter;
  BuildArena(world, counter, state.range(0) != 0);
  // 100 steps simulate 2 seconds, longer than the largest initial bot timer of 5/6 second.
  for (int i = 0; i < 100; ++i) world.Step(kStep);  // settle, build the mesh
  // Drops the warm-up's events, so the per-step averages cover only the timed steps.
  counter = {};
  long long steps = 0;
  for (auto _ : state) {
    world.Step(kStep);
    ++steps;
  }
  state.SetLabel("time per fixed step (one core)");
  state.counters["trigger_enters_per_step"] = static_cast<double>(counter.enters) / static_cast<double>(steps);
  state.counters["trigger_stays_per_step"] = static_cast<double>(counter.stays) / static_cast<double>(steps);
}
// The gap between the two cases includes the bots' kinematic bodies and boxes as well as their
// navigation.
BENCHMARK(BM_ArenaFixedStep)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
