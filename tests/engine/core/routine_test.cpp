/*
 * Checks when a component's coroutines start, resume and end. A routine runs to its first wait
 * inside StartCoroutine; after that, world.Step resumes it once its wait is over. The tests start
 * routines on the fixture's host, advance time with Frames and compare a counter or the log, so a
 * loop that counts once per frame shows one more than the frames it has lived through. The ways to
 * end a routine are tried in turn: stopping it, deactivating or destroying its host, and an
 * exception.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "tests/engine/core/routine_fixture.hpp"

namespace routine_test {

using namespace eng;

namespace {
using routine_fixture::Host;
struct RoutineTest : routine_fixture::RoutineFixture {};

Routine Steps(std::vector<std::string>& log) {
  log.push_back("first");
  co_await NextFrame();
  log.push_back("second");
  co_await WaitSeconds(0.25);
  log.push_back("after-seconds");
}
}  // namespace

TEST_F(RoutineTest, FirstStepRunsInsideStartThenWaitsResume) {
  auto h = host->StartCoroutine(Steps(log));
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  EXPECT_TRUE(h.running());
  Frames(1);
  EXPECT_EQ(log.back(), "second");
  Frames(2);  // t = 0.3 > 0.1 + 0.25? not yet: 0.3 < 0.35
  EXPECT_EQ(log.back(), "second");
  // The second wait began at 0.1 s and is due at 0.35 s. This fourth frame reaches 0.4 s, and the
  // routine runs off its end, which clears running().
  Frames(1);
  EXPECT_EQ(log.back(), "after-seconds");
  EXPECT_FALSE(h.running());
}

// A wait that is already over still suspends until the next frame, so two such waits take two
// frames and never finish inside StartCoroutine.
TEST_F(RoutineTest, ZeroAndNegativeWaitsResumeNextFrame) {
  int stage = 0;
  host->StartCoroutine([](int& s) -> Routine {
    co_await WaitSeconds(0);
    s = 1;
    co_await WaitSeconds(-3);
    s = 2;
  }(stage));
  EXPECT_EQ(stage, 0);
  Frames(1);
  EXPECT_EQ(stage, 1);
  Frames(1);
  EXPECT_EQ(stage, 2);
}

TEST_F(RoutineTest, TimeScaleZeroFreezesScaledButNotRealWaits) {
  int scaled = 0, real = 0;
  host->StartCoroutine([](int& s) -> Routine {
    co_await WaitSeconds(0.5);
    s = 1;
  }(scaled));
  host->StartCoroutine([](int& r) -> Routine {
    co_await WaitRealSeconds(0.5);
    r = 1;
  }(real));
  world.clock().timeScale = 0;
  // Real waits add up the unscaled dt given to Step: ten frames of 0.1 s pass the 0.5 s mark
  // although scaled time stands still.
  Frames(10);
  EXPECT_EQ(scaled, 0);
  EXPECT_EQ(real, 1);
  world.clock().timeScale = 1;
  // The scaled wait kept its full 0.5 s while frozen; six frames give 0.6 s.
  Frames(6);
  EXPECT_EQ(scaled, 1);
}

TEST_F(RoutineTest, StopByHandleAndStopAll) {
  int a = 0, b = 0;
  auto loop = [](int& n) -> Routine {
    for (;;) {
      ++n;
      co_await NextFrame();
    }
  };
  auto ha = host->StartCoroutine(loop(a));
  host->StartCoroutine(loop(b));
  Frames(2);
  host->StopCoroutine(ha);
  EXPECT_FALSE(ha.running());
  Frames(2);
  // One count at the start and one per frame: a gets 1 + 2 before its stop, b gets 1 + 4.
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 5);
  host->StopAllCoroutines();
  Frames(2);
  EXPECT_EQ(b, 5);
}

TEST_F(RoutineTest, NestedRoutineRunsAtOnceAndDiesWithItsParent) {
  auto child = [](std::vector<std::string>& l) -> Routine {
    l.push_back("child-start");
    co_await NextFrame();
    l.push_back("child-end");
  };
  // This closure captures child by reference. That holds only because both are named locals that
  // outlive the routine's last step; a temporary closure would be gone after the first wait.
  auto parent = [&](std::vector<std::string>& l) -> Routine {
    l.push_back("parent-start");
    co_await child(l);
    l.push_back("parent-after-child");
    co_await child(l);
    l.push_back("never");
  };
  auto h = host->StartCoroutine(parent(log));
  EXPECT_EQ(log, (std::vector<std::string>{"parent-start", "child-start"}));
  // A single frame carries the whole chain: the first child ends, the parent goes on at once and
  // starts the second child, which runs to its wait.
  Frames(1);
  EXPECT_EQ(
      log, (std::vector<std::string>{"parent-start", "child-start", "child-end", "parent-after-child", "child-start"}));
  // Only the parent's handle is stopped. The child it was waiting for ends too, so no second
  // "child-end" appears.
  host->StopCoroutine(h);
  Frames(2);
  EXPECT_EQ(log.back(), "child-start");
}

TEST_F(RoutineTest, DeactivatingTheHostEndsRoutinesButDisablingTheComponentDoesNot) {
  int n = 0;
  auto loop = [](int& c) -> Routine {
    for (;;) {
      ++c;
      co_await NextFrame();
    }
  };
  host->StartCoroutine(loop(n));
  host->SetEnabled(false);
  Frames(2);
  EXPECT_EQ(n, 3);
  // Off and on again with no frame between them: the routine ends at the deactivation itself, not
  // at the next pass.
  go->SetActive(false);
  go->SetActive(true);  // reactivation does not bring it back
  Frames(2);
  EXPECT_EQ(n, 3);
  go->SetActive(false);
  EXPECT_FALSE(host->StartCoroutine(loop(n)).running());  // inactive host starts nothing
  EXPECT_EQ(n, 3);
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsHostRunsOnToItsNextWait) {
  std::vector<std::string>& l = log;
  host->StartCoroutine([](GameObject* g, std::vector<std::string>& out) -> Routine {
    // Deactivates the host from within the routine's own first step, while StartCoroutine is still
    // on the stack. The routine cannot be cut off in the middle, so it ends at its next wait.
    g->SetActive(false);
    out.push_back("still running");
    co_await NextFrame();
    out.push_back("never");
  }(go, l));
  Frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"still running"}));
}

TEST_F(RoutineTest, DestroyedHostEndsItsRoutines) {
  int n = 0;
  host->StartCoroutine([](int& c) -> Routine {
    for (;;) {
      ++c;
      co_await NextFrame();
    }
  }(n));
  world.Destroy(go);
  Frames(3);
  EXPECT_EQ(n, 2);  // it still runs in the frame of the destroy call
}

TEST_F(RoutineTest, ThrowingRoutineEndsAloneWithALoggedError) {
  int other = 0;
  host->StartCoroutine([]() -> Routine {
    co_await NextFrame();
    throw std::runtime_error("bad step");
  }());
  host->StartCoroutine([](int& c) -> Routine {
    for (;;) {
      ++c;
      co_await NextFrame();
    }
  }(other));
  // The counter belongs to Log rather than to this world, so the test compares against its value
  // beforehand.
  int errors = Log::ErrorCount();
  // Switches off the output for the expected error; the error is still counted.
  Log::SetEnabled(false);
  Frames(3);
  Log::SetEnabled(true);
  EXPECT_EQ(Log::ErrorCount(), errors + 1);
  // One count at the start plus three frames: the exception in the routine started earlier costs
  // this one no frame.
  EXPECT_EQ(other, 4);
}

TEST_F(RoutineTest, ConditionEndOfFrameFixedStepAndAsyncWaits) {
  bool flag = false;
  std::vector<std::string>& l = log;
  host->StartCoroutine([](bool& f, std::vector<std::string>& out) -> Routine {
    co_await WaitUntil([&] { return f; });
    out.push_back("until");
  }(flag, l));
  host->StartCoroutine([](std::vector<std::string>& out) -> Routine {
    co_await WaitEndOfFrame();
    out.push_back("end-of-frame");
    // Reached at the end of the first frame, so it can resume only in the second.
    co_await WaitFixedStep();
    out.push_back("fixed");
  }(l));
  auto op = std::make_shared<AsyncOperation>();
  host->StartCoroutine([](AsyncOp o, std::vector<std::string>& out) -> Routine {
    co_await WaitFor(o);
    out.push_back("async");
  }(op, l));
  Frames(1, 0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"end-of-frame"}));
  Frames(1, 0.02f);
  EXPECT_EQ(log.back(), "fixed");
  flag = true;
  op->Complete();
  Frames(1, 0.02f);
  // The last frame adds "until" and "async" to the two entries before. Only the number is checked,
  // not the order of these two.
  EXPECT_EQ(log.size(), 4u);
}

TEST_F(RoutineTest, InvokeRepeats) {
  int calls = 0;
  // First call after 0.2 s, then one every 0.2 s: at 0.2, 0.4, 0.6, 0.8 and 1.0 s, five in the ten
  // frames below.
  host->Invoke([&] { ++calls; }, 0.2f, 0.2f);
  Frames(10);  // 1 s
  EXPECT_EQ(calls, 5);
}

}  // namespace routine_test
