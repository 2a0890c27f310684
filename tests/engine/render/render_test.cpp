/*
 * Exercises the render components on small worlds built in code: cameras, materials, particle
 * systems, lines and lightning bolts. Each test creates objects, adds components and reads their
 * state back, with no image compared. Direct setters show their result at once, while destruction,
 * scene loads, particle time and a bolt's following of its objects are checked after World::Step.
 * Several tests also pass invalid layers, indexes or coordinates and expect the earlier state to
 * remain.
 */
#include <gtest/gtest.h>

#include "engine/core/world.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/lightning_bolt.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/renderer.hpp"

namespace render_test {

using namespace eng;

TEST(Camera, CullingMaskBitsAndLookups) {
  World world;
  GameObject* minimap = world.CreateObject("MiniMap_Cam");
  auto* mini = minimap->AddComponent<Camera>();
  GameObject* off = world.CreateObject("Off");
  // This camera carries the main tag and is created before the real one, so it would be found
  // first if disabled cameras counted.
  off->SetTag("MainCamera");
  off->AddComponent<Camera>()->SetEnabled(false);
  GameObject* mainGo = world.CreateObject("Main");
  mainGo->SetTag("MainCamera");
  auto* main = mainGo->AddComponent<Camera>();

  EXPECT_EQ(Camera::main(world), main);  // the disabled one does not count
  EXPECT_EQ(Camera::allCameras(world).size(), 2u);
  EXPECT_EQ(Camera::FindByName(world, "MiniMap_Cam"), mini);
  EXPECT_EQ(Camera::FindByName(world, "Nope"), nullptr);

  // Starts from an empty mask so that the exact comparisons below see only the layers added here.
  main->cullingMask = 0;
  main->AddLayer(9);
  main->AddLayer(31);
  main->AddLayer(9);
  // Adding layer 9 twice leaves its bit set once. The unsigned literal matters for layer 31, whose
  // bit is the top one of a 32-bit int.
  EXPECT_EQ(main->cullingMask, (1u << 9) | (1u << 31));
  main->RemoveLayer(31);
  main->AddLayer(32);     // refused
  main->RemoveLayer(-1);  // refused
  // Valid layers run from 0 to 31. The calls with 32 and -1 must leave the mask alone, as a shift
  // by such an amount is undefined in C++.
  EXPECT_EQ(main->cullingMask, 1u << 9);
  EXPECT_TRUE(main->SeesLayer(9));
  EXPECT_FALSE(main->SeesLayer(40));
  GameObject* car = world.CreateObject("car");
  car->SetLayer(9);
  EXPECT_TRUE(main->Sees(*car));
  // The layer still matches, so the next check shows that an inactive object is not seen whatever
  // the mask says.
  car->SetActive(false);
  EXPECT_FALSE(main->Sees(*car));
}

// The world keeps its main camera: it follows cameras switched on and off,
// destroyed, added, tagged away, and a scene load.
TEST(Camera, TheKeptMainCameraFollowsTheCameras) {
  World world;
  auto camera = [&world](const char* name, bool tagged) {
    GameObject* go = world.CreateObject(name);
    if (tagged) go->SetTag(Camera::kMainCameraTag);
    return go->AddComponent<Camera>();
  };
  EXPECT_EQ(Camera::main(world), nullptr);
  Camera* side = camera("Side", false);
  Camera* first = camera("First", true);
  Camera* second = camera("Second", true);
  // Two cameras carry the tag and the one created first wins; the untagged Side is listed but
  // never chosen.
  EXPECT_EQ(Camera::main(world), first);
  EXPECT_EQ(Camera::allCameras(world), (std::vector<Camera*>{side, first, second}));

  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(world), second);
  EXPECT_EQ(Camera::allCameras(world), (std::vector<Camera*>{side, second}));
  // Switching First back on makes it main again ahead of Second, so the choice does not go to the
  // camera enabled last.
  first->SetEnabled(true);
  EXPECT_EQ(Camera::main(world), first);
  first->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(world), second);
  first->gameObject().SetActive(true);
  first->gameObject().SetTag("Untagged");
  EXPECT_EQ(Camera::main(world), second);

  world.Destroy(&second->gameObject());
  // The step carries out the destruction. Second is then gone, First has lost its tag and Side
  // never had one, so no main camera is left.
  world.Step(0.016f);
  EXPECT_EQ(Camera::main(world), nullptr);
  Camera* third = camera("Third", true);
  EXPECT_EQ(Camera::main(world), third);

  world.registry().AddScene("Other", [](World& w) {
    GameObject* go = w.CreateObject("SceneCamera");
    go->SetTag(Camera::kMainCameraTag);
    go->AddComponent<Camera>();
  });
  // The scene is in place after the next step. The single camera counted below shows that Side,
  // First and Third went away with the old scene.
  world.LoadScene("Other");
  world.Step(0.016f);
  ASSERT_NE(Camera::main(world), nullptr);
  EXPECT_EQ(Camera::main(world)->gameObject().name(), "SceneCamera");
  EXPECT_EQ(Camera::allCameras(world).size(), 1u);
}

