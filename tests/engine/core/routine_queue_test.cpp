// Waits kept in queues: order of resumption, stops while queued, time scale
// changes while a timer runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "tests/engine/core/routine_fixture.hpp"

namespace routine_queue_test {

using namespace eng;

namespace {
using routine_fixture::Host;
struct RoutineQueueTest : routine_fixture::RoutineFixture {};

// The wait and the name are taken by value, so both live in the coroutine frame while it is
// suspended. The log is only referenced and must outlive the routine.
Routine NoteAfter(detail::WaitAwaiter wait, std::vector<std::string>& log, std::string name) {
  co_await wait;
  log.push_back(std::move(name));
}
}  // namespace

// Eight waits of different kinds all come due in one frame. The expected log follows the order of
// the StartCoroutine calls, not the due times: "seconds-late" waits 0.3 s yet comes before
// "seconds-early" with 0.1 s.
TEST_F(RoutineQueueTest, RoutinesDueInOneFrameResumeInStartOrder) {
  bool ready = false;
  auto op = std::make_shared<AsyncOperation>();
  host->StartCoroutine(NoteAfter(WaitSeconds(0.3), log, "seconds-late"));
  host->StartCoroutine(NoteAfter(WaitRealSeconds(0.2), log, "real"));
  host->StartCoroutine(NoteAfter(NextFrame(), log, "next-frame"));
  host->StartCoroutine(NoteAfter(WaitSeconds(0.1), log, "seconds-early"));
  host->StartCoroutine(NoteAfter(WaitUntil([&] { return ready; }), log, "until"));
  host->StartCoroutine(NoteAfter(WaitSeconds(0), log, "zero"));
  host->StartCoroutine(NoteAfter(WaitFor(op), log, "async"));
  host->StartCoroutine(NoteAfter(WaitRealSeconds(-1), log, "real-negative"));
  // Both changes come before the frame, so the condition and the async wait are due in the same
  // pass as the timers.
  ready = true;
  op->Complete();
  Frames(1, 0.5f);  // 1/3 s of scaled time: the longest a frame counts
  EXPECT_EQ(log, (std::vector<std::string>{"seconds-late", "real", "next-frame", "seconds-early", "until", "zero",
                                           "async", "real-negative"}));
}

TEST_F(RoutineQueueTest, ConditionsAreJudgedAtTheirTurnInThePass) {
  bool first = false, second = false;
  // Polled before the setter runs: sees the change one frame later.
  host->StartCoroutine(NoteAfter(WaitUntil([&] { return first; }), log, "before-setter"));
  // The lambda captures nothing and gets its state as parameters. Captures would live in the
  // temporary closure, which is gone at the end of this statement, while the coroutine frame and
  // its parameters stay until the routine ends.
  host->StartCoroutine([](bool& a, bool& b) -> Routine {
    co_await NextFrame();
    a = b = true;
  }(first, second));
  // Polled after it: sees the change in the same pass.
  host->StartCoroutine(NoteAfter(WaitUntil([&] { return second; }), log, "after-setter"));
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"after-setter"}));
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"after-setter", "before-setter"}));
}

TEST_F(RoutineQueueTest, ScaledTimerFollowsTimeScaleChangesWhileQueued) {
  struct Row {
    float scaleBefore;
    float scaleAfter;
    int frameOfResume;  // frames of 0.1 s, the scale changing after the fifth
  };
  // Each row waits for 1 s of scaled time. After five frames at scale 1 it has 0.5 s; at 0.5 it
  // then gains 0.05 s a frame and needs ten more (frame 15), at 2 it gains 0.2 s and needs three
  // (frame 8). From scale 0 it starts counting only at frame 6, so it also ends at 15. The last
  // row stands still at 0.25 s.
  for (const Row& row : {Row{1, 1, 10}, Row{1, 0.5f, 15}, Row{1, 2, 8}, Row{0, 1, 15}, Row{0.5f, 0, -1}}) {
    World w;
    w.MakeCurrent();
    auto* h = w.CreateObject("h")->AddComponent<Host>();
    // Stays 0 if the routine never resumes, which is what the row with -1 expects below.
    std::uint64_t resumedAt = 0;
    h->StartCoroutine([](World& world, std::uint64_t& at) -> Routine {
      co_await WaitSeconds(1.0);
      at = world.clock().frameCount;
    }(w, resumedAt));
    w.clock().timeScale = row.scaleBefore;
    for (int f = 1; f <= 30; ++f) {
      // Changed before the sixth step, so exactly five frames run at the old scale.
      if (f == 6) w.clock().timeScale = row.scaleAfter;
      w.Step(0.1f);
    }
    EXPECT_EQ(static_cast<int>(resumedAt), row.frameOfResume < 0 ? 0 : row.frameOfResume)
        << row.scaleBefore << " then " << row.scaleAfter;
    // The fixture's world becomes current again before w is destroyed at the end of this pass of
    // the loop.
    world.MakeCurrent();
  }
}

