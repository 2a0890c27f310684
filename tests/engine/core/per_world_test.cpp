/*
 * Checks values that look like statics but have one copy per World, picked through the world
 * current on the calling thread. Tests run worlds on two threads, take turns on one thread with
 * MakeCurrent, and let worlds die to see their values go with them. A counter of live copies shows
 * when values are made and destroyed. A thread with no current world falls back to a slot of its
 * own. The last test checks that the log switch is kept per world as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"

namespace per_world_test {

using namespace eng;

namespace {

// Counts live copies, to see a value die with its world.
struct Counted {
  // Shared by the whole program, so tests compare it with a count taken beforehand and do not
  // expect zero.
  static inline int live = 0;
  int n = 0;
  explicit Counted(int v) : n(v) { ++live; }
  Counted(const Counted& o) : n(o.n) { ++live; }
  // Assignment makes no new object, so the count stays as it is.
  Counted& operator=(const Counted&) = default;
  ~Counted() { --live; }
};

struct Marker : Component {};

struct Statics {
  static inline PerWorld<std::string> uid;
  static inline PerWorld<int> sttPlayer{7};
  static inline PerWorld<Counted> counted{Counted(3)};
  static inline PerWorld<Ref<Marker>> instance;
  static inline PerWorld<Ref<Marker>> previous;
  static inline PerWorld<std::string> lastUid{"-"};
};

// Reads another per-world value while it is destroyed.
struct Reader {
  static inline PerWorld<Counted> other{Counted(1)};
  Reader() = default;
  Reader(const Reader&) = default;
  ~Reader() {
    // Runs also for copies destroyed when no world is current, and those must not touch the other
    // value.
    if (World::Current()) other->n += 1;
  }
};
PerWorld<Reader> readerSlot;

}  // namespace

TEST(PerWorld, EachWorldOnItsOwnThreadSeesItsOwnValues) {
  std::string seenA, seenB;
  int playerA = 0, playerB = 0;
  auto run = [](const char* name, int player, std::string& seen, int& seenPlayer) {
    World world;  // current on this thread
    EXPECT_EQ(*Statics::uid, "");
    EXPECT_EQ(*Statics::sttPlayer, 7);
    Statics::uid = name;
    *Statics::sttPlayer = player;
    // Many accesses in a row make it likely that the two threads overlap.
    for (int i = 0; i < 1000; ++i) Statics::uid->append("");  // the other thread writes meanwhile
    seen = *Statics::uid;
    seenPlayer = *Statics::sttPlayer;
  };
  // std::thread copies its arguments, so the results need std::ref to reach the variables here.
  std::thread a(run, "alpha", 1, std::ref(seenA), std::ref(playerA));
  std::thread b(run, "beta", 2, std::ref(seenB), std::ref(playerB));
  // Both joins must come before the results are read, or the reads would race with the writes.
  a.join();
  b.join();
  EXPECT_EQ(seenA, "alpha");
  EXPECT_EQ(seenB, "beta");
  EXPECT_EQ(playerA, 1);
  EXPECT_EQ(playerB, 2);
}

TEST(PerWorld, WorldsTakenInTurnOnOneThreadKeepTheirValues) {
  World first;
  first.MakeCurrent();
  Statics::uid = "first";
  World second;
  second.MakeCurrent();
  EXPECT_EQ(*Statics::uid, "") << "a world made later starts from the initial value";
  Statics::uid = "second";
  *Statics::sttPlayer += 5;
  first.MakeCurrent();
  EXPECT_EQ(*Statics::uid, "first");
  // Adding 5 in the second world gave 12 there and left the 7 of this one alone.
  EXPECT_EQ(*Statics::sttPlayer, 7);
  second.MakeCurrent();
  EXPECT_EQ(*Statics::uid, "second");
  EXPECT_EQ(*Statics::sttPlayer, 12);
  first.MakeCurrent();
}

TEST(PerWorld, ValueDiesWithItsWorldAndANewWorldStartsFresh) {
  const int before = Counted::live;
  {
    World world;
    world.MakeCurrent();
    EXPECT_EQ(Counted::live, before) << "made on first access only";
    // The first access makes this world's copy from the initial 3, and 40 goes into that copy
    // only. The fresh world below therefore reads 3 again.
    Statics::counted->n = 40;
    EXPECT_EQ(Counted::live, before + 1);
  }
  EXPECT_EQ(Counted::live, before);
  World fresh;
  fresh.MakeCurrent();
  EXPECT_EQ(Statics::counted->n, 3);
}

TEST(PerWorld, WithoutAWorldTheThreadHasItsOwnSlot) {
  std::string seen;
  // A new thread starts with no current world, whatever earlier tests did on this one.
  std::thread([&] {
    ASSERT_EQ(World::Current(), nullptr);
    EXPECT_EQ(*Statics::sttPlayer, 7);
    // Goes into the thread's own slot. The inner world reads 7, and once it is gone the 9 shows
    // again.
    Statics::sttPlayer = 9;
    {
      World world;  // a world, while current, hides the thread's own value
      EXPECT_EQ(*Statics::sttPlayer, 7);
    }
    seen = std::to_string(*Statics::sttPlayer);
  }).join();
  EXPECT_EQ(seen, "9");
}

TEST(PerWorld, HandleReadsAbsentOnceItsObjectDies) {
  World world;
  world.MakeCurrent();
  EXPECT_FALSE(Statics::instance);
  EXPECT_TRUE(Statics::instance == nullptr);
  auto* marker = world.CreateObject("m")->AddComponent<Marker>();
  Statics::instance = marker;
  EXPECT_TRUE(Statics::instance);
  EXPECT_EQ(Statics::instance.get(), marker);
  EXPECT_EQ(Statics::instance.operator->(), marker);
  EXPECT_TRUE(Statics::instance == marker);
  EXPECT_TRUE(Statics::instance == Ref<Marker>(marker));
  const Ref<Marker>& asRef = Statics::instance;
  EXPECT_EQ(asRef.get(), marker);
  // Copies the handle held for this world, so both slots then follow the same marker and read
  // absent together.
  Statics::previous = Statics::instance;
  EXPECT_TRUE(Statics::previous == Statics::instance);
  Statics::uid = "u";
  Statics::lastUid = Statics::uid;
  EXPECT_EQ(*Statics::lastUid, "u");

  world.Destroy(&marker->gameObject());
  // Destroy only marks the object; the handles turn absent when this frame ends.
  world.Step(0.016f);
  EXPECT_FALSE(Statics::instance);
  EXPECT_EQ(Statics::instance.get(), nullptr);
  EXPECT_TRUE(Statics::instance == nullptr);
  EXPECT_FALSE(Statics::previous);

  Statics::instance = Ref<Marker>(world.CreateObject("n")->AddComponent<Marker>());
  EXPECT_TRUE(Statics::instance);
  Statics::instance = nullptr;
  EXPECT_FALSE(Statics::instance);
}

TEST(PerWorld, ValueReachedDuringTeardownIsStillDestroyed) {
  // A value whose destructor reads another per-world value (made anew) must
  // not leak that one past the world.
  const int before = Counted::live;
  {
    World world;
    world.MakeCurrent();
    (void)*readerSlot;
  }
  // Destroying the reader's value makes a Counted while the world is already being torn down. An
  // equal count shows that this late value was destroyed too.
  EXPECT_EQ(Counted::live, before);
}

// A client that switches its log off (as the start-up scene does) leaves the
// next client world of the same thread logging.
TEST(PerWorld, LogSwitchedOffStaysWithItsWorld) {
  std::vector<std::string> lines;
  // The sink holds a reference to lines, so it has to be replaced before lines goes out of scope.
  Log::SetSink([&lines](LogLevel, std::string_view text) { lines.emplace_back(text); });
  {
    World quiet;
    quiet.MakeCurrent();
    Log::SetEnabled(false);
    Log::Info("hidden");
  }
  {
    World next;
    next.MakeCurrent();
    EXPECT_TRUE(Log::Enabled());
    Log::Info("shown");
  }
  Log::SetSink({});
  EXPECT_EQ(lines, std::vector<std::string>{"shown"});
}

}  // namespace per_world_test