TEST(Camera, WorldToScreenPointPerspective) {
  World world;
  auto* cam = world.CreateObject("cam")->AddComponent<Camera>();
  // The tangent of 45 degrees is 1, so at depth 10 the view reaches 10 units up. The expected
  // centre of 960, 540 belongs to a 1920 by 1080 screen, which puts the point at height 10 on its
  // top edge, 1080.
  cam->fieldOfView = 90;  // half height at distance d is d
  Vector3 centre = cam->WorldToScreenPoint({0, 0, 10});
  EXPECT_NEAR(centre.x, 960, 1e-3f);
  EXPECT_NEAR(centre.y, 540, 1e-3f);
  EXPECT_NEAR(centre.z, 10, 1e-4f);
  Vector3 top = cam->WorldToScreenPoint({0, 10, 10});
  EXPECT_NEAR(top.y, 1080, 1e-2f);
  // The screen point keeps its depth in z, and that is what lets the way back recover the original
  // position.
  Vector3 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint({3, -2, 7}));
  EXPECT_NEAR(back.x, 3, 1e-3f);
  EXPECT_NEAR(back.y, -2, 1e-3f);
  EXPECT_NEAR(back.z, 7, 1e-3f);
}

TEST(Renderer, MaterialCopiesAndNamedColours) {
  World world;
  auto shared = MakeMaterial("cage");
  shared->DeclareColor("_TintColor", Color::white());
  shared->SetMainTexture("body_lv1");
  auto* a = world.CreateObject("a")->AddComponent<MeshRenderer>(std::vector<MaterialPtr>{shared});
  auto* b = world.CreateObject("b")->AddComponent<MeshRenderer>(std::vector<MaterialPtr>{shared});

  const char* properties[] = {"_Color", "_Diffusecolor", "__Coloror", "_TW_Color", "_TintColor"};
  // The first call to material() gives this renderer its own copy and later calls return the same
  // one, or the colours would not add up. Names the shared material never declared are accepted
  // too.
  for (const char* p : properties) a->material().SetColor(p, Color::FromBytes(0, 58, 17, 123));
  for (const char* p : properties) {
    EXPECT_TRUE(a->material().HasProperty(p)) << p;
    EXPECT_EQ(a->material().GetColor(p), Color::FromBytes(0, 58, 17, 123)) << p;
  }
  EXPECT_EQ(a->material().mainTexture(), "body_lv1");
  EXPECT_EQ(shared->GetColor("_TintColor"), Color::white());  // b's look is untouched
  EXPECT_FALSE(shared->HasProperty("__Coloror"));
  EXPECT_EQ(b->sharedMaterial(), shared);
  EXPECT_NE(a->sharedMaterial(), shared);

  // A new material list replaces the copy; the next material() copies again.
  auto level = MakeMaterial("level2");
  level->SetMainTexture("lv2");
  a->SetMaterials({level, nullptr});
  // The null entry is dropped, leaving one material.
  EXPECT_EQ(a->sharedMaterials().size(), 1u);
  a->material().SetMainTexture("skin3");
  EXPECT_EQ(level->mainTexture(), "lv2");
  EXPECT_EQ(a->material().mainTexture(), "skin3");

  auto* sprite = world.CreateObject("marker")->AddComponent<SpriteRenderer>("dot_red");
  EXPECT_EQ(sprite->sprite, "dot_red");
}

