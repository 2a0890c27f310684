/*
 * Drives the loading screen frame by frame, from the request for a scene to the switch to it.
 * LoadScene first brings up the "Loading" scene and loads the target behind it; the switch then
 * waits for ActiveScene, which may be called before or after the load is ready. The progress is
 * kept in static members of LoaddingManager, which the tests read directly. The remaining tests
 * cover the stepping helper, the animated caption and the overlay that shows a picture and then
 * hides itself.
 */
#include <gtest/gtest.h>

#include "app/loadding_manager.hpp"
#include "app/loading_anim_script.hpp"
#include "app/loading_io.hpp"
#include "app/scenes/game_scenes.hpp"
#include "engine/ui/graphic.hpp"
#include "match/game_play_loading_manager.hpp"

namespace loading_screen_test {

namespace {

struct LoadingScreenTest : ::testing::Test {
  eng::World world;
  void SetUp() override {
    // The log switch is global and not part of the world, so TearDown has to turn it on again for
    // the tests that follow.
    eng::Log::SetEnabled(false);
    ASSERT_TRUE(RegisterGameScenes(CB_CONTENT_DIR).empty());
    // The target holds a single object and needs no content files, so the tests depend only on the
    // shipped "Loading" scene.
    eng::RegisterScene("LoadTarget", [](eng::World& w) { w.CreateObject("TargetRoot"); });
  }
  void TearDown() override { eng::Log::SetEnabled(true); }
  // At the default step ten frames are one second of game time. The waits below are counted in
  // these frames, not in real time.
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) world.Step(dt);
  }
};

TEST_F(LoadingScreenTest, ActivationAskedEarlyHappensOnceTheLoadIsReady) {
  LoaddingManager::LoadScene("LoadTarget");
  Frames(1);
  EXPECT_EQ(world.activeSceneName(), "Loading");
  EXPECT_NE(world.Find("TextLoading"), nullptr);
  LoaddingManager::ActiveScene();  // before 0.9
  // An early request is not lost: it is remembered as CallMiss, and the switch follows in the
  // later frames without a second call.
  EXPECT_EQ(*LoaddingManager::stateLoadScene, StateLoadScene::CallMiss);
  Frames(8);
  EXPECT_EQ(world.activeSceneName(), "LoadTarget");
  EXPECT_EQ(*LoaddingManager::stateLoadScene, StateLoadScene::LoadDone);
  // The caption belongs to the "Loading" scene, so its absence shows that the scene was replaced
  // and not just covered.
  EXPECT_EQ(world.Find("TextLoading"), nullptr);
}

TEST_F(LoadingScreenTest, ActivationAskedLateHappensAtOnce) {
  LoaddingManager::LoadScene("LoadTarget");
  Frames(10);
  EXPECT_EQ(world.activeSceneName(), "Loading");
  // Without a request the finished load stays pending, however many frames pass.
  EXPECT_EQ(*LoaddingManager::stateLoadScene, StateLoadScene::Pending);
  LoaddingManager::ActiveScene();
  EXPECT_EQ(*LoaddingManager::stateLoadScene, StateLoadScene::LoadDone);
  // The state changes inside ActiveScene, but the new scene becomes the active one only with the
  // next frame.
  Frames(1);
  EXPECT_EQ(world.activeSceneName(), "LoadTarget");
}

TEST_F(LoadingScreenTest, EmptyTargetDoesNothing) {
  LoaddingManager::LoadScene("");
  Frames(10);
  EXPECT_EQ(world.activeSceneName(), "Loading");
  EXPECT_FALSE(*LoaddingManager::_asyncOperation);
}

TEST(LoadingApproachTest, MovesWithoutPassing) {
  struct Case {
    float from, to, amount, expected;
  } cases[] = {
      {0, 1, 0.3f, 0.3f}, {0.9f, 1, 0.3f, 1}, {1, 0, 0.3f, 0.7f}, {0.2f, 0, 0.3f, 0}, {0.5f, 0.5f, 0.3f, 0.5f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(LoaddingManager::Approach(c.from, c.to, c.amount), c.expected);
}

TEST_F(LoadingScreenTest, CaptionCyclesAndRestartsWhenReenabled) {
  auto* object = world.CreateObject("Caption");
  auto* text = object->AddComponent<eng::ui::Text>();
  text->SetText("before");
  object->AddComponent<LoadingAnimScript>();
  // Each text is checked before its frame is run. At 0.15 seconds a frame the caption changes
  // after every second one: the old text lasts through one frame, "LOADING" appears after two and
  // the first dot after four.
  const char* expected[] = {"before", "before", "LOADING", "LOADING", "LOADING.", "LOADING."};
  for (const char* want : expected) {
    EXPECT_EQ(text->text(), want);
    Frames(1, 0.15f);
  }
  // Limited to 20 frames, so a caption that never reaches three dots fails at the next line
  // instead of looping forever.
  for (int i = 0; i < 20 && text->text() != "LOADING..."; ++i) Frames(1, 0.15f);
  ASSERT_EQ(text->text(), "LOADING...");
  object->SetActive(false);
  object->SetActive(true);
  Frames(1, 0.15f);
  // Enabling the object again does not reset the text at once. The old caption stays for the first
  // frame, and the cycle begins anew at "LOADING" by the third.
  EXPECT_EQ(text->text(), "LOADING...");
  Frames(2, 0.15f);
  EXPECT_EQ(text->text(), "LOADING");
}

TEST_F(LoadingScreenTest, OverlayShowsChosenPictureFadesAndHides) {
  // With two pictures only indexes 0 and 1 are valid. 1 selects "io1", while -1 and 5 lie outside
  // the list and leave the scene's own picture in place.
  for (int index : {1, -1, 5}) {
    auto* loader = world.CreateObject("Loader")->AddComponent<GamePlayLoadingManager>();
    loader->listIOSprites = {{"io0", {}}, {"io1", {}}};
    loader->indexImage = index;
    eng::GameObject* overlay = world.Build([&] {
      auto* o = world.CreateObject("LoadingIO");
      auto* image = o->AddComponent<eng::ui::Image>();
      image->SetSprite({"scene picture", {}});
      auto* io = o->AddComponent<LoadingIO>();
      io->imgItem = image;
      return o;
    });
    Frames(1);
    const auto& shown = overlay->GetComponent<eng::ui::Image>()->sprite().name;
    EXPECT_EQ(shown, index == 1 ? "io1" : "scene picture") << index;
    // After 7 frames, or 0.7 seconds, the overlay is still active. After 13 frames, or 1.3
    // seconds, it has hidden itself.
    Frames(6);
    EXPECT_TRUE(overlay->activeSelf()) << index;
    Frames(6);
    EXPECT_FALSE(overlay->activeSelf()) << index;
    // Both objects are removed and a frame is run, so the next index does not meet the loader or
    // overlay of this round.
    world.Destroy(overlay);
    world.Destroy(&loader->gameObject());
    Frames(1);
  }
}

}  // namespace

}  // namespace loading_screen_test
