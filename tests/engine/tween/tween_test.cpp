/*
 * Checks the life of tweens in a stepped world: delay, loops, pausing, killing, completion and the
 * link to their target objects. A shared fixture owns the world and a plain number, and its
 * helpers make a linear tween on that number and advance time in equal frames. Linear easing and
 * frames of 0.25 s keep the expected values easy to work out by hand. Callbacks run while the
 * world steps or inside a call that completes or kills a tween, so the variables they capture must
 * still exist then.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tween_service.hpp"

namespace tween_test {

using namespace eng;
using namespace eng::tween;

namespace {

// The test library builds a new fixture for each test, so no tween or value carries over.
struct TweenTest : ::testing::Test {
  World world;
  float value = 0;
  void Steps(int n, float dt = 0.25f) {
    for (int i = 0; i < n; ++i) world.Step(dt);
  }
  // The getter and setter capture the fixture itself, so the tween reads and writes the member
  // directly. The start is read through the getter and not passed in.
  Tween ValueTo(float end, float duration) {
    return To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration).SetEase(Ease::Linear);
  }
};

}  // namespace

TEST_F(TweenTest, DelayThenYoyoLoopsThenCompleteOnce) {
  int completes = 0, steps = 0;
  ValueTo(10, 1).SetDelay(0.5f).SetLoops(2, LoopType::Yoyo).OnStepComplete([&] { ++steps; }).OnComplete([&] {
    ++completes;
  });
  // Frame numbers are absolute. The delay takes two frames and each loop four, so frame 4 is
  // halfway up at 5, frame 6 is the peak, frame 8 is halfway back and frame 10 is the end.
  const std::vector<std::pair<int, float>> samples{{1, 0}, {2, 0},  {4, 5}, {6, 10},
                                                   {8, 5}, {10, 0}, {12, 0}};  // frames of 0.25 s
  int frame = 0;
  for (auto [at, expected] : samples) {
    // Advances only by the difference from the previous sample, because the table holds totals.
    Steps(at - frame);
    frame = at;
    EXPECT_NEAR(value, expected, 1e-4f) << "after frame " << at;
  }
  EXPECT_EQ(completes, 1);
  // Step completion is reported once per loop, the last included, while overall completion is
  // reported once.
  EXPECT_EQ(steps, 2);
}

TEST_F(TweenTest, RestartLoopsJumpBackToTheStart) {
  Tween t = ValueTo(8, 1).SetLoops(3, LoopType::Restart);
  Steps(5);  // 1.25 s: a quarter into the second loop
  // A quarter of 8 is 2: the second loop began again from 0 instead of going on from 8.
  EXPECT_NEAR(value, 2, 1e-4f);
  EXPECT_EQ(t.CompletedLoops(), 1);
  Steps(7);
  // After 12 frames, or 3 s, the three loops are done and the value rests at the end, not back at
  // the start.
  EXPECT_NEAR(value, 8, 1e-4f);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, EndlessLoopRunsUntilKilled) {
  bool completed = false, killed = false;
  Tween t = ValueTo(1, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; }).OnKill([&] {
    killed = true;
  });
  // 41 frames are 10.25 s, which is 20.5 loops of 0.5 s. The kill therefore happens in mid-loop,
  // where a jump to either end would be noticed.
  Steps(41);
  EXPECT_TRUE(t.IsPlaying());
  t.Complete();  // ignored for endless loops
  EXPECT_TRUE(t.IsPlaying());
  const float frozen = value;
  t.Kill();
  Steps(3);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FLOAT_EQ(value, frozen);
  EXPECT_TRUE(killed);
  // Killing reports through OnKill alone; it does not count as completion.
  EXPECT_FALSE(completed);
}

TEST_F(TweenTest, CreatedPausedThenRestartedPlaysFromTheBeginning) {
  GameObject* go = world.CreateObject("coin");
  go->transform().SetPosition({0, 0, 0});
  // Paused before its first frame, the tween must not touch the object, however many frames go by.
  Tween t = Move(go->transform(), {4, 0, 0}, 1).Pause();
  t.SetEase(Ease::Linear);
  Steps(4);
  EXPECT_EQ(go->transform().position(), Vector3(0, 0, 0));
  t.Restart();
  Steps(2);
  EXPECT_NEAR(go->transform().position().x, 2, 1e-4f);
  t.Restart();  // rewinds to the captured start at once
  EXPECT_NEAR(go->transform().position().x, 0, 1e-4f);
  Steps(4);
  EXPECT_NEAR(go->transform().position().x, 4, 1e-4f);
}

TEST_F(TweenTest, KillByTargetAndKillWithCompletion) {
  // A minimal component with one field to fade, giving the kill calls a target other than the
  // transform.
  struct Group : Component {
    float alpha = 1;
  };
  GameObject* a = world.CreateObject("a");
  GameObject* b = world.CreateObject("b");
  auto* group = a->AddComponent<Group>();
  // Makes a new fade at each call, as a killed one cannot serve again. The last argument ties the
  // tween to the component, which is what lets Kill find it.
  auto fade = [group] {
    return Fade([group] { return group->alpha; }, [group](float v) { group->alpha = v; }, 0, 1, *group);
  };
  bool aDone = false, bDone = false;
  Move(a->transform(), {10, 0, 0}, 1).OnComplete([&] { aDone = true; });
  Scale(a->transform(), 3, 1);
  fade();
  Move(b->transform(), {0, 10, 0}, 1).OnComplete([&] { bDone = true; });
  Steps(1);
  EXPECT_EQ(Kill(*group), 1);  // only the component's own tweens
  fade();
  // Move, Scale and the second fade make three. Asking through the object also finds tweens tied
  // to its transform and to its other components.
  EXPECT_EQ(CountOf(*a), 3);  // the object's, its components' included
  EXPECT_EQ(Kill(*a), 3);
  // With completion requested, the object jumps to its end and OnComplete runs within this call,
  // so the checks below need no further step.
  EXPECT_EQ(Kill(b->transform(), /*complete=*/true), 1);
  EXPECT_FALSE(aDone);
  EXPECT_TRUE(bDone);
  EXPECT_EQ(b->transform().position(), Vector3(0, 10, 0));
  // Taken after the kill, to show that later frames leave the object where it stopped.
  const Vector3 frozen = a->transform().position();
  Steps(4);
  EXPECT_EQ(a->transform().position(), frozen);
  EXPECT_EQ(CountOf(*a), 0);
}

