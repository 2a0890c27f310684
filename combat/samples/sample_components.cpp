/*
 * Drives three unrelated samples and describes their components to the scene system. The lightning
 * stand makes a bolt when enabled and fires it ahead on each update, until a player stays in its
 * volume; the trigger callbacks then aim it, and a shared flag keeps the idle shot off until a
 * player leaves. The nucleon parts run on the physics step: the spawner places bodies, and each
 * body pulls itself back.
 */
#include "combat/samples/sample_components.hpp"

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/lightning_bolt.hpp"
#include "engine/scene/describe.hpp"

// ---- the lightning stand --------------------------------------------------

void TestLightningCarBl::OnEnable() {
  // A new bolt at each enable; an earlier one stays in the scene.
  obj = world().Instantiate(LightningTemplate, transform().position(), eng::Quaternion::identity());
}

void TestLightningCarBl::Bolt(eng::Vector3 to) {
  eng::GameObject* o = obj.get();
  if (auto* bolt = o ? o->GetComponent<eng::LightningBolt>() : nullptr) bolt->Trigger(transform().position(), to);
}

void TestLightningCarBl::Update() {
  if (!isCheckShoot) Bolt(transform().position() + transform().forward() * kReach);
}

void TestLightningCarBl::OnTriggerStay(eng::Collider& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  isCheckShoot = true;
  Bolt(other.transform().position());
}

void TestLightningCarBl::OnTriggerExit(eng::Collider& other) {
  // With two players inside, one leaving clears the flag, and the next stay call of the other sets
  // it again.
  if (other.gameObject().CompareTag("Player")) isCheckShoot = false;
}

// ---- the nucleons ---------------------------------------------------------

void Nucleon::Awake() { body = GetComponent<eng::Rigidbody>(); }

void Nucleon::FixedUpdate() {
  // The pull grows with distance: at local (2, 0, 0) and an attractionForce of 5 the force is
  // (-10, 0, 0), and at the origin it is zero.
  if (eng::Rigidbody* b = body.get()) b->AddForce(transform().localPosition() * -attractionForce);
}

void NucleonSpawner::FixedUpdate() {
  timeSinceLastSpawn += world().clock().fixedDeltaTime;
  if (timeSinceLastSpawn < timeBetweenSpawns) return;
  // Subtracting keeps the overshoot: with an interval of 0.7 and a step of 0.4, the second step
  // reaches 0.8 and leaves 0.1 for the next spawn. It comes before the empty check, so an empty
  // list builds up no backlog.
  timeSinceLastSpawn -= timeBetweenSpawns;
  // With no templates there is nothing to spawn.
  if (nucleonTemplates.empty()) return;
  eng::Random& random = world().random();
  // The result is used as an index, so the upper bound has to be exclusive.
  const auto pick = static_cast<std::size_t>(random.Range(0, static_cast<int>(nucleonTemplates.size())));
  if (eng::GameObject* made = world().Instantiate(nucleonTemplates[pick]))
    made->transform().SetLocalPosition(random.onUnitSphere() * spawnDistance);
}

// ---- the trigger logger ---------------------------------------------------

namespace {
void LogContact(const char* what, eng::Collider& other) {
  eng::Log::Info(std::string(what) + other.gameObject().name() +
                 " - layer: " + std::to_string(other.gameObject().layer()));
}
}  // namespace

void CatchHide::OnTriggerEnter(eng::Collider& other) { LogContact("trigger enter:", other); }
void CatchHide::OnTriggerExit(eng::Collider& other) { LogContact("trigger exit:", other); }

// State that the code fills itself, such as obj, body and timeSinceLastSpawn, is left out of the
// tables.
void RegisterSampleComponents() {
  eng::scene::Describe<TestLightningCarBl>("TestLightningCarBl").Field<&TestLightningCarBl::LightningTemplate>();
  eng::scene::Describe<Nucleon>("Nucleon").Field<&Nucleon::attractionForce>();
  eng::scene::Describe<NucleonSpawner>("NucleonSpawner")
      .Field<&NucleonSpawner::timeBetweenSpawns>()
      .Field<&NucleonSpawner::spawnDistance>()
      .Field<&NucleonSpawner::nucleonTemplates>();
  eng::scene::Describe<CatchHide>("CatchHide");
}