TEST_F(RoutineQueueTest, RoutinesStoppedWhileQueuedNeverResumeAndTheOthersKeepTheirTimes) {
  // Enough stops to make the queues drop their stale entries on the way.
  constexpr int kCount = 300;
  // Sized once and never grown, because each routine keeps a reference to its own element.
  std::vector<int> resumedAt(kCount, 0);
  std::vector<RoutineHandle> handles;
  for (int i = 0; i < kCount; ++i) {
    // Waits run from 0.1 s to 1.0 s, repeating every ten routines.
    const double wait = 0.1 * (1 + i % 10);
    auto routine = [](detail::WaitAwaiter w, World& world, int& at) -> Routine {
      co_await w;
      at = static_cast<int>(world.clock().frameCount);
    };
    handles.push_back(host->StartCoroutine(
        routine(i % 3 == 0 ? WaitRealSeconds(wait) : (i % 3 == 1 ? WaitSeconds(wait) : WaitEndOfFrame()), world,
                resumedAt[i])));
  }
  // Stops the odd indices, half of each of the three kinds of wait, which leaves 150 running.
  for (int i = 1; i < kCount; i += 2) host->StopCoroutine(handles[i]);
  EXPECT_EQ(world.routines().runningCount(), static_cast<std::size_t>(kCount / 2));
  // Frames slightly longer than 0.1 s put each timer clearly past its due time: after ten frames
  // 1.001 s have gone by, enough for the 1.0 s wait, while nine give only 0.9009 s.
  Frames(12, 0.1001f);
  for (int i = 0; i < kCount; ++i) {
    // Stopped routines keep 0, end-of-frame waits resume in frame 1 and timers in frame 1 + i %
    // 10. Routine 4, for example, waits 0.5 s and resumes in frame 5; routine 8 waits for the end
    // of the frame and resumes in frame 1.
    const int expected = i % 2 == 1 ? 0 : (i % 3 == 2 ? 1 : 1 + i % 10);
    EXPECT_EQ(resumedAt[i], expected) << "routine " << i;
    EXPECT_FALSE(handles[i].running());
  }
  EXPECT_EQ(world.routines().runningCount(), 0u);
}

TEST_F(RoutineQueueTest, RoutineStoppedByOneThatRanBeforeItInThePassDoesNotResume) {
  RoutineHandle later;
  RoutineHandle timer;
  // Started first, so it also runs first in the pass. The handles are still empty here; it takes
  // them by reference and reads them only after its wait, when the lines below have filled them.
  host->StartCoroutine([](Host* h, RoutineHandle& a, RoutineHandle& b) -> Routine {
    co_await NextFrame();
    h->StopCoroutine(a);
    h->StopCoroutine(b);
  }(host, later, timer));
  later = host->StartCoroutine(NoteAfter(NextFrame(), log, "stopped-frame-wait"));
  // Due in the very first frame of 0.1 s, so the stop reaches it when its time has already come
  // but its turn has not.
  timer = host->StartCoroutine(NoteAfter(WaitSeconds(0.05), log, "stopped-timer"));
  host->StartCoroutine(NoteAfter(WaitSeconds(0.05), log, "kept"));
  Frames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"kept"}));
  EXPECT_FALSE(later.running());
  EXPECT_FALSE(timer.running());
}

TEST_F(RoutineQueueTest, StoppingOneComponentsRoutinesLeavesItsNeighboursOnTheSameObject) {
  auto* other = go->AddComponent<Host>();
  int mine = 0, theirs = 0;
  auto loop = [](int& n) -> Routine {
    for (;;) {
      ++n;
      co_await NextFrame();
    }
  };
  for (int i = 0; i < 3; ++i) {
    host->StartCoroutine(loop(mine));
    other->StartCoroutine(loop(theirs));
  }
  host->StopAllCoroutines();
  Frames(2);
  // Each loop counts once inside StartCoroutine, so three starts give 3 and the stop keeps it
  // there. The neighbour's three loops add 3 in each of two frames: 3 + 2 * 3 = 9.
  EXPECT_EQ(mine, 3);
  EXPECT_EQ(theirs, 9);
  EXPECT_EQ(world.routines().runningCount(), 3u);
  world.Destroy(other);
  Frames(2);
  EXPECT_EQ(theirs, 12);  // still runs in the frame of the destroy call
  EXPECT_EQ(world.routines().runningCount(), 0u);
  // The object itself goes on hosting new routines.
  EXPECT_TRUE(host->StartCoroutine(loop(mine)).running());
  EXPECT_EQ(world.routines().runningCount(), 1u);
}

}  // namespace routine_queue_test