TEST_F(TweenTest, SurvivesDeactivationButDiesWithItsObject) {
  GameObject* go = world.CreateObject("bullet");
  bool done = false;
  Move(go->transform(), {4, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { done = true; });
  Steps(1);
  // Inactive is not destroyed: the tween runs on, and after two frames, 0.5 s, it stands at half
  // of 4.
  go->SetActive(false);
  Steps(1);
  EXPECT_NEAR(go->transform().position().x, 2, 1e-4f);  // kept moving while inactive

  GameObject* other = world.CreateObject("other");
  bool otherDone = false;
  Move(other->transform(), {4, 0, 0}, 1).OnComplete([&] { otherDone = true; });
  Steps(1);
  world.Destroy(other);
  Steps(4);
  EXPECT_TRUE(done);
  // Destroying the target drops its tween silently, so code that relies on OnComplete is not told.
  EXPECT_FALSE(otherDone);
  EXPECT_EQ(TweenService::Of(world).activeCount(), 0u);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
  float scaled = 0, unscaled = 0;
  To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1, 1).SetEase(Ease::Linear);
  // The final setter makes this tween follow real frame time: two frames of 0.25 s bring it to 0.5
  // while the other stands still.
  To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 1).SetEase(Ease::Linear).SetUpdate(true);
  world.clock().timeScale = 0;
  Steps(2);
  EXPECT_EQ(scaled, 0);
  EXPECT_NEAR(unscaled, 0.5f, 1e-5f);
}

