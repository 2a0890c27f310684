// Component lookups by the engine's type numbers: a base class or an
// interface finds the components derived from it, private and ambiguous bases
// find nothing (as the language's casts), and the pointer handed back is the
// right part of an object with several bases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.hpp"

namespace component_lookup_test {

using namespace eng;

namespace {
struct Shape : Component {
  virtual std::string what() const { return "shape"; }
};
struct Square : Shape {
  std::string what() const override { return "square"; }
};
struct Named {
  virtual ~Named() = default;
  std::string label = "named";
};
struct Counter {
  virtual ~Counter() = default;
  int count = 7;
};
// Component first, then two interfaces: the interfaces sit at other offsets.
struct Badge : Component, Named, Counter {
  Badge() { label = "badge"; }
};
struct Hidden : Component, private Named {};
// Named twice over two paths: ambiguous, so never found as a Named.
struct NamedA : Named {};
struct NamedB : Named {};
struct Twice : Component, NamedA, NamedB {};
struct Plain : Component {};

struct Clock : Service {
  explicit Clock(World&) {}
  int ticks = 0;
};
}  // namespace

TEST(ComponentLookup, BaseClassesAndInterfacesFindDerivedComponents) {
  World world;
  GameObject* go = world.CreateObject("a");
  auto* plain = go->AddComponent<Plain>();
  auto* square = go->AddComponent<Square>();
  auto* badge = go->AddComponent<Badge>();

  EXPECT_EQ(go->GetComponent<Square>(), square);
  EXPECT_EQ(go->GetComponent<Shape>(), square);
  ASSERT_NE(go->GetComponent<Named>(), nullptr);
  EXPECT_EQ(go->GetComponent<Named>(), static_cast<Named*>(badge));
  EXPECT_EQ(go->GetComponent<Named>()->label, "badge");
  EXPECT_EQ(go->GetComponent<Counter>()->count, 7);
  EXPECT_EQ(go->GetComponent<Component>(), plain);
  EXPECT_EQ(go->GetComponent<Object>(), static_cast<Object*>(plain));
  EXPECT_EQ(go->GetComponents<Component>().size(), 3u);
  EXPECT_EQ(go->GetComponent<const Shape>()->what(), "square");
  EXPECT_EQ(ComponentAs<Shape>(static_cast<Component*>(plain)), nullptr);
}

TEST(ComponentLookup, PrivateAndAmbiguousBasesAreNotFound) {
  World world;
  GameObject* go = world.CreateObject("a");
  go->AddComponent<Hidden>();
  go->AddComponent<Twice>();
  EXPECT_EQ(go->GetComponent<Named>(), nullptr);
  EXPECT_NE(go->GetComponent<NamedA>(), nullptr);
  EXPECT_NE(go->GetComponent<NamedB>(), nullptr);
}

TEST(ComponentLookup, WorldSearchesTheParentsAndChildrenByClass) {
  World world;
  GameObject* root = world.CreateObject("root");
  GameObject* child = world.CreateObject("child", &root->transform());
  auto* shape = root->AddComponent<Shape>();
  auto* square = child->AddComponent<Square>();
  child->AddComponent<Plain>();
  world.Step(0.016f);

  EXPECT_EQ(child->GetComponentInParent<Shape>(), square);
  EXPECT_EQ(root->GetComponentInChildren<Square>(), square);
  EXPECT_EQ(root->GetComponentsInChildren<Shape>(), (std::vector<Shape*>{shape, square}));
  EXPECT_EQ(world.FindObjectsOfType<Shape>(), (std::vector<Shape*>{shape, square}));
  EXPECT_EQ(world.FindObjectOfType<Square>(), square);

  child->SetActive(false);
  EXPECT_EQ(world.FindObjectsOfType<Shape>(), (std::vector<Shape*>{shape}));
  EXPECT_EQ(world.FindObjectsOfType<Shape>(true).size(), 2u);
  world.Destroy(square);
  EXPECT_EQ(world.FindObjectsOfType<Shape>(true), (std::vector<Shape*>{shape}));
}

TEST(ComponentLookup, TypeNumbersAreOnePerClass) {
  EXPECT_EQ(TypeIdOf<Shape>(), TypeIdOf<Shape>());
  EXPECT_NE(TypeIdOf<Shape>(), TypeIdOf<Square>());
  EXPECT_NE(TypeIdOf<Shape>(), 0u);
  EXPECT_EQ(ClassOf<Square>().id, TypeIdOf<Square>());
#if CB_COMPILER_BASE_LISTS  // without base lists a class's table holds only itself
  EXPECT_TRUE(ClassOf<Square>().Is(TypeIdOf<Shape>()));
#endif
  EXPECT_FALSE(ClassOf<Shape>().Is(TypeIdOf<Square>()));
}

TEST(ComponentLookup, ServicesAreOnePerWorldAndClass) {
  World a;
  World b;
  EXPECT_EQ(a.findService<Clock>(), nullptr);
  a.service<Clock>().ticks = 3;
  EXPECT_EQ(&a.service<Clock>(), a.findService<Clock>());
  EXPECT_EQ(a.service<Clock>().ticks, 3);
  EXPECT_EQ(b.findService<Clock>(), nullptr);
  EXPECT_EQ(b.service<Clock>().ticks, 0);
}

}  // namespace component_lookup_test
