/*
 * Drives a World by hand and checks which component hooks run, in which order and at which moment.
 * A probe component writes each hook into a journal held by the fixture; tests act, empty the
 * journal and compare, so each check sees only what happened since the last one. Step advances one
 * frame, which is when Start, the updates and pending destroys happen, while activation changes
 * log at once. Further tests cover lookups, layers, messages, templates, transforms and hooks that
 * throw.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.hpp"

namespace lifecycle_test {

using namespace eng;

namespace {
// Records its hooks into a shared journal as "name:hook".
struct Probe : Component {
  std::vector<std::string>* journal;
  std::string id;
  // The journal is borrowed, not owned; id labels the lines, so two probes on one object can be
  // told apart.
  Probe(std::vector<std::string>* j, std::string i) : journal(j), id(std::move(i)) {}
  void Note(const char* hook) { journal->push_back(id + ":" + hook); }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

struct WorldTest : ::testing::Test {
  std::vector<std::string> log;  // outlives the world, whose teardown still logs
  World world;
  // Hands over the lines so far and leaves the journal empty. Calling it without using the result
  // discards noise from the setup.
  std::vector<std::string> Take() { return std::exchange(log, {}); }
};
using V = std::vector<std::string>;
}  // namespace

TEST_F(WorldTest, LifecycleOrderAcrossActivationChanges) {
  GameObject* go = world.CreateObject("a");
  go->AddComponent<Probe>(&log, "a");
  // On an active object both hooks run inside AddComponent, while Start waits for the next Step.
  EXPECT_EQ(Take(), (V{"a:Awake", "a:OnEnable"}));
  world.Step(0.016f);
  EXPECT_EQ(Take(), (V{"a:Start", "a:Update", "a:LateUpdate"}));

  go->SetActive(false);
  go->SetActive(false);  // no real change: nothing
  EXPECT_EQ(Take(), (V{"a:OnDisable"}));
  world.Step(0.016f);
  EXPECT_TRUE(Take().empty());
  go->SetActive(true);
  EXPECT_EQ(Take(), (V{"a:OnEnable"}));  // Awake and Start run once only

  auto* probe = go->GetComponent<Probe>();
  // OnDisable runs inside this call, and the Step after it adds no updates.
  probe->SetEnabled(false);
  world.Step(0.016f);
  EXPECT_EQ(Take(), (V{"a:OnDisable"}));
  probe->SetEnabled(true);
  EXPECT_EQ(Take(), (V{"a:OnEnable"}));
}

TEST_F(WorldTest, InactiveObjectSleepsUntilFirstActivation) {
  GameObject* parent = world.CreateObject("parent");
  // Switched off before the child exists, so the probe is added asleep and even Awake is held
  // back.
  parent->SetActive(false);
  GameObject* child = world.CreateObject("child", &parent->transform());
  child->AddComponent<Probe>(&log, "child");
  // The child's own flag is still on; only the parent's state makes it inactive.
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  world.Step(0.016f);
  EXPECT_TRUE(Take().empty());
  parent->SetActive(true);
  EXPECT_EQ(Take(), (V{"child:Awake", "child:OnEnable"}));
  // A disabled component wakes but neither enables nor starts.
  auto* off = child->AddComponent<Probe>(&log, "off");
  // Drops the hooks that ran on adding, while off was still enabled.
  Take();
  off->SetEnabled(false);
  Take();
  world.Step(0.016f);
  // rfind with position 0 matches only at the start of the line, so this tests for a prefix. Lines
  // of the probe named child are expected here and pass.
  for (auto& line : Take()) EXPECT_EQ(line.rfind("off:", 0), std::string::npos) << line;
}

TEST_F(WorldTest, DestroyIsDeferredAndHandlesReadAbsent) {
  GameObject* go = world.CreateObject("doomed");
  GameObject* kid = world.CreateObject("kid", &go->transform());
  auto* p = go->AddComponent<Probe>(&log, "doomed");
  Ref<GameObject> handle = go;
  Ref<Probe> compHandle = p;
  Ref<GameObject> kidHandle = kid;
  // The same handle inside a container must read absent too.
  std::vector<Ref<GameObject>> list{go};
  Take();
  world.Destroy(go);
  EXPECT_TRUE(handle);  // still there until the frame ends
  EXPECT_TRUE(Take().empty());
  world.Step(0.016f);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(compHandle);
  EXPECT_FALSE(kidHandle);
  EXPECT_FALSE(list[0]);
  EXPECT_EQ(handle, nullptr);
  auto hooks = Take();
  // Guards the end() - 2 below, which needs at least two lines. Only the last two are compared, as
  // Start and the updates of that frame come before them.
  ASSERT_GE(hooks.size(), 2u);  // it still runs its frame, then goes
  EXPECT_EQ((V{hooks.end() - 2, hooks.end()}), (V{"doomed:OnDisable", "doomed:OnDestroy"}));
  EXPECT_EQ(world.Find("doomed"), nullptr);
}

TEST_F(WorldTest, DestroyOfOneComponentKeepsTheObject) {
  GameObject* go = world.CreateObject("keeper");
  auto* p = go->AddComponent<Probe>(&log, "p");
  // Destroying a component leaves its object in place, unlike Destroy on the object, which takes
  // components and children along.
  world.Destroy(p);
  world.Step(0.016f);
  EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
  EXPECT_NE(world.Find("keeper"), nullptr);
}

TEST_F(WorldTest, FindByNameTagTypeAndChildOrder) {
  GameObject* root = world.CreateObject("Canvas");
  GameObject* a = world.CreateObject("A", &root->transform());
  GameObject* b = world.CreateObject("B", &root->transform());
  GameObject* c = world.CreateObject("C", &root->transform());
  b->SetTag("Player");
  b->AddComponent<Probe>(&log, "b");
  EXPECT_EQ(world.Find("B"), b);
  // A slash walks down by name, from parent to child.
  EXPECT_EQ(world.Find("Canvas/C"), c);
  EXPECT_EQ(world.FindWithTag("Player"), b);
  EXPECT_EQ(world.FindObjectOfType<Probe>()->id, "b");
  EXPECT_EQ(root->transform().GetChild(0), &a->transform());
  // The three children have indexes 0 to 2; one past the end gives null.
  EXPECT_EQ(root->transform().GetChild(3), nullptr);
  // The order goes from A, B, C to C, A, B, and moving A last then gives C, B, A.
  c->transform().SetSiblingIndex(0);
  EXPECT_EQ(root->transform().GetChild(0), &c->transform());
  a->transform().SetAsLastSibling();
  EXPECT_EQ(root->transform().GetChild(2), &a->transform());
  b->SetActive(false);
  EXPECT_EQ(world.Find("B"), nullptr);  // inactive objects are not found
  EXPECT_EQ(world.FindObjectOfType<Probe>(), nullptr);
  // The true argument includes inactive objects in the search.
  EXPECT_NE(world.FindObjectOfType<Probe>(true), nullptr);
  EXPECT_EQ(root->transform().Find("B"), &b->transform());  // child lookup sees inactive ones
}

TEST_F(WorldTest, LayersByNameAndMask) {
  world.layers().Define(8, "Player");
  EXPECT_EQ(world.layers().NameToLayer("Player"), 8);
  EXPECT_EQ(world.layers().NameToLayer("UI"), 5);
  EXPECT_EQ(world.layers().NameToLayer("Nope"), -1);
  // Layer 8 gives bit 256 and Default, layer 0, gives bit 1, so the mask is 257. The unknown name
  // adds nothing, though NameToLayer gives -1 for it.
  EXPECT_EQ(world.layers().GetMask({"Player", "Default", "Nope"}), (1u << 8) | 1u);
}

TEST_F(WorldTest, NamedMessageReachesEveryComponentThatHandlesIt) {
  GameObject* go = world.CreateObject("car");
  int dies = 0;
  int value = 0;
  go->AddComponent<Probe>(&log, "x")->OnMessage("OnDie", [&](const std::any&) { ++dies; });
  go->AddComponent<Probe>(&log, "y")->OnMessage("OnDie", [&](const std::any& a) {
    ++dies;
    // The pointer form of any_cast gives null for another type, where the reference form would
    // throw.
    if (auto* v = std::any_cast<int>(&a)) value = *v;
  });
  // The int travels inside a std::any. The result tells whether the message was handled, so a name
  // without handlers gives false.
  EXPECT_TRUE(go->SendMessage("OnDie", 7));
  EXPECT_EQ(dies, 2);
  EXPECT_EQ(value, 7);
  EXPECT_FALSE(go->SendMessage("Unknown"));
}

TEST_F(WorldTest, TemplatesBuildWithLifecycleHeldUntilDoneAndInactiveCopiesSleep) {
  RegisterTemplate("test.pooled", [this](World& w) {
    GameObject* go = w.CreateObject("pooled");
    go->AddComponent<Probe>(&log, "pooled");
    go->SetActive(false);  // pool copies are made inactive
    return go;
  });
  GameObject* copy = world.Instantiate(Template{"test.pooled"}, Vector3{1, 2, 3}, Quaternion::identity());
  ASSERT_NE(copy, nullptr);
  // The template adds the probe before it switches the object off, yet nothing is logged: hooks
  // are held until the template returns, and by then the copy is inactive.
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(copy->transform().position(), (Vector3{1, 2, 3}));
  copy->SetActive(true);
  EXPECT_EQ(Take(), (V{"pooled:Awake", "pooled:OnEnable"}));
  EXPECT_EQ(world.Instantiate(Template{"test.missing"}), nullptr);
}

TEST_F(WorldTest, TransformHierarchyKeepsWorldPlacement) {
  GameObject* parent = world.CreateObject("p");
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetRotation(Quaternion::Euler(0, 90, 0));
  GameObject* child = world.CreateObject("c");
  child->transform().SetPosition({10, 0, 5});
  // With true the world position is kept and the local one is worked out again. The child is (0,
  // 0, 5) away from the parent, and undoing the yaw of 90 turns that into (-5, 0, 0).
  child->transform().SetParent(&parent->transform(), true);
  EXPECT_EQ(child->transform().position(), (Vector3{10, 0, 5}));
  // Yaw 90 turns +z into +x: the child sits 5 m ahead of the parent's forward... in local -x.
  EXPECT_EQ(child->transform().localPosition(), (Vector3{-5, 0, 0}));
  EXPECT_EQ(parent->transform().forward(), Vector3::right());
  // With false the local values are kept, so (-5, 0, 0) becomes the world position once there is
  // no parent.
  child->transform().SetParent(nullptr, false);
  EXPECT_EQ(child->transform().position(), (Vector3{-5, 0, 0}));
}

TEST_F(WorldTest, ReparentingUnderInactiveParentDisables) {
  GameObject* hidden = world.CreateObject("hidden");
  hidden->SetActive(false);
  GameObject* go = world.CreateObject("go");
  go->AddComponent<Probe>(&log, "go");
  Take();
  // Reparenting alone changes the active state in the hierarchy, so OnDisable runs inside this
  // call.
  go->transform().SetParent(&hidden->transform());
  EXPECT_EQ(Take(), (V{"go:OnDisable"}));
  EXPECT_FALSE(go->activeInHierarchy());
}

TEST_F(WorldTest, ThrowingHookIsLoggedAndTheFrameGoesOn) {
  struct Thrower : Component {
    void Update() override { throw std::runtime_error("boom"); }
  };
  int updates = 0;
  struct Counter : Component {
    int* n;
    explicit Counter(int* c) : n(c) {}
    void Update() override { ++*n; }
  };
  // Created before the counter, so the count of 1 shows that the throw did not end the pass for
  // later components.
  world.CreateObject("t")->AddComponent<Thrower>();
  world.CreateObject("c")->AddComponent<Counter>(&updates);
  // The count runs on across tests, so only the difference is checked. Switching the log off hides
  // the message but does not stop the counting.
  int errors = Log::ErrorCount();
  Log::SetEnabled(false);
  world.Step(0.016f);
  Log::SetEnabled(true);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(Log::ErrorCount(), errors + 1);
}

}  // namespace lifecycle_test
