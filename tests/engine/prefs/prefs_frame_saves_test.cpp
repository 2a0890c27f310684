// When the store reaches its file: a save asked during a frame is written once
// at the frame's end, only when a value changed; Flush writes at once; a
// process killed at any moment leaves the file of its last finished frame.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>

#include "engine/core/files.hpp"
#include "engine/prefs/player_prefs.hpp"

namespace prefs_frame_saves_test {

using namespace eng;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct PrefsFramesTest : ::testing::Test {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("prefs-frames-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { std::filesystem::remove_all(folder); }
  void TearDown() override { std::filesystem::remove_all(folder); }
  WorldConfig Config() {
    WorldConfig c;
    c.dataFolder = folder;
    return c;
  }
  std::filesystem::path File() { return folder / PreferenceStore::kFileName; }
  std::optional<std::string> Content() { return ReadFile(File()); }
  // Every write replaces the file: a new file means a new write.
  ino_t FileId() {
    struct stat info {};
    return ::stat(File().c_str(), &info) == 0 ? info.st_ino : 0;
  }
};

}  // namespace

TEST_F(PrefsFramesTest, ASaveIsWrittenAtTheEndOfItsFrameAndOnlyWhenAValueChanged) {
  World w(Config());
  auto& p = w.service<PreferenceStore>();
  p.SetInt("coins", 7);
  p.SetString("KV_namePlayer", "Ann");
  p.Save();
  p.Save();
  EXPECT_FALSE(Content()) << "nothing is written before the frame ends";
  w.Step(kFrame);
  ASSERT_TRUE(Content());
  EXPECT_EQ(*Content(), R"({"f":{},"i":{"coins":7},"s":{"KV_namePlayer":"Ann"}})");
  const ino_t written = FileId();

  // The same values again, a change undone within the frame, a deleted key
  // that was never there, an emptied empty store: none of them is a change.
  const struct {
    const char* name;
    void (*act)(PreferenceStore&);
  } unchanged[] = {
      {"same values",
       [](PreferenceStore& s) {
         s.SetInt("coins", 7);
         s.SetString("KV_namePlayer", "Ann");
       }},
      {"undone",
       [](PreferenceStore& s) {
         s.SetInt("coins", 8);
         s.SetInt("coins", 7);
       }},
      {"absent key", [](PreferenceStore& s) { s.DeleteKey("gone"); }},
  };
  for (const auto& c : unchanged) {
    c.act(p);
    p.Save();
    w.Step(kFrame);
    EXPECT_EQ(FileId(), written) << c.name << ": rewritten";
  }

  // A kind is part of the value; so is the sign of a zero.
  p.SetFloat("coins", 7.0f);
  p.Save();
  w.Step(kFrame);
  EXPECT_NE(FileId(), written);
  EXPECT_EQ(*Content(), R"({"f":{"coins":7.0},"i":{},"s":{"KV_namePlayer":"Ann"}})");
  p.SetFloat("vol", 0.0f);
  p.Save();
  w.Step(kFrame);
  const ino_t positiveZero = FileId();
  p.SetFloat("vol", -0.0f);
  p.Save();
  w.Step(kFrame);
  EXPECT_NE(FileId(), positiveZero);
  EXPECT_NE(Content()->find(R"("vol":-0.0)"), std::string::npos) << *Content();

  // Changed but not saved: written when the world ends.
  p.SetInt("coins", 9);
  w.Step(kFrame);
  EXPECT_EQ(Content()->find(R"("coins":9)"), std::string::npos);
}

TEST_F(PrefsFramesTest, UnsavedChangesAreWrittenWhenTheWorldEnds) {
  {
    World w(Config());
    w.service<PreferenceStore>().SetInt("coins", 9);
    w.Step(kFrame);
  }
  World w(Config());
  EXPECT_EQ(w.service<PreferenceStore>().GetInt("coins"), 9);
}

TEST_F(PrefsFramesTest, FlushWritesAtOnceAndAFailedWriteIsRetriedByTheNextSave) {
  World w(Config());
  auto& p = w.service<PreferenceStore>();
  p.SetInt("coins", 1);
  EXPECT_TRUE(p.Flush());
  EXPECT_EQ(*Content(), R"({"f":{},"i":{"coins":1},"s":{}})");
  EXPECT_TRUE(p.Flush()) << "nothing left to write";

  // A folder where the temporary file goes makes every write fail.
  const auto obstacle = AtomicFileWriter::TemporaryPathFor(File());
  std::filesystem::create_directories(obstacle);
  p.SetInt("coins", 2);
  p.Save();
  const int errors = Log::ErrorCount();
  Log::SetEnabled(false);
  w.Step(kFrame);
  w.Step(kFrame);
  Log::SetEnabled(true);
  EXPECT_EQ(Log::ErrorCount(), errors + 1) << "one failure, logged once";
  EXPECT_EQ(*Content(), R"({"f":{},"i":{"coins":1},"s":{}})") << "the old file stays";

  std::filesystem::remove_all(obstacle);
  p.Save();  // nothing changed since, but the change is still unwritten
  w.Step(kFrame);
  EXPECT_EQ(*Content(), R"({"f":{},"i":{"coins":2},"s":{}})");
}

// A client saving every frame, killed at a moment of the parent's choosing
// (in a frame, in a write, between frames): the file loads whole and holds
// the last frame the client finished, or the one it was in once its write
// was through.
TEST_F(PrefsFramesTest, AKillLosesAtMostTheChangesOfTheLastFrame) {
  for (const int framesBeforeKill : {1, 7, 40}) {
    SCOPED_TRACE(framesBeforeKill);
    std::filesystem::remove_all(folder);
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(report[0]);
      World w(Config());
      auto& p = w.service<PreferenceStore>();
      for (int frame = 1;; ++frame) {
        p.SetInt("frame", frame);
        p.SetString("name", "frame " + std::to_string(frame));
        p.Save();
        w.Step(kFrame);
        if (::write(report[1], &frame, sizeof frame) != sizeof frame) ::_exit(1);
      }
    }
    ::close(report[1]);
    int finished = 0;
    for (int frame = 0; finished < framesBeforeKill && ::read(report[0], &frame, sizeof frame) == sizeof frame;)
      finished = frame;
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    for (int frame = 0; ::read(report[0], &frame, sizeof frame) == sizeof frame;) finished = frame;
    ::close(report[0]);

    const int errors = Log::ErrorCount();
    World w(Config());
    auto& p = w.service<PreferenceStore>();
    EXPECT_EQ(Log::ErrorCount(), errors) << "the file is whole";
    const int stored = p.GetInt("frame");
    EXPECT_TRUE(stored == finished || stored == finished + 1) << stored << " after frame " << finished;
    EXPECT_EQ(p.GetString("name"), "frame " + std::to_string(stored)) << "both values of one frame";
  }
}

}  // namespace prefs_frame_saves_test
