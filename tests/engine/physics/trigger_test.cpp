#include <functional>

#include "engine/core/log.hpp"
#include "physics_fixture.hpp"

namespace trigger_test {

using namespace eng;
using namespace physics_test;

namespace {

// A static trigger zone at the origin with a journal on it.
struct TriggerTest : PhysicsTest {
  SphereCollider* zone = nullptr;
  Journal* zoneJournal = nullptr;
  void SetUp() override {
    zone = Place<SphereCollider>("zone", {0, 0, 0}, 1.0f);
    zone->SetTrigger(true);
    zoneJournal = zone->gameObject().AddComponent<Journal>();
  }
};

TEST_F(TriggerTest, HandMovedColliderEntersStaysEveryFixedStepAndExits) {
  auto* box = Place<BoxCollider>("box", {5, 0, 0});
  auto* boxJournal = box->gameObject().AddComponent<Journal>();
  Frames();
  EXPECT_TRUE(zoneJournal->Take().empty());

  box->transform().SetPosition({1.2f, 0, 0});  // box face at 0.7: inside the sphere
  Frames();
  EXPECT_EQ(zoneJournal->Take(), (Lines{"enter:box"}));
  EXPECT_EQ(boxJournal->Take(), (Lines{"enter:zone"}));

  world.Step(2.5f * kStep);  // two fixed steps in one frame: two stays
  EXPECT_EQ(zoneJournal->Take(), (Lines{"stay:box", "stay:box"}));
  EXPECT_EQ(boxJournal->Take(), (Lines{"stay:zone", "stay:zone"}));

  box->transform().SetPosition({1.6f, 0, 0});  // face at 1.1: just outside
  Frames();
  EXPECT_EQ(zoneJournal->Take(), (Lines{"exit:box"}));
  EXPECT_EQ(boxJournal->Take(), (Lines{"exit:zone"}));
  Frames(3);
  EXPECT_TRUE(zoneJournal->Take().empty());
}

TEST(TriggerGrowth, GrowingOrSwitchingOnAroundAColliderEnters) {
  struct Scene {
    SphereCollider* zone;
    SphereCollider* probe;  // on a kinematic body, 2.5 units away
  };
  struct Case {
    const char* name;
    std::function<void(Scene&)> arrange;  // before the first step
    std::function<void(Scene&)> act;      // must make them meet
  };
  auto bringProbe = [](Scene& s) { s.probe->transform().SetPosition({0.5f, 0, 0}); };
  const Case cases[] = {
      {"zone radius grows", nullptr, [](Scene& s) { s.zone->SetRadius(3); }},
      {"zone scale grows", nullptr,
       [](Scene& s) {
         s.zone->transform().SetLocalScale({3, 1, 1});
       }},
      {"zone centre moves", nullptr,
       [](Scene& s) {
         s.zone->SetCenter({2, 0, 0});
       }},
      {"probe switched on", [](Scene& s) { s.probe->SetEnabled(false); },
       [&](Scene& s) {
         bringProbe(s);
         s.probe->SetEnabled(true);
       }},
      {"probe object activated", [](Scene& s) { s.probe->gameObject().SetActive(false); },
       [&](Scene& s) {
         bringProbe(s);
         s.probe->gameObject().SetActive(true);
       }},
      {"zone switched on around it", [](Scene& s) { s.zone->SetEnabled(false); },
       [&](Scene& s) {
         bringProbe(s);
         s.zone->SetEnabled(true);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    world.MakeCurrent();
    auto* zoneObject = world.CreateObject("zone");
    Scene s;
    s.zone = zoneObject->AddComponent<SphereCollider>(1.0f);
    s.zone->SetTrigger(true);
    auto* journal = zoneObject->AddComponent<Journal>();
    auto* probeObject = world.CreateObject("probe");
    probeObject->transform().SetPosition({2.5f, 0, 0});
    probeObject->AddComponent<Rigidbody>()->SetKinematic(true);  // a moving body, not scenery
    s.probe = probeObject->AddComponent<SphereCollider>(0.25f);
    if (c.arrange) c.arrange(s);
    world.Step(PhysicsTest::kStep);
    EXPECT_TRUE(journal->Take().empty());
    c.act(s);
    world.Step(PhysicsTest::kStep);
    EXPECT_EQ(journal->Take(), (Lines{"enter:probe"}));
  }
}

TEST_F(TriggerTest, LeavingThePhysicsEndsContactsWithExit) {
  struct Case {
    const char* name;
    std::function<void(Collider& probe, World& w)> leave;
    bool probeHearsExit;  // the probe's own object is still active
  };
  const Case cases[] = {
      {"collider disabled", [](Collider& p, World&) { p.SetEnabled(false); }, true},
      {"object deactivated", [](Collider& p, World&) { p.gameObject().SetActive(false); }, false},
      {"object destroyed", [](Collider& p, World& w) { w.Destroy(&p.gameObject()); }, false},
      {"parent deactivated", [](Collider& p, World&) { p.transform().parent()->gameObject().SetActive(false); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* holder = Object("holder", {0, 0, 0});
    auto* probeObject = world.CreateObject("probe", &holder->transform());
    probeObject->AddComponent<Rigidbody>()->SetKinematic(true);
    auto* probe = probeObject->AddComponent<BoxCollider>(Vector3{0.5f, 0.5f, 0.5f});
    Ref<Journal> probeJournal = probeObject->AddComponent<Journal>();
    Frames();
    EXPECT_EQ(zoneJournal->Take(), (Lines{"enter:probe"}));
    probeJournal->Take();

    c.leave(*probe, world);
    world.Step(0);  // a destroy takes effect at the end of the frame
    EXPECT_EQ(zoneJournal->Take(), (Lines{"exit:probe"}));
    if (probeJournal) {  // gone with its destroyed object
      EXPECT_EQ(probeJournal->Take(), c.probeHearsExit ? Lines{"exit:zone"} : Lines{});
    }
    Frames(2);
    EXPECT_TRUE(zoneJournal->Take().empty());
    world.Destroy(holder);
    Frames();
  }
}

TEST_F(TriggerTest, ReEnabledColliderEntersAgainAndTheZoneCanLeaveToo) {
  auto* probe = Place<SphereCollider>("probe", {3, 0, 0}, 0.5f);
  Frames();
  probe->transform().SetPosition({0, 0, 0});  // scenery no more: it moved
  Frames();
  EXPECT_EQ(zoneJournal->Take(), (Lines{"enter:probe"}));
  probe->SetEnabled(false);  // the exit comes at once
  EXPECT_EQ(zoneJournal->Take(), (Lines{"exit:probe"}));
  probe->SetEnabled(true);  // once moved, it never counts as scenery again
  Frames();
  EXPECT_EQ(zoneJournal->Take(), (Lines{"enter:probe"}));

  zone->SetEnabled(false);  // the zone's own object stays active: it hears the exit
  EXPECT_EQ(zoneJournal->Take(), (Lines{"exit:probe"}));
}

TEST_F(TriggerTest, StaticSceneryNeverMeetsStaticTriggers) {
  Place<BoxCollider>("wall", {0.5f, 0, 0});  // overlaps the zone, never moves
  Frames(3);
  EXPECT_TRUE(zoneJournal->Take().empty());
}

TEST_F(TriggerTest, ContactsReachTheRigidBodyObjectOfAChildCollider) {
  auto* car = Object("car", {4, 0, 0});
  car->AddComponent<Rigidbody>()->SetKinematic(true);
  auto* carJournal = car->AddComponent<Journal>();
  auto* body = world.CreateObject("body", &car->transform());
  body->AddComponent<BoxCollider>();
  auto* bodyJournal = body->AddComponent<Journal>();
  Frames();
  car->transform().SetPosition({1, 0, 0});
  Frames();
  EXPECT_EQ(carJournal->Take(), (Lines{"enter:zone"}));
  EXPECT_EQ(bodyJournal->Take(), (Lines{"enter:zone"}));
  EXPECT_EQ(zoneJournal->Take(), (Lines{"enter:body"}));
}

TEST_F(TriggerTest, ACallbackThatSwitchesAColliderOffSkipsItsStaleEnter) {
  // The zone's listener switches the probe off on enter; the probe then gets
  // the exit and never a late enter of that step.
  struct Killer : Component, PhysicsListener {
    void OnTriggerEnter(Collider& other) override { other.SetEnabled(false); }
  };
  zone->gameObject().AddComponent<Killer>();
  auto* probe = Place<SphereCollider>("probe", {3, 0, 0}, 0.5f);
  auto* probeJournal = probe->gameObject().AddComponent<Journal>();
  Frames();
  probe->transform().SetPosition({0, 0, 0});
  Frames();
  EXPECT_FALSE(probe->enabled());
  EXPECT_EQ(probeJournal->Take(), (Lines{"exit:zone"}));
}

}  // namespace

}  // namespace trigger_test
