// The side components: the lightning stand makes a bolt at each enable and
// aims it at a player car inside; the spawner makes at most one nucleon a
// physics step and carries its surplus time; the logger writes each contact.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/samples/sample_components.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/lightning_bolt.hpp"

namespace sample_components_test {

namespace {

// One physics step. The times expected below are sums of it: five steps make 0.1 s.
constexpr float kStep = 0.02f;

TEST(LightningStand, MakesABoltAtEachEnableAndAimsAtAPlayerInside) {
  eng::World w;
  w.registry().AddTemplate("Bolt", [](eng::World& world) {
    eng::GameObject* o = world.CreateObject("Bolt");
    o->AddComponent<eng::LightningBolt>()->manualMode = true;
    return o;
  });
  eng::GameObject* stand = w.CreateObject("Stand");
  // Switched off until the template is set, because the bolt is made on enable and the first
  // enable must already find it.
  stand->SetActive(false);
  auto* test = stand->AddComponent<TestLightningCarBl>();
  test->LightningTemplate = eng::Template{"Bolt"};
  stand->AddComponent<eng::Rigidbody>()->SetKinematic(true);
  stand->AddComponent<eng::SphereCollider>(3.0f)->SetTrigger(true);
  stand->SetActive(true);
  w.Step(kStep);
  eng::GameObject* first = test->obj.get();
  ASSERT_NE(first, nullptr);
  // The stand is at the origin without rotation, so with nobody inside the bolt ends 10 units
  // along its forward axis.
  EXPECT_EQ(first->GetComponent<eng::LightningBolt>()->drawnEnd(), (eng::Vector3{0, 0, 10})) << "ahead";
  // obj now points to the new bolt, while the old one remains in the world, which is why the count
  // below is 2.
  stand->SetActive(false);
  stand->SetActive(true);
  EXPECT_NE(test->obj.get(), first) << "a second bolt";
  EXPECT_TRUE(w.Find("Bolt") != nullptr);
  int bolts = 0;
  for (eng::LightningBolt* b : w.FindObjectsOfType<eng::LightningBolt>()) bolts += b ? 1 : 0;
  EXPECT_EQ(bolts, 2) << "the first stays";
  // A player car inside draws the bolt to it; leaving lets it fire ahead again.
  eng::GameObject* car = w.CreateObject("Car");
  car->SetTag("Player");
  // About 1.41 from the centre, well inside the trigger's radius of 3. The tag is set before the
  // car first touches the trigger.
  car->transform().SetPosition({1, 0, 1});
  car->AddComponent<eng::Rigidbody>()->SetKinematic(true);
  car->AddComponent<eng::BoxCollider>(eng::Vector3{1, 1, 1});
  // Two steps leave room for the contact to be found in one and the bolt to be aimed in the next.
  w.Step(kStep);
  w.Step(kStep);
  EXPECT_TRUE(test->isCheckShoot);
  EXPECT_EQ(test->obj->GetComponent<eng::LightningBolt>()->drawnEnd(), (eng::Vector3{1, 0, 1}));
  car->transform().SetPosition({30, 0, 0});
  w.Step(kStep);
  w.Step(kStep);
  EXPECT_FALSE(test->isCheckShoot);
}

// Each step adds 0.02 s to the timer, and a spawn takes one interval off it instead of resetting
// it to zero.
TEST(NucleonSpawner, SpawnsAtMostOncePerStepAndCarriesTheSurplus) {
  struct Case {
    const char* what;
    float interval;
    bool templates;
    int steps, expected;
    float left;  // the time carried after the last step
  };
  // With 0.045 s the timer reaches 0.06 at step 3, 0.055 at step 5 and 0.05 at step 7, so three
  // spawn and 0.005 is left. With 0.015 s each step leaves 0.005 over, and the surplus never buys
  // a second spawn in one step. With interval 0 nothing is taken off, so the timer keeps the full
  // 0.1 s. Without templates the time still adds up, to 0.06 s.
  for (const Case& c :
       {Case{"every step", 0, true, 5, 5, 0.1f}, Case{"shorter than a step", 0.015f, true, 3, 3, 0.015f},
        Case{"every 2.25 steps", 0.045f, true, 7, 3, 0.005f}, Case{"no templates", 0, false, 3, 0, 0.06f}}) {
    eng::World w;
    w.registry().AddTemplate("N", [](eng::World& world) {
      eng::GameObject* o = world.CreateObject("N");
      o->AddComponent<Nucleon>();
      return o;
    });
    auto* spawner = w.CreateObject("Spawner")->AddComponent<NucleonSpawner>();
    spawner->timeBetweenSpawns = c.interval;
    spawner->spawnDistance = 2;
    if (c.templates) spawner->nucleonTemplates = {eng::Template{"N"}};
    for (int i = 0; i < c.steps; ++i) w.Step(kStep);
    const auto made = w.FindObjectsOfType<Nucleon>();
    EXPECT_EQ(static_cast<int>(made.size()), c.expected) << c.what;
    EXPECT_NEAR(spawner->timeSinceLastSpawn, c.left, 1e-4f) << c.what;
    // The spawner sits at the origin, so the length of a nucleon's position is its distance from
    // the spawner.
    for (const Nucleon* n : made) EXPECT_NEAR(n->transform().position().magnitude(), 2, 1e-3f) << c.what;
  }
}

TEST(CatchHide, WritesEachTriggerContactToTheLog) {
  eng::World w;
  std::vector<std::string> lines;
  // The sink holds a reference to the local list, so it must be replaced before the test ends;
  // otherwise a later log line would write to a list that is gone.
  eng::Log::SetSink([&](eng::LogLevel, std::string_view text) { lines.emplace_back(text); });
  eng::GameObject* zone = w.CreateObject("Zone");
  zone->AddComponent<CatchHide>();
  zone->AddComponent<eng::Rigidbody>()->SetKinematic(true);
  zone->AddComponent<eng::SphereCollider>(2.0f)->SetTrigger(true);
  eng::GameObject* car = w.CreateObject("Car");
  car->SetLayer(8);
  car->transform().SetPosition({1, 0, 0});
  car->AddComponent<eng::Rigidbody>()->SetKinematic(true);
  car->AddComponent<eng::BoxCollider>(eng::Vector3{1, 1, 1});
  w.Step(kStep);
  car->transform().SetPosition({30, 0, 0});
  w.Step(kStep);
  eng::Log::SetSink({});
  // Comparing the whole list also proves that nothing else was logged and that the exit came after
  // the enter.
  EXPECT_EQ(lines, (std::vector<std::string>{"trigger enter:Car - layer: 8", "trigger exit:Car - layer: 8"}));
}

}  // namespace

}  // namespace sample_components_test