TEST_F(TweenTest, SnappingWritesWholeUnits) {
  GameObject* content = world.CreateObject("content");
  // Starts off the whole-number grid, so whole values can only come from snapping.
  content->transform().SetLocalPosition({0, 37.4f, 0});
  std::vector<float> ys;
  LocalMoveY(content->transform(), 0, 0.5f, /*snapping=*/true).OnUpdate([&] {
    ys.push_back(content->transform().localPosition().y);
  });
  Steps(3, 0.1f);
  // Without this check the loop below would pass even if no update had ever been reported.
  ASSERT_FALSE(ys.empty());
  for (float y : ys) EXPECT_EQ(y, std::round(y));
  Steps(3, 0.1f);
  EXPECT_EQ(content->transform().localPosition(), Vector3(0, 0, 0));
}

TEST_F(TweenTest, RotateTakesTheShortestWay) {
  GameObject* car = world.CreateObject("car");
  // From 350 to 10 the short way is 20 degrees through 360, so halfway is 0. Plain interpolation
  // of the numbers would pass through 180.
  car->transform().SetEulerAngles({0, 350, 0});
  Rotate(car->transform(), {0, 10, 0}, 1).SetEase(Ease::Linear);
  Steps(2);
  const float yaw = car->transform().eulerAngles().y;
  // The yaw may read just above 0 or just below 360, so the difference is taken around the circle.
  EXPECT_NEAR(DeltaAngle(yaw, 0), 0, 0.01f);  // halfway is 0, not 180
  Steps(2);
  EXPECT_NEAR(car->transform().eulerAngles().y, 10, 0.01f);
}

TEST_F(TweenTest, ChainedLegsFromCompletionCallbacksDrawAClosedStar) {
  // Each leg moves 7 forward; its completion turns the body 144 degrees.
  GameObject* car = world.CreateObject("car");
  Transform& t = car->transform();
  int legs = 0;
  // A named std::function lets the lambda call itself through a reference. It and the other
  // captured locals have to stay alive until the last leg has finished.
  std::function<void()> leg = [&] {
    // The target is computed when the leg starts, from the position and heading left by the
    // previous one. That is why the next leg waits for the turn to complete.
    Move(t, t.position() + t.forward() * 7, 0.05f).OnComplete([&] {
      Rotate(t, {0, t.eulerAngles().y + 144, 0}, 0.02f).OnComplete([&] {
        if (++legs < 5) leg();
      });
    });
  };
  leg();
  // Five legs of 0.05 s and turns of 0.02 s need 0.35 s; 0.6 s leaves spare frames for tweens
  // started from callbacks.
  Steps(60, 0.01f);
  EXPECT_EQ(legs, 5);
  EXPECT_LT(t.position().magnitude(), 1e-3f);               // back at the start
  EXPECT_NEAR(DeltaAngle(t.eulerAngles().y, 0), 0, 0.01f);  // 720 degrees turned
}

TEST_F(TweenTest, BadInputIsRefusedAndZeroDurationCompletesNextFrame) {
  GameObject* go = world.CreateObject("x");
  // A target that is not a number gives an empty handle instead of a tween that would spoil the
  // position.
  Tween bad = Move(go->transform(), {std::nanf(""), 0, 0}, 1);
  EXPECT_FALSE(bad.IsActive());
  bad.SetEase(Ease::OutBack).OnComplete([] {}).Restart();  // an empty handle ignores everything
  Tween negative = ValueTo(5, -3);
  // A negative duration is treated as 0. Such a tween still waits for the next frame to reach its
  // end, so callbacks attached right after creation are not missed.
  EXPECT_EQ(negative.Duration(), 0);
  Steps(1);
  EXPECT_EQ(value, 5);
  EXPECT_TRUE(std::isfinite(go->transform().position().x));
}

TEST_F(TweenTest, DelayedCallFiresAfterItsTime) {
  int calls = 0;
  // Half a second is two frames of 0.25 s: nothing after the first, one call after the second and
  // no repeat in the four that follow.
  DelayedCall(0.5f, [&] { ++calls; });
  Steps(1);
  EXPECT_EQ(calls, 0);
  Steps(1);
  EXPECT_EQ(calls, 1);
  Steps(4);
  EXPECT_EQ(calls, 1);
}

}  // namespace tween_test