TEST(ParticleSystem, PlaysOnEnableAndSwitchesItsObjectOffWhenDone) {
  World world;
  GameObject* fx = world.CreateObject("effect");
  // Switched off before the component is added, so the effect cannot start playing before its
  // settings are made.
  fx->SetActive(false);
  auto* ps = fx->AddComponent<ParticleSystem>();
  ps->main.loop = false;
  ps->main.duration = 0.5f;
  ps->main.startLifetime = MinMaxCurve(0.2f, 0.5f);
  ps->main.stopAction = ParticleStopAction::Disable;
  GameObject* child = world.CreateObject("glow", &fx->transform());
  auto* glow = child->AddComponent<ParticleSystem>();
  glow->main.playOnAwake = false;
  glow->main.startSize = MinMaxCurve(1, 2);
  // Scales a range by rebuilding it from its bounds: 1 to 2 times 3 gives 3 to 6.
  glow->main.startSize = MinMaxCurve(glow->main.startSize.lower() * 3, glow->main.startSize.upper() * 3);
  EXPECT_EQ(glow->main.startSize, MinMaxCurve(3, 6));

  fx->SetActive(true);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_FALSE(glow->isPlaying());
  ps->Play();  // with children
  EXPECT_TRUE(glow->isPlaying());
  EXPECT_EQ(ps->playCount(), 1);  // already playing: not restarted
  // After 0.75 seconds the 0.5 seconds of emission are over, but a particle born near the end may
  // live up to 0.5 seconds more.
  for (int i = 0; i < 3; ++i) world.Step(0.25f);
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());  // particles still alive
  // At 1.25 seconds even a particle born at 0.5 with the longest life is dead, so the stop action
  // switches the object off.
  for (int i = 0; i < 2; ++i) world.Step(0.25f);
  EXPECT_FALSE(fx->activeSelf());
  EXPECT_TRUE(ps->isStopped());

  fx->SetActive(true);
  ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_TRUE(ps->isStopped());
  EXPECT_TRUE(glow->isStopped());
}

TEST(LineRenderer, TwoPointChainRefusesBadIndexes) {
  World world;
  auto* chain = world.CreateObject("chain")->AddComponent<LineRenderer>();
  EXPECT_EQ(chain->positionCount(), 2);
  chain->SetPosition(0, {1, 2, 3});
  chain->SetPosition(1, {4, 5, 6});
  chain->SetPosition(2, {9, 9, 9});              // outside: ignored
  chain->SetPosition(1, {std::nanf(""), 0, 0});  // not finite: ignored
  // A negative count is refused and leaves both points in place.
  chain->SetPositionCount(-1);
  EXPECT_EQ(chain->GetPosition(1), Vector3(4, 5, 6));
  // Reading outside the chain gives zero instead of failing.
  EXPECT_EQ(chain->GetPosition(5), Vector3::zero());
  EXPECT_EQ(chain->positionCount(), 2);
}

TEST(LightningBolt, FollowsItsObjectsWhileActive) {
  World world;
  GameObject* gun = world.CreateObject("gun");
  GameObject* shot = world.CreateObject("shot");
  GameObject* spark = world.CreateObject("spark");
  auto* bolt = spark->AddComponent<LightningBolt>();
  bolt->SetEnds(gun, shot);
  shot->transform().SetPosition({0, 0, 5});
  world.Step(0.1f);
  EXPECT_EQ(bolt->drawnEnd(), Vector3(0, 0, 5));
  shot->transform().SetPosition({0, 0, 8});
  world.Step(0.1f);
  EXPECT_EQ(bolt->drawnEnd(), Vector3(0, 0, 8));
  // Kept for comparison: while the bolt's object is inactive, a step must not add to the count.
  const int drawn = bolt->boltCount();
  spark->SetActive(false);
  world.Step(0.1f);
  EXPECT_EQ(bolt->boltCount(), drawn);
  world.Destroy(shot);
  world.Step(0.1f);
  EXPECT_EQ(bolt->currentEnd(), bolt->endPosition);  // a destroyed end falls back to the fixed point
  // Spark is still inactive and no step follows, so Trigger has to draw by itself, with the points
  // it is given.
  bolt->Trigger({0, 0, 0}, {0, 0, 10});
  EXPECT_EQ(bolt->drawnEnd(), Vector3(0, 0, 10));
}

}  // namespace render_test
